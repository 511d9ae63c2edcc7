// Start-up steps that set the HUD from the record: the boss-fail state and the
// chapter-reward gauge.
#include <algorithm>

#include "core/GameManager.h"
#include "platform/Scene.h"

void GameManager::ShowBossFailState() {
  if (myInfo.bossFail == 1) {
    SetBossFail();
    return;
  }
  if (bossFightBtn) bossFightBtn->SetActive(false);
  if (bosslightImage) {
    scene().tweens.Kill(bosslightImage->gameObject);
    bosslightImage->gameObject->SetActive(false);
  }
}

void GameManager::ChapterRewardGauge() {}

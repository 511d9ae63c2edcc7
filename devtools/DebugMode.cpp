/*
 * Switches on the two developer button groups at start, then rewrites the status line with stage,
 * chapter and clock speed on each update, skipping the work while the line is hidden.
 */
#include "devtools/DebugMode.h"

#include <string>

#include "core/GameManager.h"
#include "platform/Scene.h"
#include "platform/UI.h"

void DebugMode::Start() {
  if (skipBtn) skipBtn->SetActive(true);
  if (debugBtn) debugBtn->SetActive(true);
}

void DebugMode::Update() {
  GameManager* gm = GameManager::Instance;
  if (!gm || !gm->debugText || !gm->debugText->gameObject->activeInHierarchy()) return;
  gm->debugText->text = "stage " + std::to_string(gm->myInfo.stage) + "  ch " + std::to_string(gm->myInfo.chapter) +
                        "  x" + std::to_string(int(scene().time.timeScale));
}

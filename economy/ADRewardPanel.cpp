/*
 * Shows how many adverts have been watched and exchanges five of them for diamonds. The count
 * lives in the record as adCnt; this panel only lowers it, and whoever raises it calls
 * SetADfillImage to refresh the text and bar.
 */
#include "economy/ADRewardPanel.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/TextManager.h"
#include "platform/Scene.h"

namespace {
constexpr int kAdsPerReward = 5;
constexpr int kRewardDiamonds = 30;
}  // namespace

void ADRewardPanel::Awake() {
  if (getBtn) getBtn->onClick = [this] { GetReward(); };
}

void ADRewardPanel::OnEnable() {
  SetADfillImage();
  if (auto* w = TextManager::Instance) {
    w->SetString(titleText, w->GetOther(8));
    w->SetString(getText, w->GetOther(9));
  }
}

void ADRewardPanel::Update() {
  // Checked on every update, so the mask follows adCnt without being told of changes.
  if (GameManager* gm = GameManager::Instance; gm && btnMaskImage)
    btnMaskImage->gameObject->SetActive(gm->myInfo.adCnt < kAdsPerReward);
}

void ADRewardPanel::SetADfillImage() {
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  int n = gm->myInfo.adCnt;
  if (cntText) {
    std::string s = std::to_string(n) + "/" + std::to_string(kAdsPerReward);
    if (TextManager::Instance)
      TextManager::Instance->SetString(cntText, s);
    else
      cntText->text = s;
  }
  if (fillImage) {
    scene().tweens.Kill(fillImage->gameObject);
    // 0.2 is one fifth, so it must change along with kAdsPerReward: 3 adverts fill 0.6. The cap
    // matters because the count can pass five. The previous tween is killed first so two never
    // drive the bar at once.
    scene().tweens.Fill(fillImage->gameObject, std::min(1.f, n * 0.2f), 0.5f);
  }
}

void ADRewardPanel::GetReward() {
  GameManager* gm = GameManager::Instance;
  if (!gm || gm->myInfo.adCnt < kAdsPerReward) return;
  // One reward at a time: the last one's icons must have landed first.
  if (!gm->flyObjs.empty() && gm->flyObjs[0] && gm->flyObjs[0]->gameObject->activeSelf()) return;
  // Subtracts rather than resets, so surplus adverts carry over: 7 leaves 2.
  gm->myInfo.adCnt -= kAdsPerReward;
  SetADfillImage();
  gm->FlyProc(kRewardDiamonds, 2, btnMaskImage ? btnMaskImage->gameObject : gameObject, -300, 300);
  gm->SaveMyInfo();
}

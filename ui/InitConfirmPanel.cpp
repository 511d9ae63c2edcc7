/*
 * Asks before a reset and passes a confirmed press on to GameManager, at most once per showing.
 */
#include "ui/InitConfirmPanel.h"

#include "core/GameManager.h"
#include "core/TextManager.h"
#include "economy/ScreenParts.h"
#include "ui/AudioManager.h"

void InitConfirmPanel::Awake() {
  Panel::Awake();
  if (okBtn) okBtn->onClick = [this] { OkBtnClick(); };
  if (cancelBtn) cancelBtn->onClick = [this] { Close(); };
}

void InitConfirmPanel::OnEnable() {
  Panel::OnEnable();
  resetting_ = false;
  if (auto* tm = TextManager::Instance) {
    tm->SetString(titleText, tm->Get("setting", 1));
    screenparts::SayLines(descText, tm->Get("setting", 2));
    tm->SetString(okText, tm->Get("setting", 3));
    tm->SetString(cancelText, tm->Get("setting", 4));
  }
}

void InitConfirmPanel::OkBtnClick() {
  GameManager* gm = GameManager::Instance;
  // The scene is built again at the end of this frame; one reset is enough.
  if (resetting_ || isClick || !gm) return;
  // Set before the reset is requested, so a second tap stops at the check above.
  resetting_ = true;
  if (AudioManager::Instance) AudioManager::Instance->PlaySound("Button", 1);
  gm->InitBtnClick();
}

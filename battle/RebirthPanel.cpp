/*
 * Shows the rebirth offer, makes sure legend boxes are waiting and marks the rebirth as pending,
 * then hands over to the box panel on OK; the reset itself is left to GameManager.
 */
#include "battle/RebirthPanel.h"

#include <string>

#include "core/GameManager.h"
#include "core/TextManager.h"
#include "economy/BoxOpenPanel.h"
#include "platform/Scene.h"
#include "ui/LineBreak.h"

void RebirthPanel::Awake() {
  Panel::Awake();
  onlyBtnClose = true;
  if (!boxOpenPanel && GameManager::Instance) boxOpenPanel = GameManager::Instance->boxOpenPanel;
  if (okBtn) okBtn->onClick = [this] { OkBtnClick(); };
}

void RebirthPanel::OnEnable() {
  Panel::OnEnable();
  GameManager* gm = GameManager::Instance;
  if (gm) {
    MyInfo& info = gm->myInfo;
    // Boxes already waiting (bought, or granted before the app closed) are the reward.
    if (info.legendBoxCnt <= 0) info.legendBoxCnt = kLegendBoxes;
    // From here ResumeRebirth either brings the panel back while boxes remain or runs the reset
    // once none is left.
    info.isRebirth = 1;
  }
  auto& tweens = scene().tweens;
  tweens.Kill(gameObject);
  gameObject->transform.SetLocalScale({0.2f, 0.2f, 1});
  tweens.Scale(gameObject, {1, 1, 1}, 0.3f).SetEase(openEase);

  if (auto* tm = TextManager::Instance) {
    // Rebirth raises this count only after the boxes are gone, so the first offer shows 0.
    int cnt = gm ? gm->myInfo.rebirthCnt : 0;
    tm->SetString(rebirthCntText, tm->GetOther(20) + " : " + std::to_string(cnt));
    tm->SetString(titleText, tm->GetOther(17));
    panelui::SayWrapped(descText, tm->GetOther(18));
    tm->SetString(okText, tm->GetOther(19));
  }
}

void RebirthPanel::OkBtnClick() {
  if (isClick) return;
  if (boxOpenPanel) boxOpenPanel->SetBoxID(kLegendBox);
  Close();
}

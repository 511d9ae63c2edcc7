/*
 * Shows the diamond cost held by the card panel that opened it and passes an accepted tap back to
 * that panel.
 */
#include "economy/DiaLevelupPanel.h"

#include "core/TextManager.h"
#include "economy/CardDescPanel.h"
#include "economy/ScreenParts.h"

void DiaLevelupPanel::Awake() {
  Panel::Awake();
  if (okBtn) okBtn->onClick = [this] { OkBtnClick(); };
}

void DiaLevelupPanel::OnEnable() {
  Panel::OnEnable();
  if (auto* tm = TextManager::Instance) {
    tm->SetString(titleText, tm->GetUpgrade(10));
    screenparts::SayLines(descText, tm->GetShop(12));
    if (owner) tm->SetString(costText, std::to_string(owner->diaCost));
  }
}

void DiaLevelupPanel::Open(CardDescPanel* from) {
  // Set before activation, because OnEnable reads the cost from owner.
  owner = from;
  gameObject->SetActive(true);
}

void DiaLevelupPanel::OkBtnClick() {
  // A second tap while the offer closes must not buy a second level.
  if (isClick || !owner) return;
  owner->DiaLevelUpBtnClick();
}

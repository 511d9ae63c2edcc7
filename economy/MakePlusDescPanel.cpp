/*
 * Sells the summon upgrade for level-up points. Opening the dialog refreshes everything through
 * SetInfo, which calls SetText first to fetch the card; a tap is checked again in LevelUpBtnClick
 * before LevelUp changes the record, redraws both panels and saves.
 */
#include "economy/MakePlusDescPanel.h"

#include <algorithm>

#include "core/Cards.h"
#include "core/GameManager.h"
#include "core/TextManager.h"
#include "economy/CardUpgrade.h"
#include "economy/ItemPanel.h"
#include "economy/LevelupResultPanel.h"
#include "economy/ScreenParts.h"
#include "platform/Scene.h"
#include "ui/AudioManager.h"

using screenparts::Play;
using screenparts::Say;

void MakePlusDescPanel::Awake() {
  Panel::Awake();
  if (levelupBtn) levelupBtn->onClick = [this] { LevelUpBtnClick(); };
}

void MakePlusDescPanel::OnEnable() {
  if (!itemPanel) itemPanel = FindScreen<ItemPanel>();
  if (!levelupResultPanel) levelupResultPanel = FindScreen<LevelupResultPanel>();
  SetInfo();
  levelupClick = false;
  Panel::OnEnable();
}

void MakePlusDescPanel::SetText() {
  GameManager* gm = GameManager::Instance;
  auto* tm = TextManager::Instance;
  // Fetched anew on each refresh; SetInfo stops when it is null.
  data = gm ? gm->GetCardData(itemcard::kMakeGrade) : nullptr;
  if (!data || !tm) return;
  tm->SetString(titleText, tm->GetItem(0));
  tm->SetString(cntNameText, tm->GetItemDesc(0));
  screenparts::SayLines(descText, tm->GetItemDesc2(0));
  tm->SetString(levelText, "LV." + std::to_string(data->level));
  tm->SetString(progressText, std::to_string(data->curCnt) + "/" + std::to_string(data->maxCnt));
  // What each rarity's level-up pays, beside its name.
  ww::Text* rarities[] = {normalNameText, rareNameText, epicNameText, legendNameText};
  for (int r = 0; r < 4; ++r) {
    // A throwaway card with just an id and a rarity lets LevelUpPoints work out the amount, so the
    // label follows the rule that pays the points.
    CardData sample;
    sample.cardID = r;
    sample.rarity = r;
    tm->SetString(rarities[r], tm->GetRarity(r) + "  +" + std::to_string(LevelUpPoints(sample)));
  }
  tm->SetString(pointsNameText, tm->GetUpgrade(17));
  tm->SetString(cntValueText, std::to_string(data->level));
  tm->SetString(levelUpNameText, tm->GetUpgrade(7));
}

void MakePlusDescPanel::SetInfo() {
  SetText();
  if (!data) return;
  // 30 of 40 points fill 0.75 of the gauge, 50 of 40 stop at 1, and a maxCnt of 0 shows it full
  // instead of dividing by zero.
  if (progressImage)
    progressImage->fillAmount = data->maxCnt > 0 ? std::min(1.f, float(data->curCnt) / data->maxCnt) : 1;
  bool ready = CanMakePlusLevelUp(*data);
  if (upArrowObj) upArrowObj->SetActive(ready);
  if (levelupMaskObj) levelupMaskObj->SetActive(!ready);
  if (outlineImage) outlineImage->color = ready ? yellowColor : blueColor;
}

void MakePlusDescPanel::LevelUpBtnClick() {
  if (levelupClick) return;
  // Locks the button for one second of real time, even when the tap turns out to buy nothing, so a
  // quick double tap cannot buy two levels.
  levelupClick = true;
  scene().tweens.DelayedCall(
      &levelupClick, 1, [this] { levelupClick = false; }, /*realTime=*/true);
  Play("Button");
  GameManager* gm = GameManager::Instance;
  data = gm ? gm->GetCardData(itemcard::kMakeGrade) : nullptr;
  if (!data || !CanMakePlusLevelUp(*data)) return;
  LevelUp();
}

// Relies on LevelUpBtnClick having checked the card and the points. The upgrade is applied first,
// so the result panel and the refreshed labels show the new level.
void MakePlusDescPanel::LevelUp() {
  GameManager* gm = GameManager::Instance;
  ApplyMakePlusLevelUp(gm->myInfo, *data);
  Play("CardLevelUp");
  screenparts::Flash(flashImage);
  if (levelupResultPanel) levelupResultPanel->SetInfo(itemSprite, data->level, 0);
  SetInfo();
  if (itemPanel) itemPanel->SetText();
  gm->SaveMyInfo();
}

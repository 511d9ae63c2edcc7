/*
 * Shows one card in detail and raises its level for stars and copies, or for diamonds when those
 * run short. The caller sets id and nothave before showing the panel; OnEnable then loads the card
 * through SetInfo, and the price and button steps work on that loaded data. Both ways of paying
 * meet in LevelUp, which applies the step, redraws the panel and its owner, and saves. Cats and
 * items share the code, with ShowsCat choosing between the two displays.
 */
#include "economy/CardDescPanel.h"

#include <algorithm>

#include "cats/CatChangePanel.h"
#include "core/Cards.h"
#include "core/GameManager.h"
#include "core/TextManager.h"
#include "economy/CardStats.h"
#include "economy/CatPanel.h"
#include "economy/DiaLevelupPanel.h"
#include "economy/ItemPanel.h"
#include "economy/LevelupResultPanel.h"
#include "economy/ScreenParts.h"
#include "economy/WarningPanel.h"
#include "platform/Scene.h"
#include "ui/AudioManager.h"

using screenparts::Play;
using screenparts::Say;

namespace {

constexpr float kLockSeconds = 1;
constexpr float kArrowDelay = 0.3f;

void Show(ww::GameObject* o, bool shown) {
  if (o) o->SetActive(shown);
}
void Show(ww::Component* c, bool shown) {
  if (c) c->gameObject->SetActive(shown);
}

// An index outside the list gives an empty name, so a missing picture does not read past the end.
std::string Pick(const std::vector<std::string>& list, int i) {
  return i >= 0 && size_t(i) < list.size() ? list[size_t(i)] : std::string();
}

// Needs a live GameManager: callers have checked for it, or hold card data that came from it.
bool InSquad(int id) {
  const auto& squad = GameManager::Instance->myInfo.selectCats;
  return std::find(squad.begin(), squad.end(), id) != squad.end();
}

}  // namespace

void CardDescPanel::Awake() {
  Panel::Awake();
  if (levelupBtn) levelupBtn->onClick = [this] { LevelUpBtnClick(); };
  if (useBtn) useBtn->onClick = [this] { UseBtnClick(); };
}

void CardDescPanel::OnEnable() {
  Panel::OnEnable();
  // Screens are looked up once and kept. Finding only the owner of the matching kind matters
  // later, because StarLabel, DiaLabel and RefreshOwner go by which pointer is set.
  if (!catPanel && !forItems) catPanel = FindScreen<CatPanel>();
  if (!itemPanel && forItems) itemPanel = FindScreen<ItemPanel>();
  if (!catChangePanel) catChangePanel = FindScreen<CatChangePanel>();
  if (!levelupResultPanel) levelupResultPanel = FindScreen<LevelupResultPanel>();
  if (!diaLevelupPanel) diaLevelupPanel = FindScreen<DiaLevelupPanel>();

  levelupClick = false;
  Show(upArrowImage, false);
  ColorSet();
  // Comes before the two calls below because it loads data, without which SetCost does nothing and
  // CheckUseBtn leaves the buttons alone. CheckUseBtn comes last as it overrules the level-up
  // button that SetInfo shows.
  SetInfo();
  SetCost();
  CheckUseBtn();
  // The up arrow comes in a moment after the panel, so the eye catches it.
  scene().tweens.CancelDelayed(&upArrowRest);
  scene().tweens.DelayedCall(
      &upArrowRest, kArrowDelay, [this] { RefreshArrow(); }, /*realTime=*/true);
  if (auto* tm = TextManager::Instance) {
    Say(dmgdescText, tm->GetCatDesc(0));
    Say(spddeescText, tm->GetCatDesc(1));
    Say(rangedescText, tm->GetCatDesc(2));
    Say(levelupText, tm->GetUpgrade(7));
    Say(okText, tm->GetUpgrade(8));
    Say(alreadyText, tm->GetUpgrade(9));
    screenparts::SayLines(notOwnedText, tm->GetUpgrade(14) + "\n" + tm->GetUpgrade(15));
  }
}

void CardDescPanel::OnDisable() {
  Panel::OnDisable();
  // The member's address is the key of the delayed call, so this cancels just this panel's arrow.
  scene().tweens.CancelDelayed(&upArrowRest);
  if (catChangePanel) Show(catChangePanel->gameObject, false);
  // The offer may have been opened from another card panel, so it is closed only if it belongs to
  // this one.
  if (diaLevelupPanel && diaLevelupPanel->owner == this) Show(diaLevelupPanel->gameObject, false);
  if (upArrowImage) {
    scene().tweens.Kill(upArrowImage->gameObject);
    Show(upArrowImage, false);
  }
  Show(itemValueObj, false);
}

// ------------------------------------------------------------------ display

void CardDescPanel::RefreshArrow() {
  if (!data || !upArrowImage || !IsShown()) return;
  ww::GameObject* arrow = upArrowImage->gameObject;
  bool ready = data->curCnt > 0 && data->curCnt >= data->maxCnt && data->level < data->maxLevel && !nothave;
  // Leaves a bouncing arrow alone instead of restarting it on each refresh.
  if (ready == arrow->activeSelf()) return;
  scene().tweens.Kill(arrow);
  // MoveBy is relative, so a bounce stopped halfway would shift the next one. Stopped at -589, for
  // example, the arrow would then swing between -589 and -603 instead of -580 and -594.
  arrow->transform.SetLocalPosition(upArrowRest);
  arrow->SetActive(ready);
  if (ready) scene().tweens.MoveBy(arrow, {0, -14, 0}, 0.45f).SetLoops(-1, ww::LoopType::Yoyo);
}

void CardDescPanel::ColorSet() {
  for (ww::Image* frame : descOutLineImages)
    if (frame) frame->color = blueColor;
}

void CardDescPanel::SetInfo() {
  GameManager* gm = GameManager::Instance;
  data = gm ? gm->GetCardData(id) : nullptr;
  if (!data) return;
  std::string picture = Pick(catSprites, id);
  if (itemImage) itemImage->sprite = picture;
  if (missItemImage) missItemImage->sprite = picture;
  // A card not owned shows only its shadow.
  Show(itemImage, !nothave);
  Show(missItemImage, nothave);
  ColorSet();
  Say(levelText, "LV." + std::to_string(data->level));

  if (data->level < data->maxLevel) {
    Show(maxlevelObj, false);
    Show(levelupBtn, true);
    Say(progressText, std::to_string(data->curCnt) + "/" + std::to_string(data->maxCnt));
    // 3 copies of 10 fill 0.3 of the gauge and 15 of 10 stop at 1; a need of 0 counts as full
    // rather than dividing by zero.
    if (progressImage)
      progressImage->fillAmount = data->maxCnt > 0 ? std::min(1.f, float(data->curCnt) / data->maxCnt) : 1;
    // At least one copy is asked for, so a card whose need is 0 does not light up with nothing in
    // hand.
    if (data->curCnt >= 1 && data->curCnt >= data->maxCnt) {
      // The values the next level raises light up.
      auto light = [this](size_t i) {
        if (i < descOutLineImages.size() && descOutLineImages[i]) descOutLineImages[i]->color = yellowColor;
      };
      // Slot 0 is the damage frame in the cat layout and the value frame in the item layout.
      light(0);
      const bool electric = ElementOf(id) == Element::Electric;
      // The level tested is the one before the step: at 29 the skill rows still light for the step
      // to 30, and from 30 on they do not. For an electric cat, slot 3 lights at 10, 20 and 30
      // instead.
      if (ShowsCat() && data->level <= 29) {
        if (!electric) light(3);
        light(4);
      }
      // The chain's own steps come at levels 11, 21 and 31.
      if (electric && (data->level == 10 || data->level == 20 || data->level == 30)) light(3);
    } else {
      Show(upArrowImage, false);
    }
  } else {
    Show(maxlevelObj, true);
    Show(levelupBtn, false);
    Show(upArrowImage, false);
    Say(progressText, "Max");
    if (progressImage) progressImage->fillAmount = 1;
  }
  Show(alreadyUseObj, ShowsCat() && InSquad(id));
  if (ShowsCat())
    SetCatStats();
  else
    SetItemStats();
}

void CardDescPanel::SetCatStats() {
  auto* tm = TextManager::Instance;
  Show(catCase, true);
  Show(rarityImage, true);
  Show(rarityText, true);
  Show(itemValueObj, false);
  if (rarityImage) rarityImage->sprite = Pick(raritySprites, data->rarity);
  if (tm) {
    Say(rarityText, tm->GetRarity(data->rarity));
    Say(nameText, tm->GetCat(id));
  }
  Say(damageText, FormatWhole(data->damage));
  Say(speedText, SpeedText(*data));
  Say(rangeText, RangeText(*data));
  SkillRows rows = SkillRowsOf(*data);
  if (tm) {
    Say(skillText, tm->GetCatDesc(rows.skillLabel));
    screenparts::SayLines(descText, tm->GetCatDesc2(rows.descEntry));
    if (rows.secondLabel >= 0) Say(skill2Text, tm->GetCatDesc(rows.secondLabel));
  }
  Say(skillValueText, rows.skillValue);
  Say(skillValue2Text, rows.secondValue);
  // A negative label means there is no second value, so the row goes and its text is left as it
  // was.
  Show(skill2Obj, rows.secondLabel >= 0);
  if (outLineImage) outLineImage->sprite = Pick(outLineSprites, rows.frameStyle);
}

void CardDescPanel::SetItemStats() {
  auto* tm = TextManager::Instance;
  Show(catCase, false);
  Show(rarityImage, false);
  Show(rarityText, false);
  Show(itemValueObj, true);
  if (tm) {
    Say(nameText, tm->GetItem(ItemIndex(id)));
    Say(pctdescText, tm->GetItemDesc(ItemIndex(id)));
    Say(skillText, tm->GetItemDesc(ItemIndex(id)));
    screenparts::SayLines(descText, tm->GetItemDesc2(ItemIndex(id)));
  }
  Say(percentText, ItemValueText(id, data->level));
  if (outLineImage) outLineImage->sprite = Pick(outLineSprites, 2);
}

// Works the prices out afresh from the card and the stars in hand, and keeps them in the members
// that both level-up buttons charge from. tearX and cardX are the stars and copies still missing,
// 0 or less when there are enough.
void CardDescPanel::SetCost() {
  GameManager* gm = GameManager::Instance;
  if (!gm || !data) return;
  LevelUpCost cost = CostOf(*data, gm->myInfo.tear);
  starCost = cost.starCost;
  diaCost = cost.diaCost;
  cardX = cost.cardX;
  tearX = cost.tearX;
  Say(starCostText, std::to_string(starCost));
  Say(notEnoughStarText, std::to_string(tearX));
  Say(notEnoughCardText, std::to_string(cardX));
  Show(starShortObj, tearX > 0);
  Show(cardShortObj, cardX > 0);
  // Side by side when both show; alone, a badge sits in the middle.
  if (starShortObj) starShortObj->transform.SetLocalPosition({cardX > 0 ? 130.f : 0.f, 78, 0});
  if (cardShortObj) cardShortObj->transform.SetLocalPosition({tearX > 0 ? -130.f : 0.f, 78, 0});
  Say(diaCostText, std::to_string(diaCost));
}

void CardDescPanel::CheckUseBtn() {
  GameManager* gm = GameManager::Instance;
  if (catPanel) catPanel->SetOutLine();
  if (!gm || !data) return;
  // A level 1 card without copies is not owned, but one raised to level 2 with its last copies
  // still is, so the count alone cannot decide.
  bool owned = !(data->curCnt == 0 && data->level == 1);
  Show(notOwnedText, !owned);
  if (!owned) {
    Show(levelupBtn, false);
    Show(useBtn, false);
    Show(alreadyUseObj, false);
    return;
  }
  Show(levelupBtn, data->level < data->maxLevel);
  bool inSquad = ShowsCat() && InSquad(id);
  // A cat can be put to use once the squad holds at least four cats and it is not among them,
  // because using it means choosing one to swap out.
  Show(useBtn, ShowsCat() && gm->myInfo.selectCats.size() > 3 && !inSquad);
  Show(alreadyUseObj, inSquad);
}

// ------------------------------------------------------------------ buttons

void CardDescPanel::LevelUpBtnClick() {
  if (levelupClick) return;
  // Locks the button for a second, even when the tap leads nowhere, so a double tap cannot pay for
  // two levels.
  levelupClick = true;
  scene().tweens.DelayedCall(
      &levelupClick, kLockSeconds, [this] { levelupClick = false; }, /*realTime=*/true);
  Play("Button");
  GameManager* gm = GameManager::Instance;
  if (!gm || !data || data->level >= data->maxLevel) return;
  SetCost();
  // Short of stars or copies, nothing is taken here and the diamond offer opens instead.
  if (!CanLevelUpForStars(*data, gm->myInfo.tear)) {
    if (diaLevelupPanel) diaLevelupPanel->Open(this);
    return;
  }
  // Paid before LevelUp, which ends by working out the next level's price and would overwrite
  // starCost.
  data->curCnt -= data->maxCnt;
  gm->ChangeMoney(0, -starCost, StarLabel());
  LevelUp();
}

void CardDescPanel::DiaLevelUpBtnClick() {
  Play("Button");
  GameManager* gm = GameManager::Instance;
  if (!gm || !data || data->level >= data->maxLevel) return;
  // The prices as they stand now: stars may have come in since the offer opened.
  SetCost();
  if (gm->myInfo.diamond < diaCost) {
    if (gm->warningPanel) gm->warningPanel->SetInfo(1);
    return;
  }
  // The three amounts are added as they come, so a charge has to be negative.
  DiaLevelUpPayment pay = DiaPaymentOf(*data, {starCost, diaCost, cardX, tearX});
  data->curCnt += pay.copies;
  gm->ChangeMoney(0, pay.stars, StarLabel());
  gm->ChangeMoney(1, pay.diamonds, DiaLabel());
  LevelUp();
  if (diaLevelupPanel) diaLevelupPanel->Close();
}

void CardDescPanel::UseBtnClick() {
  Play("Button");
  if (!catChangePanel) return;
  // The card and the way back are set before the panel is shown, so they are there when it opens.
  catChangePanel->id = id;
  catChangePanel->descPanel = this;
  catChangePanel->gameObject->SetActive(true);
}

// Expects the price to have been taken and data to be set; both callers see to that.
void CardDescPanel::LevelUp() {
  GameManager* gm = GameManager::Instance;
  MyInfo& info = gm->myInfo;
  ApplyLevelUp(info, *data);
  Play("CardLevelUp");
  screenparts::Flash(flashImage);
  // Runs after ApplyLevelUp, so the result reads the card as it stands after the step.
  if (levelupResultPanel) levelupResultPanel->SetInfo(Pick(catSprites, id), data->level, LevelUpPoints(*data));
  // These two item cards feed chances the game manager keeps, which are refreshed here, as the
  // standard damage is after a cat's step.
  if (id == itemcard::kMakeChance || id == itemcard::kMergeChance) gm->GetPercent();
  if (ShowsCat()) gm->ChangeStandarDamage();
  // The same order as in OnEnable, but the arrow is updated at once, since the copies just spent
  // may have ended its reason to show.
  SetInfo();
  RefreshArrow();
  SetCost();
  CheckUseBtn();
  RefreshOwner();
  // Saved last, when the payment and the new level are both in place.
  gm->SaveMyInfo();
}

// ------------------------------------------------------------------ owners

ww::Text* CardDescPanel::StarLabel() const {
  // The item panel goes first; with neither owner found the result is null and the money changes
  // without a counter.
  if (itemPanel) return itemPanel->tearText;
  return catPanel ? catPanel->starText : nullptr;
}

ww::Text* CardDescPanel::DiaLabel() const {
  if (itemPanel) return itemPanel->opalText;
  return catPanel ? catPanel->diaText : nullptr;
}

void CardDescPanel::RefreshOwner() {
  if (itemPanel)
    itemPanel->SetText();
  else if (catPanel)
    catPanel->SetText();
}

void CardDescPanel::DumpFields(ww::Json& out) const {
  out["id"] = id;
  out["starCost"] = starCost;
  out["diaCost"] = diaCost;
  out["cardX"] = cardX;
  out["tearX"] = tearX;
  out["nothave"] = nothave;
}

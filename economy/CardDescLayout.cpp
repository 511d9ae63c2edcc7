// The card detail's layout (the cat and the item instance), the diamond offer and the
// level-up result.
#include "core/Cards.h"
#include "economy/CardDescPanel.h"
#include "economy/CardLook.h"
#include "economy/DiaLevelupPanel.h"
#include "economy/LevelupResultPanel.h"
#include "economy/ScreenParts.h"
#include "platform/Scene.h"
#include "ui/PanelLayout.h"

using panelui::InkLabel;
using panelui::Label;
using panelui::Picture;

namespace {

// One stat: its frame, its name above the value.
ww::Image* StatRow(ww::Scene& s, ww::GameObject* parent, const char* name, ww::Vec2 pos, ww::Text** label,
                   ww::Text** value, float width = 410) {
  // Positions are centres and y grows downwards, so the label at -24 stands above the value at 18.
  // Both texts are 40 narrower than the frame, which leaves 20 free at either side.
  auto* frame = Picture(s, name, parent, "sprites/stat_frame.svg", pos, {width, 100});
  *label = InkLabel(s, "label", frame->gameObject, {0, -24}, {width - 40, 36}, 28);
  *value = InkLabel(s, "value", frame->gameObject, {0, 18}, {width - 40, 50}, 44);
  return frame;
}

// A red tag hanging from the level-up button: what is missing, with its sign.
ww::GameObject* ShortBadge(ww::Scene& s, ww::GameObject* button, const char* name, const std::string& icon,
                           ww::Text** number) {
  // Centred 78 below the middle of a button 150 high, the tag straddles the button's lower edge.
  // It reaches 120 below the button's centre, or 590 in the dialog, just above the use button,
  // which starts at 600.
  auto* pill = Picture(s, name, button, "sprites/badge_short.svg", {0, 78}, {210, 84});
  Picture(s, "icon", pill->gameObject, icon, {-58, -2}, {58, 58});
  *number = Label(s, "value", pill->gameObject, {26, -4}, {110, 56}, 40);
  (*number)->align = ww::TextAlign::Left;
  // Starts hidden; SetCost shows a tag when something is missing and moves it aside when both are
  // needed.
  pill->gameObject->SetActive(false);
  return pill->gameObject;
}

// Builds the same object tree for cats and for items, and the panel picks the rows to show at run
// time. Objects made later lie over earlier ones, so the order of creation matters where pictures
// overlap.
CardDescPanel* Build(ww::Scene& s, bool forItems) {
  panelui::Dialog<CardDescPanel> d(s, {960, 1500}, 760);
  const std::string& cls = d.name;
  ww::GameObject* o = d.object();
  CardDescPanel* p = d.panel;
  p->forItems = forItems;
  p->nameText = d.title();

  // The picture in its element frame, its level and rarity.
  p->outLineImage = Picture(s, "outLineImage", o, "sprites/card_outline_0.svg", {-200, -450}, {420, 420});
  p->itemImage = Picture(s, "itemImage", o, CardSprite(0), {-200, -450}, {330, 330});
  // Same place and size as the picture above. Tinted nearly black, it serves as the silhouette of
  // a card the player lacks, and SetInfo shows one of the two.
  p->missItemImage = Picture(s, "missItemImage", o, CardSprite(0), {-200, -450}, {330, 330});
  p->missItemImage->color = {0.12f, 0.1f, 0.16f, 0.85f};
  p->levelText = Label(s, "levelText", o, {-110, -610}, {200, 64}, 48);
  p->levelText->align = ww::TextAlign::Right;
  p->rarityImage = Picture(s, "rarityImage", o, "sprites/badge_rarity_0.svg", {-200, -212}, {300, 112});
  p->rarityText = Label(s, "rarityText", o, {-200, -160}, {320, 48}, 36);
  // The three lists are filled in index order because the panel looks pictures up by rarity,
  // element frame and card id. A changed order would show the wrong picture without any error.
  for (int r = 0; r < kRarityCount; ++r)
    p->raritySprites.push_back("sprites/badge_rarity_" + std::to_string(r) + ".svg");
  for (int e = 0; e < kElementCount; ++e)
    p->outLineSprites.push_back("sprites/card_outline_" + std::to_string(e) + ".svg");
  for (int id = 0; id < kCardCount; ++id) p->catSprites.push_back(CardSprite(id));

  // Copies towards the next level, the badges beside them.
  Picture(s, "progressBack", o, "sprites/gauge_back.svg", {230, -540}, {380, 70});
  // The fill is 12 narrower and 14 lower than its back, leaving a rim of 6 at the sides and 7
  // above and below.
  p->progressImage = Picture(s, "progressImage", o, "sprites/gauge_fill.svg", {230, -540}, {368, 56});
  p->progressImage->fillMethod = ww::FillMethod::Horizontal;
  p->progressText = Label(s, "progressText", o, {230, -543}, {340, 56}, 40);
  // Must match the position the arrow is created at, because RefreshArrow puts the arrow back here
  // before each bounce.
  p->upArrowRest = {400, -580, 0};
  p->upArrowImage = Picture(s, "upArrowImage", o, "sprites/arrow_up.svg", {400, -580}, {90, 100});
  p->upArrowImage->gameObject->SetActive(false);
  // Sits exactly on the gauge and covers it once the card is at its highest level.
  auto* maxBadge = Picture(s, "maxlevelObj", o, "sprites/badge_max.svg", {230, -540}, {300, 126});
  Label(s, "label", maxBadge->gameObject, {0, 14}, {220, 60}, 46)->text = "MAX";
  p->maxlevelObj = maxBadge->gameObject;
  p->maxlevelObj->SetActive(false);
  auto* squad = Picture(s, "alreadyUseObj", o, "sprites/badge_squad.svg", {120, -390}, {110, 110});
  p->alreadyText = InkLabel(s, "alreadyText", squad->gameObject, {170, 0}, {220, 56}, 40);
  p->alreadyText->align = ww::TextAlign::Left;
  p->alreadyUseObj = squad->gameObject;
  p->alreadyUseObj->SetActive(false);

  p->descText = InkLabel(s, "descText", o, {0, -60}, {820, 150}, 34);

  // The cat's stats, two to a row; an item shows one value instead.
  p->catCase = s.CreateObject("catCase", o);
  // The order of these frames is a contract with SetInfo, which lights them by index: 0 damage, 1
  // speed, 2 range, 3 skill, 4 second skill. Columns at -215 and 215 with frames 410 wide leave a
  // gap of 20 in the middle; rows are 115 apart for frames 100 high.
  p->descOutLineImages.push_back(StatRow(s, p->catCase, "damage", {-215, 80}, &p->dmgdescText, &p->damageText));
  p->descOutLineImages.push_back(StatRow(s, p->catCase, "speed", {215, 80}, &p->spddeescText, &p->speedText));
  p->descOutLineImages.push_back(StatRow(s, p->catCase, "range", {-215, 195}, &p->rangedescText, &p->rangeText));
  p->descOutLineImages.push_back(StatRow(s, p->catCase, "skill", {215, 195}, &p->skillText, &p->skillValueText));
  // Kept as an object as well, since the whole row is hidden for cats without a second skill
  // value.
  p->skill2Obj = StatRow(s, p->catCase, "skill2", {-215, 310}, &p->skill2Text, &p->skillValue2Text)->gameObject;
  p->descOutLineImages.push_back(p->skill2Obj->GetComponent<ww::Image>());
  ww::Text* itemLabel = nullptr;
  auto* itemRow = StatRow(s, o, "itemValue", {0, 140}, &itemLabel, &p->percentText, 620);
  p->pctdescText = itemLabel;
  p->itemValueObj = itemRow->gameObject;
  // Takes over slot 0 from the damage frame, so the light that marks a ready level-up falls on the
  // item's value.
  if (forItems) p->descOutLineImages[0] = itemRow;
  p->itemValueObj->SetActive(false);

  // Level up: the star price on the button, what is missing hanging from it.
  ww::Text* levelLabel = nullptr;
  p->levelupBtn =
      panelui::WideButton(s, o, cls, "levelupBtn", {0, 470}, &levelLabel, "sprites/btn_wide.svg", {460, 150});
  p->levelupText = levelLabel;
  // The label moves up to make room for the star price, which shares the button with it.
  levelLabel->gameObject->transform.SetLocalPosition({0, -26, 0});
  levelLabel->fontSize = 44;
  ww::GameObject* btn = p->levelupBtn->gameObject;
  Picture(s, "starIcon", btn, "sprites/icon_star.svg", {-50, 24}, {58, 58});
  p->starCostText = Label(s, "starCostText", btn, {70, 22}, {160, 52}, 42);
  p->starCostText->align = ww::TextAlign::Left;
  p->starShortObj = ShortBadge(s, btn, "starShort", "sprites/icon_star.svg", &p->notEnoughStarText);
  p->cardShortObj = ShortBadge(s, btn, "cardShort", "sprites/card_back.svg", &p->notEnoughCardText);
  p->useBtn = panelui::WideButton(s, o, cls, "useBtn", {0, 665}, &p->okText, "sprites/btn_wide_blue.svg", {400, 130});
  // Lies where the level-up button is; CheckUseBtn hides both buttons whenever it shows this text.
  p->notOwnedText = InkLabel(s, "notOwnedText", o, {0, 500}, {820, 120}, 40);
  p->notOwnedText->gameObject->SetActive(false);

  // Created last so that the flash covers the whole dialog, with the same size as the dialog
  // itself.
  p->flashImage = Picture(s, "flashImage", o, "", {0, 0}, {960, 1500});
  p->flashImage->cornerRadius = 60;
  p->flashImage->gameObject->SetActive(false);
  return p;
}

}  // namespace

CardDescPanel* BuildCatDescPanel(ww::Scene& s) { return Build(s, false); }
CardDescPanel* BuildItemDescPanel(ww::Scene& s) { return Build(s, true); }

DiaLevelupPanel* BuildDiaLevelupPanel(ww::Scene& s) {
  panelui::Dialog<DiaLevelupPanel> d(s, {820, 760}, 680);
  const std::string& cls = d.name;
  ww::GameObject* o = d.object();
  DiaLevelupPanel* p = d.panel;
  p->titleText = d.title();
  Picture(s, "glow", o, "sprites/box_open_glow.svg", {0, -140}, {360, 360});
  Picture(s, "diamond", o, "sprites/icon_diamond.svg", {0, -150}, {200, 200});
  p->descText = InkLabel(s, "descText", o, {0, 60}, {700, 160}, 36);
  // The button helper wants somewhere to put its label, but this button shows a diamond and a
  // price instead, so the label is hidden.
  ww::Text* unused = nullptr;
  p->okBtn = panelui::WideButton(s, o, cls, "okBtn", {0, 250}, &unused, "sprites/btn_wide_blue.svg", {400, 140});
  unused->gameObject->SetActive(false);
  Picture(s, "icon", p->okBtn->gameObject, "sprites/icon_diamond.svg", {-70, -6}, {76, 76});
  p->costText = Label(s, "costText", p->okBtn->gameObject, {40, -8}, {220, 70}, 54);
  p->costText->align = ww::TextAlign::Left;
  return p;
}

LevelupResultPanel* BuildLevelupResultPanel(ww::Scene& s) {
  panelui::Dialog<LevelupResultPanel> d(s, {820, 980}, 640);
  const std::string& cls = d.name;
  ww::GameObject* o = d.object();
  LevelupResultPanel* p = d.panel;
  p->titleText = d.title();
  // The glow is made before the card picture so that it lies behind it.
  p->lightImage = Picture(s, "lightImage", o, "sprites/levelup_glow.svg", {0, -170}, {620, 620});
  p->itemImage = Picture(s, "itemImage", o, CardSprite(0), {0, -180}, {360, 360});
  p->levelText = Label(s, "levelText", o, {0, 60}, {500, 100}, 84, {1, 0.86f, 0.3f, 1});
  // Icon, number and name share this parent, so the points row can be moved or hidden as one;
  // their positions are relative to it.
  p->pointObj = s.CreateObject("pointObj", o);
  p->pointObj->transform.SetLocalPosition({0, 190, 0});
  Picture(s, "icon", p->pointObj, "sprites/icon_points.svg", {-150, 0}, {90, 90});
  p->cntText = Label(s, "cntText", p->pointObj, {-30, -2}, {140, 76}, 60);
  p->cntText->align = ww::TextAlign::Left;
  p->nameText = InkLabel(s, "nameText", p->pointObj, {170, 0}, {300, 56}, 34);
  p->okBtn = panelui::WideButton(s, o, cls, "okBtn", {0, 360}, &p->okText);
  return p;
}

// The item screen's layout: the counters, the six item tiles with their names, and the
// summon +1 panel.
#include "core/Cards.h"
#include "economy/CardLook.h"
#include "economy/CardPanel.h"
#include "economy/ItemPanel.h"
#include "economy/MakePlusDescPanel.h"
#include "economy/ScreenParts.h"
#include "platform/Scene.h"
#include "ui/PanelLayout.h"

using panelui::InkLabel;
using panelui::Label;
using panelui::Picture;

// Builds the screen from the shared top bar, whose star, diamond and point counters become the
// panel's own labels, then adds the tiles in card order.
ItemPanel* BuildItemPanel(ww::Scene& s) {
  screenparts::ScreenTop top = screenparts::MakeScreenTop(s, "ItemPanel", 272);
  ww::GameObject* o = top.object;
  auto* p = o->AddComponent<ItemPanel>();
  p->tearText = top.counters.stars;
  p->opalText = top.counters.diamonds;
  p->levelupText = top.counters.points;
  p->titleText = top.title;
  p->xBtn = top.xBtn;
  for (int i = 0; i < kItemCardCount; ++i) {
    // Two columns, with the row taken from integer division: tile 0 sits at (-220, -390), tile 3
    // at (220, 115) and tile 5 at (220, 620).
    ww::Vec2 pos{float(i % 2 == 0 ? -220 : 220), -390 + float(i / 2) * 505};
    CardPanel* tile = BuildCardTile(s, o, "ItemPanel", i, kFirstItemCard + i, pos, 0.48f);
    p->cardPanels.push_back(tile);
    // Names are pushed in the same order as the tiles, because ItemPanel::SetText fills
    // nameTexts[i] with item name i. The label is a child of the tile and moves with it.
    p->nameTexts.push_back(Label(s, "nameText", tile->gameObject, {0, 480}, {760, 110}, 80));
  }
  return p;
}

// Only places the parts and stores their pointers; texts, gauge fill, arrow and button cover are
// set by MakePlusDescPanel::SetInfo each time the dialog opens or a level is bought.
MakePlusDescPanel* BuildMakePlusDescPanel(ww::Scene& s) {
  panelui::Dialog<MakePlusDescPanel> d(s, {900, 1400}, 720);
  const std::string& cls = d.name;
  ww::GameObject* o = d.object();
  MakePlusDescPanel* p = d.panel;
  p->titleText = d.title();
  // Kept on the panel as well as drawn, since LevelUp passes the same picture to the result panel.
  p->itemSprite = CardSprite(itemcard::kMakeGrade);
  p->outlineImage = Picture(s, "outlineImage", o, "sprites/card_outline_2.svg", {0, -400}, {360, 360});
  Picture(s, "itemImage", o, p->itemSprite, {0, -400}, {280, 280});
  p->levelText = Label(s, "levelText", o, {120, -555}, {200, 60}, 46);
  p->upArrowObj = Picture(s, "upArrowObj", o, "sprites/arrow_up.svg", {170, -300}, {90, 100})->gameObject;
  p->descText = InkLabel(s, "descText", o, {0, -160}, {780, 100}, 36);

  // The summon grade now, and the points towards the next one.
  auto* row = Picture(s, "grade", o, "sprites/stat_frame.svg", {0, -40}, {620, 100});
  row->color = {0.75f, 0.88f, 1, 1};
  p->cntNameText = InkLabel(s, "cntNameText", row->gameObject, {-120, 0}, {340, 56}, 38);
  p->cntValueText = InkLabel(s, "cntValueText", row->gameObject, {200, 0}, {160, 64}, 52);
  Picture(s, "progressBack", o, "sprites/gauge_back.svg", {30, 80}, {520, 70});
  // The fill is 14 units smaller than its back in both directions, leaving a border of 7 all
  // round. Horizontal filling lets SetInfo show progress through fillAmount alone.
  p->progressImage = Picture(s, "progressImage", o, "sprites/gauge_fill.svg", {30, 80}, {506, 56});
  p->progressImage->fillMethod = ww::FillMethod::Horizontal;
  Picture(s, "pointIcon", o, "sprites/icon_points.svg", {-280, 80}, {90, 90});
  p->progressText = Label(s, "progressText", o, {30, 77}, {460, 56}, 40);

  // Where the points come from: every cat level, more for the rarer cats.
  p->pointsNameText = InkLabel(s, "pointsNameText", o, {0, 190}, {780, 60}, 34);
  // Pointers to the panel's fields, so the loop can store each new label in its own field. The
  // order is the rarity number and must match the list in MakePlusDescPanel::SetText.
  ww::Text** rarities[] = {&p->normalNameText, &p->rareNameText, &p->epicNameText, &p->legendNameText};
  for (int r = 0; r < kRarityCount; ++r) {
    // Badges stand two to a row, 100 units apart: rarity 0 at (-200, 280), rarity 3 at (200, 380).
    auto* badge = Picture(s, "rarity" + std::to_string(r), o, "sprites/badge_rarity_" + std::to_string(r) + ".svg",
                          {float(r % 2 == 0 ? -200 : 200), 280 + float(r / 2) * 100}, {340, 90});
    *rarities[r] = Label(s, "label", badge->gameObject, {0, -4}, {300, 60}, 36);
  }

  ww::Text* label = nullptr;
  p->levelupBtn = panelui::WideButton(s, o, cls, "levelupBtn", {0, 560}, &label, "sprites/btn_wide.svg", {440, 140});
  p->levelUpNameText = label;
  // Short of points, the button is covered and takes no taps.
  auto* mask = Picture(s, "levelupMaskObj", o, "", {0, 556}, {444, 144});
  mask->color = {0.35f, 0.3f, 0.3f, 0.7f};
  mask->cornerRadius = 48;
  // The cover is a separate picture over the button, 2 units wider on each side, and it must catch
  // the taps itself to keep them from the button below.
  mask->raycastTarget = true;
  p->levelupMaskObj = mask->gameObject;

  // As large as the dialog and hidden until a level is bought, when LevelUp flashes it.
  p->flashImage = Picture(s, "flashImage", o, "", {0, 0}, {900, 1400});
  p->flashImage->cornerRadius = 60;
  p->flashImage->gameObject->SetActive(false);
  return p;
}

/*
 * Builds the tiles of a card collection and keeps each in step with its card's record.
 * BuildCardTile lays out the button, pictures and labels and stores in the tile the pointers that
 * must change later. Refresh, run on enabling and on every frame, fetches the record from
 * GameManager and compares it with the values last shown, so an unchanged card costs only the
 * comparison.
 */
#include "economy/CardPanel.h"

#include <algorithm>

#include "core/Cards.h"
#include "core/GameManager.h"
#include "economy/CardLook.h"
#include "economy/ScreenParts.h"
#include "ui/PanelLayout.h"

namespace {
// Refreshed every frame: a label is written again only when its words change.
void Say(ww::Text* label, const std::string& text) {
  if (label && label->text != text) screenparts::Say(label, text);
}
}  // namespace

void CardPanel::Refresh() {
  GameManager* gm = GameManager::Instance;
  data = gm ? gm->GetCardData(id) : nullptr;
  if (!data) return;
  // Refreshed every frame: only what changed is written again.
  bool owned = !(data->curCnt == 0 && data->level == 1);
  // shownLevel_ starts at -1, so the first record with a real level gets past this test and fills
  // the tile.
  if (data->level == shownLevel_ && data->curCnt == curCnt && data->maxCnt == maxCnt && owned == shownOwned_) return;
  shownLevel_ = data->level;
  shownOwned_ = owned;
  curCnt = data->curCnt;
  maxCnt = data->maxCnt;
  Say(levelText, "LV." + std::to_string(data->level));
  // A card counts as not owned only at level 1 with no copies; one at level 2 whose copies are all
  // spent stays uncovered.
  if (maskImage) maskImage->gameObject->SetActive(!owned);
  if (data->level < data->maxLevel) {
    Say(cntText, std::to_string(curCnt) + "/" + std::to_string(maxCnt));
    // With 7 of 10 copies the bar fills to 0.7; 12 of 10 is held at 1, and a set size of 0 skips
    // the division and shows a full bar.
    if (fillImage) fillImage->fillAmount = maxCnt > 0 ? std::min(1.f, float(curCnt) / maxCnt) : 1;
    if (upArrowImage) upArrowImage->gameObject->SetActive(curCnt >= maxCnt && owned);
  } else {
    Say(cntText, "Max");
    if (fillImage) fillImage->fillAmount = 1;
    if (upArrowImage) upArrowImage->gameObject->SetActive(false);
  }
}

CardPanel* BuildCardTile(ww::Scene& s, ww::GameObject* parent, const std::string& owner, int index, int id,
                         ww::Vec2 pos, float scale) {
  using panelui::Label;
  using panelui::Picture;
  // Item cards have no rarity; they all wear the blue of the item screen.
  const std::string rarity = std::to_string(IsCatCard(id) ? int(RarityOf(id)) : int(Rarity::Rare));
  ww::Button* button = panelui::ListButton(s, parent, owner, "cardPanels", index,
                                           "sprites/card_plate_" + rarity + ".svg", pos, {640, 853});
  ww::GameObject* o = button->gameObject;
  // The children are placed in the plate's own 640 by 853 units; scaling the parent fits them all
  // at once.
  o->transform.SetLocalScale({scale, scale, 1});
  auto* tile = o->AddComponent<CardPanel>();
  tile->id = id;
  tile->backImage = o->GetComponent<ww::Image>();
  tile->button = button;
  const bool cat = IsCatCard(id);
  Picture(s, "picture", o, CardSprite(id), {0, cat ? -110.f : -100.f}, cat ? ww::Vec2{520, 520} : ww::Vec2{440, 440});
  tile->maskImage = Picture(s, "maskImage", o, "", {0, 0}, {640, 853});
  tile->maskImage->color = {0.16f, 0.12f, 0.2f, 0.62f};
  tile->maskImage->cornerRadius = 40;
  Picture(s, "frame", o, "sprites/card_frame_" + rarity + ".svg", {0, 0}, {680, 907});
  tile->levelText = Label(s, "levelText", o, {-150, -340}, {300, 90}, 66);
  tile->levelText->align = ww::TextAlign::Left;
  Picture(s, "gaugeBack", o, "sprites/gauge_back.svg", {0, 300}, {520, 76});
  tile->fillImage = Picture(s, "fillImage", o, "sprites/gauge_fill.svg", {0, 300}, {506, 60});
  tile->fillImage->fillMethod = ww::FillMethod::Horizontal;
  tile->cntText = Label(s, "cntText", o, {0, 296}, {480, 70}, 54);
  tile->upArrowImage = Picture(s, "upArrowImage", o, "sprites/arrow_up.svg", {250, 220}, {120, 132});
  tile->upArrowImage->gameObject->SetActive(false);
  return tile;
}

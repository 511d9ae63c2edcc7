// The background screen's and the buy panel's layouts, and the menu button that opens the
// screen. The screen stands in the chosen background itself, so choosing one shows it
// at once behind the five cards.
#include <string>

#include "battle/BGBuyPanel.h"
#include "battle/BGPanel.h"
#include "core/GameConfig.h"
#include "core/GameManager.h"
#include "economy/ScreenParts.h"
#include "platform/Scene.h"
#include "ui/PanelLayout.h"

using panelui::Label;
using panelui::Picture;
using panelui::Plate;

namespace {

constexpr ww::Color kCard{1, 0.96f, 0.87f, 1};
constexpr ww::Color kCardRim{0.45f, 0.27f, 0.16f, 1};
constexpr ww::Color kChosenGlow{1, 0.84f, 0.25f, 1};
constexpr ww::Color kLockShade{0.16f, 0.1f, 0.2f, 0.62f};
constexpr ww::Vec2 kCardSize{316, 668};
constexpr ww::Vec2 kThumbSize{256, 455};  // the backgrounds' own 9:16

std::string BGSprite(int id) { return "sprites/bg_" + std::to_string(id) + ".svg"; }

// Three cards on the first row, two on the second, centred on the screen.
ww::Vec2 CardPos(int id) {
  if (id < 3) return {float(id - 1) * 340, -245};
  return {float(id - 3) * 340 - 170, 455};
}

BGEntry* BuildEntry(ww::Scene& s, BGPanel* panel, ww::GameObject* parent, const BGPrice& price) {
  const std::string cls = "BGPanel";
  auto* o = s.CreateObject("entry" + std::to_string(price.id), parent);
  ww::Vec2 at = CardPos(price.id);
  o->transform.SetLocalPosition({at.x, at.y, 0});
  auto* e = o->AddComponent<BGEntry>();
  e->id = price.id;
  e->price = price.price;
  e->priceType = price.priceType;
  e->panel = panel;

  Plate(s, "rim", o, kCardRim, {0, 0}, {kCardSize.x + 10, kCardSize.y + 10}, 34);
  Plate(s, "card", o, kCard, {0, 0}, kCardSize, 30);
  Plate(s, "frame", o, kCardRim, {0, -86}, {kThumbSize.x + 12, kThumbSize.y + 12}, 16);
  Picture(s, "picture", o, BGSprite(price.id), {0, -86}, kThumbSize);
  e->nameText = panelui::InkLabel(s, "nameText", o, {0, 188}, {290, 56}, 40);

  e->btn = panelui::ListButton(s, o, cls, "entries", price.id, "sprites/btn_wide_yellow.svg", {0, 270}, {260, 92});
  e->btnImage = e->btn->gameObject->GetComponent<ww::Image>();
  e->btnText = Label(s, "btnText", e->btn->gameObject, {0, -6}, {220, 64}, 40);

  // The lock covers the whole card but the name, and carries the way to buy it.
  e->lockObj = s.CreateObject("lockObj", o);
  Plate(s, "shade", e->lockObj, kLockShade, {0, 12}, {kCardSize.x, kCardSize.y - 24}, 26)->raycastTarget = true;
  Picture(s, "lock", e->lockObj, "sprites/lock.svg", {0, -110}, {150, 150});
  e->buyBtn = panelui::ListButton(s, e->lockObj, cls, "buyBtns", price.id, panelui::kGreenButton, {0, 270}, {260, 92});
  Picture(s, "icon", e->buyBtn->gameObject, "sprites/icon_diamond.svg", {-80, -6}, {64, 64});
  e->priceText = Label(s, "priceText", e->buyBtn->gameObject, {22, -6}, {150, 60}, 40);
  return e;
}

}  // namespace

BGPanel* BuildBGPanel(ww::Scene& s) {
  const std::string cls = ScreenClassName<BGPanel>();
  screenparts::ScreenTop top = screenparts::MakeScreenTop(s, cls, 272);
  auto* p = top.object->AddComponent<BGPanel>();
  p->titleText = top.title;
  p->xBtn = top.xBtn;
  p->diaText = top.counters.diamonds;
  // Only diamonds buy here: the other counters would be noise.
  top.counters.starBtn->gameObject->SetActive(false);
  if (top.counters.points && top.counters.points->gameObject->parent())
    top.counters.points->gameObject->parent()->SetActive(false);
  p->yellowBtn = "sprites/btn_wide_yellow.svg";
  p->blueBtn = panelui::kBlueButton;

  // The wall behind the cards is the chosen background, veiled so that the cards stand out.
  if (ww::GameObject* back = top.object->FindChild("back")) {
    p->backImage = back->GetComponent<ww::Image>();
    p->backImage->sprite = BGSprite(0);
    Plate(s, "veil", top.object, {0.1f, 0.06f, 0.14f, 0.35f}, {0, 0}, {ww::kCanvasWidth, ww::kCanvasHeight}, 0)
        ->gameObject->SetSiblingIndex(back->GetSiblingIndex() + 1);
  }

  auto* cards = s.CreateObject("entries", top.object);
  // The marker sits under the chosen card; SetChosen moves it.
  p->outline = Plate(s, "outline", cards, kChosenGlow, {0, 0}, {kCardSize.x + 34, kCardSize.y + 34}, 44)->gameObject;
  for (const BGPrice& price : ReadBGPrices(GameConfig::Load().raw))
    p->entries.push_back(BuildEntry(s, p, cards, price));

  // The menu button that opens the screen, on the HUD beside the chapter button.
  ww::GameObject* hud = panelui::Canvas(s, "HUD", panelui::kHudSorting);
  ww::Button* open = panelui::PictureButton(s, hud, "", "bgBtn", "sprites/btn_round.svg", {720, 1830}, {132, 132});
  Picture(s, "icon", open->gameObject, "sprites/icon_bg.svg", {0, -4}, {92, 92});
  open->onClick = [] {
    if (GameManager::Instance) GameManager::Instance->BGBtnClick();
  };
  return p;
}

BGBuyPanel* BuildBGBuyPanel(ww::Scene& s) {
  panelui::Dialog<BGBuyPanel> d(s, {780, 1060});
  ww::GameObject* o = d.object();
  BGBuyPanel* p = d.panel;
  p->titleText = d.title();
  Plate(s, "frame", o, kCardRim, {0, -90}, {kThumbSize.x * 1.3f + 14, kThumbSize.y * 1.3f + 14}, 18);
  p->bgImage = Picture(s, "bgImage", o, BGSprite(0), {0, -90}, {kThumbSize.x * 1.3f, kThumbSize.y * 1.3f});
  auto* pricePlate = Picture(s, "price", o, "sprites/hud_counter.svg", {0, 275}, {300, 90});
  Picture(s, "icon", pricePlate->gameObject, "sprites/icon_diamond.svg", {-115, 0}, {90, 90});
  p->priceText = Label(s, "priceText", pricePlate->gameObject, {20, -2}, {200, 74}, 48);
  p->buyBtn = panelui::WideButton(s, o, d.name, "buyBtn", {0, 410}, &p->buyText);
  return p;
}

// The economy's objects of the game scene: the flights and plus texts over the counters,
// the main-menu buttons, the box opening, the new-cat announcement, the advert offers,
// the absence bonus and the UFO.
#include "core/GameManager.h"
#include "core/SceneParts.h"
#include "core/TextManager.h"
#include "economy/ADGiftPanel.h"
#include "economy/ADRewardPanel.h"
#include "economy/BoxDraws.h"
#include "economy/BoxOpenPanel.h"
#include "economy/CardLook.h"
#include "economy/ItemResultPanel.h"
#include "economy/NewCatPanel.h"
#include "economy/ReconnectionPanel.h"
#include "economy/UFO.h"
#include "platform/Scene.h"
#include "ui/PanelLayout.h"

using panelui::InkLabel;
using panelui::Label;
using panelui::Picture;
using panelui::Plate;

namespace {

// Icons per flight group; BuildFlights makes two groups, so 16 images in all.
constexpr int kFlyIcons = 8;
constexpr int kPlusTexts = 6;

std::string Sprite(const std::string& name) { return "sprites/" + name + ".svg"; }

// A small red "New!" tag.
ww::GameObject* NewTag(ww::Scene& s, ww::GameObject* parent, ww::Vec2 pos, float scale = 1) {
  ww::GameObject* o = Plate(s, "newObj", parent, panelui::kMarkRed, pos, {120, 50}, 25)->gameObject;
  o->transform.SetLocalScale({scale, scale, 1});
  ww::Text* t = Label(s, "label", o, {0, -2}, {116, 46}, 30);
  // The word is set once, at build time; without a TextManager the tag keeps an empty label.
  if (auto* w = TextManager::Instance) w->SetString(t, w->GetShop(24));
  o->SetActive(false);
  return o;
}

// A round red dot on a menu button.
ww::GameObject* MenuMark(ww::Scene& s, ww::GameObject* button, const char* name, ww::Vec2 pos) {
  // A corner radius of 18 on a 36 by 36 plate is what makes it a circle.
  ww::GameObject* o = Plate(s, name, button, panelui::kMarkRed, pos, {36, 36}, 18)->gameObject;
  o->SetActive(false);
  return o;
}

// ------------------------------------------------------------------ counters and flights

void BuildFlights(ww::Scene& s, GameManager& gm) {
  // The counter's icon is looked up as a sibling of its text, under the same parent. It must be
  // named "icon", and if the text or its parent is missing the pointer keeps its earlier value.
  if (gm.cashText && gm.cashText->gameObject->parent())
    gm.cashPos = gm.cashText->gameObject->parent()->FindChild("icon");
  if (gm.diaText && gm.diaText->gameObject->parent())
    gm.opalImage = gm.diaText->gameObject->parent()->FindChild("icon");
  // Rewards fly over every screen: level-up points land on the collection's own counter.
  ww::GameObject* layer = s.CreateObject("flights");
  // 100 above the panels' own sorting order, so the flights and plus texts are drawn over open
  // panels.
  layer->AddComponent<ww::Canvas>()->sortingOrder = panelui::kPanelsSorting + 100;

  // The position in this list is what counts: star, diamond, diamond again, then level-up points.
  // Dropping the second diamond would move the points from index 3 to 2.
  gm.moneySprites = {Sprite("icon_star"), Sprite("icon_diamond"), Sprite("icon_diamond"), Sprite("icon_points")};
  // Emptied before filling, here and for the fly icons below, so that a repeated build leaves no
  // pointers to earlier objects in the lists.
  gm.plusCashTexts.clear();
  for (int i = 0; i < kPlusTexts; ++i) {
    ww::Text* t = Label(s, "plusCashText", layer, {300, 205}, {260, 64}, 46, panelui::kGold);
    t->gameObject->SetActive(false);
    gm.plusCashTexts.push_back(t);
  }
  ww::Text* plus = Label(s, "shopValueText", layer, {880, 200}, {260, 64}, 46, {0.6f, 0.92f, 1, 1});
  plus->align = ww::TextAlign::Left;
  // The icon is a child of the text, so switching the text on or off does the same to both, and
  // the icon stays 40 to the left of the text's position.
  gm.shopValueIcon = Picture(s, "icon", plus->gameObject, Sprite("icon_diamond"), {-40, 0}, {60, 60});
  plus->gameObject->SetActive(false);
  gm.shopValueText = plus;

  gm.flyObjs.clear();
  gm.flyObjs2.clear();
  // Both groups are filled alike and their icons start hidden, ready to be reused instead of being
  // created for each reward.
  for (auto* group : {&gm.flyObjs, &gm.flyObjs2})
    for (int i = 0; i < kFlyIcons; ++i) {
      ww::Image* icon = Picture(s, "flyObj", layer, Sprite("icon_star"), {540, 960}, {90, 90});
      icon->gameObject->SetActive(false);
      group->push_back(icon);
    }
}

// ------------------------------------------------------------------ main menu

void BuildMenu(ww::Scene& s, GameManager& gm) {
  ww::GameObject* hud = panelui::Canvas(s, "HUD", panelui::kHudSorting);
  // Builds one round button on the bottom row, where only x, icon and click differ. It holds s and
  // hud by reference, which is fine because it is not kept after this function returns.
  auto button = [&](const char* name, float x, const std::string& icon, std::function<void()> click) {
    ww::Button* b = panelui::PictureButton(s, hud, "", name, Sprite("btn_round"), {x, 1830}, {132, 132});
    Picture(s, "icon", b->gameObject, icon, {0, -4}, {92, 92});
    b->onClick = std::move(click);
    return b->gameObject;
  };
  // The click handlers outlive this function and hold a copy of this pointer, so the GameManager
  // must exist for as long as the buttons can be pressed.
  GameManager* g = &gm;
  ww::GameObject* cat = button("catBtn", 90, Sprite("cat_0"), [g] { g->CatBtnClick(); });
  ww::GameObject* shop = button("shopBtn", 225, Sprite("box_1"), [g] { g->ShopBtnClick(); });
  ww::GameObject* item = button("itemBtn", 360, Sprite("item_24"), [g] { g->ItemBtnClick(); });
  // The chapter screen's own part may have placed its button already.
  if (!s.FindAny("chapterBtn")) button("chapterBtn", 855, Sprite("chapter_node"), [g] { g->ChapterBtnClick(); });
  // The icon gets no picture here; the bars below are drawn in its place.
  ww::GameObject* setting = button("settingBtn", 990, "", [g] { g->SettingBtnClick(); });
  // Three bars, the menu sign every phone player knows.
  if (ww::GameObject* icon = setting->FindChild("icon")) {
    // The icon's own image is made fully transparent and serves only as the parent of the bars,
    // which sit at y -22, 0 and 22.
    icon->GetComponent<ww::Image>()->color.a = 0;
    for (int i = -1; i <= 1; ++i) { Plate(s, "bar", icon, {0.45f, 0.25f, 0.1f, 1}, {0, float(i) * 22}, {62, 12}, 6); }
  }
  // The two marks of the cat button sit in opposite upper corners, so both can show at once
  // without covering each other.
  gm.catNewObj = MenuMark(s, cat, "catNewObj", {46, -46});
  gm.catUpObj = MenuMark(s, cat, "catUpObj", {-46, -46});
  gm.shopNewObj = MenuMark(s, shop, "shopNewObj", {46, -46});
  gm.itemUpObj = MenuMark(s, item, "itemUpObj", {46, -46});
}

// ------------------------------------------------------------------ box opening

// One prize card: plate, glow behind, rarity frame, picture, name, count, rarity, New! tag.
ItemResultPanel* MakeCard(ww::Scene& s, const std::string& name, ww::GameObject* parent, ww::Vec2 pos, float k,
                          bool withPicture, float glow) {
  // The factor k scales the card's sizes, offsets and text from a base of 240 by 320; at 1.9 the
  // card is 456 by 608. The glow's size is passed separately and is not scaled by k.
  auto* o = s.CreateObject(name, parent);
  o->transform.SetLocalPosition({pos.x, pos.y, 0});
  auto* card = o->AddComponent<ItemResultPanel>();
  card->lightImage = Picture(s, "light", o, Sprite("card_glow"), {0, 0}, {glow, glow});
  Plate(s, "plate", o, {0.22f, 0.13f, 0.3f, 0.85f}, {0, 0}, {240 * k, 320 * k}, 24 * k);
  card->rarityImage = Picture(s, "rarity", o, Sprite("card_frame_0"), {0, 0}, {240 * k, 320 * k});
  // Indexed by rarity, 0 to 3; the frame made above starts with the picture for 0.
  for (int r = 0; r < 4; ++r) card->raritySprites.push_back(Sprite("card_frame_" + std::to_string(r)));
  // Without a picture the card's itemImage is not set here. The large single card is made that
  // way, because BoxOpenPanel has its own itemImage to draw over it.
  if (withPicture) card->itemImage = Picture(s, "itemImage", o, Sprite("cat_0"), {0, -30 * k}, {170 * k, 170 * k});
  card->rarityText = Label(s, "rarityText", o, {0, -136 * k}, {200 * k, 36 * k}, 22 * k);
  card->nameText = Label(s, "nameText", o, {0, 110 * k}, {230 * k, 44 * k}, 28 * k);
  card->cntText = Label(s, "cntText", o, {0, 192 * k}, {230 * k, 56 * k}, 42 * k);
  card->newObj = NewTag(s, o, {-100 * k, -168 * k}, 0.75f * k);
  card->isSound = true;
  // Glow, frame and rarity text are hidden one by one inside a card that is hidden itself.
  // Activating the card therefore shows only the plate, name, count and any picture; the rest has
  // to be switched on separately, as does the New! tag.
  card->lightImage->gameObject->SetActive(false);
  card->rarityImage->gameObject->SetActive(false);
  card->rarityText->gameObject->SetActive(false);
  o->SetActive(false);
  return card;
}

}  // namespace

// Builds the box screen in drawing order, back to front: backdrop, glow and box, the single card
// with its picture and back, the result grid, and the flash. Changing the order of creation
// changes what covers what.
BoxOpenPanel* BuildBoxOpenPanel(ww::Scene& s) {
  const std::string cls = "BoxOpenPanel";
  ww::GameObject* o = panelui::MakePanelObject(s, cls);
  panelui::Backdrop(s, o, "", /*centred=*/true, {0.1f, 0.06f, 0.16f, 0.93f});
  auto* p = o->AddComponent<BoxOpenPanel>();
  p->titleText = Label(s, "titleText", o, {0, -700}, {960, 110}, 72, {1, 0.93f, 0.55f, 1});

  p->lightImage = Picture(s, "lightImage", o, Sprite("box_open_glow"), {0, -110}, {860, 860});
  p->boxBtn = panelui::PictureButton(s, o, cls, "boxBtn", Sprite("box_0"), {0, -110}, {500, 500});

  p->itemResult = MakeCard(s, "itemResult", o, {0, -110}, 1.9f, false, 1060);
  p->itemImage = Picture(s, "itemImage", o, Sprite("cat_0"), {0, -170}, {340, 340});
  p->itemImage->gameObject->SetActive(false);
  // Has the size of the single card, 240 by 320 times 1.9, and is created after the card and its
  // picture so that it can cover both. A change to the card's factor needs the same change here.
  p->itemMaskObj = Picture(s, "itemMaskObj", o, Sprite("card_back"), {0, -110}, {456, 608});
  p->itemMaskObj->gameObject->SetActive(false);

  p->nextBtn = panelui::WideButton(s, o, cls, "nextBtn", {0, 640}, &p->okText, panelui::kGreenButton, {420, 147});
  p->nextBtn->gameObject->SetActive(false);

  auto* view = s.CreateObject("resultView", o);
  p->resultView = view;
  for (int i = 0; i < 9; ++i) {
    // Three columns 310 apart and three rows 420 apart. The row relies on integer division: i = 5
    // gives column 2 and row 1, so x = 310 and y = -20.
    float x = float(i % 3 - 1) * 310, y = -440 + float(i / 3) * 420;
    p->resultList.push_back(MakeCard(s, "result" + std::to_string(i), view, {x, y}, 0.95f, true, 360));
  }
  // This button and the close button are children of the result view, so they appear and disappear
  // together with the nine cards.
  p->endBtn = panelui::WideButton(s, view, cls, "endBtn", {0, 700}, &p->okText2, panelui::kGreenButton, {420, 147});
  p->xBtn = panelui::CloseButton(s, view, cls, {440, -700});
  view->SetActive(false);

  // Created last and as large as the canvas, so the flash covers the whole screen, results
  // included.
  p->flashImage = Picture(s, "flashImage", o, "", {0, 0}, {ww::kCanvasWidth, ww::kCanvasHeight});
  p->flashImage->gameObject->SetActive(false);

  for (int b = 0; b <= 5; ++b) p->boxSprites.push_back(Sprite("box_" + std::to_string(b)));
  p->lightSprites.assign(4, Sprite("box_open_glow"));
  // The index is the card id, so the cards must come first and in order. An empty entry and the
  // diamond follow; DayShop reads the diamond by the fixed index 31, so adding or removing entries
  // before it would change the shop's picture.
  for (int id = 0; id < kCardCount; ++id) p->itemSprites.push_back(CardSprite(id));
  p->itemSprites.push_back("");
  p->itemSprites.push_back(kDiamondSprite);
  p->itemlightSprites.assign(4, Sprite("card_glow"));
  // One pool of cat cards per rarity, filled once when the panel is built.
  p->normalCats = CatPool(Rarity::Normal);
  p->rareCats = CatPool(Rarity::Rare);
  p->epicCats = CatPool(Rarity::Epic);
  p->legendCats = CatPool(Rarity::Legend);
  return p;
}

// ------------------------------------------------------------------ dialogs

NewCatPanel* BuildNewCatPanel(ww::Scene& s) {
  panelui::Dialog<NewCatPanel> d(s, {860, 1100}, 700);
  NewCatPanel* p = d.panel;
  ww::GameObject* o = d.object();
  p->titleText = d.title();
  // Created before the frame and the cat, so the glow lies behind them.
  Picture(s, "glow", o, Sprite("box_open_glow"), {0, -170}, {640, 640})->color = {1, 1, 1, 0.7f};
  p->outlineImage = Picture(s, "outlineImage", o, Sprite("card_frame_0"), {0, -170}, {390, 520});
  p->catImage = Picture(s, "catImage", o, Sprite("cat_4"), {0, -190}, {330, 330});
  p->elementImage = Picture(s, "elementImage", o, Sprite("bullet_2"), {150, -380}, {90, 90});
  p->nameText = InkLabel(s, "nameText", o, {0, 150}, {760, 80}, 60);
  p->rarityText = Label(s, "rarityText", o, {0, 220}, {400, 50}, 38);
  p->descText = InkLabel(s, "descText", o, {0, 330}, {760, 150}, 34);
  p->okBtn = panelui::WideButton(s, o, d.name, "okBtn", {0, 470}, &p->okText);
  // Indexed by card id, cats only.
  for (int id = 0; id < kCatCardCount; ++id) p->catSprites.push_back(CardSprite(id));
  // The files are numbered from 1 but the list from 0: index 0 holds bullet_1 and index 5 holds
  // bullet_6.
  for (int e = 1; e <= 6; ++e) p->elementSprites.push_back(Sprite("bullet_" + std::to_string(e)));
  p->outlineSprites.assign(6, Sprite("card_frame_0"));
  for (int r = 0; r < 4; ++r) p->raritySprites.push_back(Sprite("card_frame_" + std::to_string(r)));
  return p;
}

// Builds the advert counter as a child of the given parent, not as a dialog of its own. Its plate
// is 190 high and centred on y 300, so it starts at 205, the edge the gift dialog's layout has to
// stay above.
ADRewardPanel* BuildRewardCounter(ww::Scene& s, ww::GameObject* parent) {
  const std::string cls = "ADRewardPanel";
  auto* o = s.CreateObject(cls, parent);
  o->transform.SetLocalPosition({0, 300, 0});
  Plate(s, "plate", o, {0.98f, 0.85f, 0.6f, 1}, {0, 0}, {720, 190}, 30);
  auto* p = o->AddComponent<ADRewardPanel>();
  p->titleText = InkLabel(s, "titleText", o, {-170, -50}, {360, 56}, 38);
  Picture(s, "gaugeBack", o, Sprite("gauge_back"), {-150, 30}, {380, 56});
  // Slightly smaller than the gauge's back, 372 by 46 inside 380 by 56, so a rim stays visible.
  // The horizontal fill starts at 0, an empty gauge.
  p->fillImage = Picture(s, "fillImage", o, Sprite("gauge_fill"), {-150, 30}, {372, 46});
  p->fillImage->fillMethod = ww::FillMethod::Horizontal;
  p->fillImage->fillAmount = 0;
  p->cntText = Label(s, "cntText", o, {-150, 28}, {200, 46}, 34);
  p->getBtn = panelui::WideButton(s, o, cls, "getBtn", {210, 0}, &p->getText, panelui::kBlueButton, {260, 100});
  Picture(s, "dia", p->getBtn->gameObject, Sprite("icon_diamond"), {-120, -40}, {64, 64});
  // While fewer than five adverts are counted the button is covered and takes no taps.
  p->btnMaskImage = Plate(s, "btnMaskImage", o, {0.35f, 0.3f, 0.3f, 0.7f}, {210, 0}, {264, 104}, 36);
  // The cover is created after the button and is 4 units larger each way, so it lies on top and
  // catches taps across the button's whole area.
  p->btnMaskImage->raycastTarget = true;
  return p;
}

ADGiftPanel* BuildADGiftPanel(ww::Scene& s) {
  panelui::Dialog<ADGiftPanel> d(s, {860, 1000}, 700);
  ADGiftPanel* p = d.panel;
  ww::GameObject* o = d.object();
  p->titleText = d.title();
  // Top to bottom: the prize, its amount, the video button, then the advert counter plate
  // (which starts at y 205), each clear of the next.
  Picture(s, "glow", o, Sprite("box_open_glow"), {0, -235}, {470, 470})->color = {1, 1, 1, 0.8f};
  p->itemImage = Picture(s, "itemImage", o, Sprite("icon_star"), {0, -240}, {360, 360});
  p->cntText = InkLabel(s, "cntText", o, {0, -25}, {500, 90}, 72);
  // The boss retry has no amount: what its video gives takes the amount's place.
  p->descText = InkLabel(s, "descText", o, {0, -30}, {700, 120}, 40);
  // The description shares the amount's place, so only one of the two should show; the amount is
  // the one visible at first.
  p->descText->gameObject->SetActive(false);
  ww::Text* watch = nullptr;
  // Centred on y 105 with a height of 140, the button runs from 35 to 175 and leaves 30 free above
  // the counter plate.
  p->okBtn = panelui::WideButton(s, o, d.name, "okBtn", {0, 105}, &watch, panelui::kGreenButton, {420, 140});
  if (auto* w = TextManager::Instance) w->SetString(watch, w->GetOther(10));
  // The order is the index: star, diamond twice, gift box, then the boss fight button.
  p->itemSprites = {Sprite("icon_star"), Sprite("icon_diamond"), Sprite("icon_diamond"), Sprite("gift"),
                    Sprite("boss_fight_btn")};
  p->rewardPanel = BuildRewardCounter(s, o);
  return p;
}

ReconnectionPanel* BuildReconnectionPanel(ww::Scene& s) {
  panelui::Dialog<ReconnectionPanel> d(s, {820, 900}, 680);
  ReconnectionPanel* p = d.panel;
  ww::GameObject* o = d.object();
  p->titleText = d.title();
  Picture(s, "cat", o, Sprite("cat_0"), {-230, -180}, {200, 200});
  p->itemImage = Picture(s, "itemImage", o, Sprite("icon_diamond"), {60, -170}, {260, 260});
  // The same object as the prize picture, so this position follows the picture if it is moved.
  p->itemPos = p->itemImage->gameObject;
  p->cntText = InkLabel(s, "cntText", o, {0, 40}, {500, 100}, 80);
  p->getBtn = panelui::WideButton(s, o, d.name, "getBtn", {-180, 260}, &p->okText, panelui::kGreenButton, {330, 130});
  ww::Text* twice = nullptr;
  // Mirrors the plain button at x -180. Both are 330 wide, so their inner edges lie at -15 and 15
  // with a gap of 30.
  p->adBtn = panelui::WideButton(s, o, d.name, "adBtn", {180, 260}, &twice, panelui::kBlueButton, {330, 130});
  if (twice && TextManager::Instance) TextManager::Instance->SetString(twice, "X2");
  p->itemSprites = {Sprite("icon_star"), Sprite("icon_diamond"), Sprite("icon_diamond")};
  return p;
}

// ------------------------------------------------------------------ UFO

namespace {

UFO* BuildUFO(ww::Scene& s, ADGiftPanel* panel) {
  ww::GameObject* canvas = panelui::Canvas(s, "ufoCanvas", 300);
  auto* root = s.CreateObject("UFO", canvas);
  // Switched off before the UFO component is added, and still off while its fields are filled in
  // below.
  root->SetActive(false);
  auto* ufo = root->AddComponent<UFO>();
  // The flight runs level at y 470 from left to right. The ship is 280 wide, so at x -220 its
  // right edge is at -80 and it starts outside the screen. The gift goes from y 540 down to 900.
  ufo->startPos = {-220, 470, 0};
  ufo->midPos = {540, 470, 0};
  ufo->endPos = {1320, 470, 0};
  ufo->giftDropPos = {540, 540, 0};
  ufo->dropPos = {540, 900, 0};
  // The beam is 440 high around y 700, so it spans 480 to 920 and covers the gift's whole drop.
  ufo->rainbowImage = Plate(s, "rainbowImage", root, {1, 0.95f, 0.6f, 0.45f}, {540, 700}, {150, 440}, 40);
  ufo->sunShineImage = Picture(s, "sunShineImage", root, Sprite("box_open_glow"), {540, 540}, {300, 300});
  ufo->giftBtn = panelui::PictureButton(s, root, "UFO", "giftBtn", Sprite("gift"), {540, 540}, {150, 150});
  ufo->giftBtn->onClick = [ufo] { ufo->GiftBtnClick(); };
  ufo->ship = Picture(s, "ship", root, Sprite("ufo"), {-220, 470}, {280, 175})->gameObject;
  ufo->adGiftPanel = panel;
  // The launcher has an object of its own outside the UFO's root, so it stays active while the
  // root is off.
  s.CreateObject("UFOLauncher")->AddComponent<UFOLauncher>()->ufo = ufo;
  return ufo;
}

}  // namespace

void BuildEconomyObjects(ww::Scene& s, GameManager& gm) {
  BuildFlights(s, gm);
  BuildMenu(s, gm);
  // The screens are built by then (ui/ScreenList.cpp); the UFO drops the gift panel's gift.
  if (gm.adGiftPanel) {
    // The counter belongs to the gift panel; GameManager gets a direct pointer to the same object.
    // Without a gift panel neither this pointer nor the UFO is set.
    gm.adRewardPanel = gm.adGiftPanel->rewardPanel;
    gm.ufo = BuildUFO(s, gm.adGiftPanel);
    // The UFO and the panel point at each other, so the panel's side can be linked only once the
    // UFO exists.
    gm.adGiftPanel->ufo = gm.ufo;
  }
}

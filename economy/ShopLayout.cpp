// The shop's layout: the counters, title and close button on top, the event shop's button,
// the four tabs' contents, and the tab bar along the bottom edge.
#include "core/Cards.h"
#include "core/GameConfig.h"
#include "core/TextManager.h"
#include "economy/BuyPanel.h"
#include "economy/CardLook.h"
#include "economy/DayShop.h"
#include "economy/ScreenParts.h"
#include "economy/ShopOffers.h"
#include "economy/ShopPanel.h"
#include "economy/StoreProducts.h"
#include "platform/Scene.h"
#include "ui/PanelLayout.h"

using panelui::InkLabel;
using panelui::Label;
using panelui::Picture;
using panelui::Plate;

namespace {

// The class part of the names given to this screen's buttons, as in "ShopPanel.xBtn". The screen's
// root object is named with it too.
const std::string kCls = "ShopPanel";

// Canvas coordinates (from the top-left corner) to the shop object's, which sits at the
// screen centre.
ww::Vec2 P(float x, float y) { return {x - ww::kCanvasWidth / 2, y - ww::kCanvasHeight / 2}; }
std::string Sprite(const std::string& name) { return "sprites/" + name + ".svg"; }

const ww::Color kPriceInk{1, 1, 1, 1};

// The pill at the bottom of an offer: a price icon and the price.
struct PriceRow {
  // The whole pill, which offers keep as priceObj so that icon and price can be hidden together.
  ww::GameObject* pill = nullptr;
  ww::Image* icon = nullptr;
  ww::Text* text = nullptr;
};
PriceRow MakePriceRow(ww::Scene& s, ww::GameObject* parent, ww::Vec2 at, ww::Vec2 size, const std::string& icon) {
  PriceRow r;
  r.pill = Picture(s, "price", parent, Sprite("shop_price"), at, size)->gameObject;
  // The icon's size follows the pill's height, and the text takes the width that is left. For a
  // pill of 260 by 90 the icon is about 70 wide and centred at -77, while the text is centred near
  // 25 and about 148 wide.
  float iconSize = size.y * 0.78f;
  r.icon = Picture(s, "priceIcon", r.pill, icon, {-size.x / 2 + iconSize * 0.75f, -3}, {iconSize, iconSize});
  r.text = Label(s, "priceText", r.pill, {iconSize * 0.35f, -4}, {size.x - iconSize * 1.6f, size.y * 0.7f},
                 size.y * 0.55f, kPriceInk);
  return r;
}

// "Popular" or "Best Value" on a ribbon across an offer's top-right corner.
void MakeBadge(ww::Scene& s, ww::GameObject* parent, const std::string& kind, ww::Vec2 at) {
  // An offer without a badge kind gets no ribbon. Any kind other than "best" falls through to the
  // "popular" picture and word.
  if (kind.empty()) return;
  auto* ribbon = Picture(s, "badge", parent, Sprite(kind == "best" ? "shop_badge_best" : "shop_badge"), at, {230, 84});
  ww::Text* t = Label(s, "label", ribbon->gameObject, {0, -4}, {200, 56}, 34);
  if (auto* tm = TextManager::Instance) tm->SetString(t, tm->GetShop(kind == "best" ? 22 : 23));
}

// A sold offer: dimmed under a "Sold Out" stamp.
ww::GameObject* MakeSoldMark(ww::Scene& s, ww::GameObject* parent, ww::Vec2 size, float radius) {
  // The cover has the offer's own size and must be made after the offer's other parts to lie over
  // them. The stamp is scaled from the width alone: a card 300 wide gets a stamp of 270 by 126.
  auto* cover = Plate(s, "lockImage", parent, {0.16f, 0.1f, 0.14f, 0.62f}, {0, 0}, size, radius);
  auto* stamp = Picture(s, "stamp", cover->gameObject, Sprite("shop_sold"), {0, 0}, {size.x * 0.9f, size.x * 0.42f});
  ww::Text* t = Label(s, "label", stamp->gameObject, {0, -4}, {size.x * 0.74f, size.x * 0.2f}, 46);
  if (auto* tm = TextManager::Instance) tm->SetString(t, tm->GetShop(16));
  cover->gameObject->SetActive(false);
  return cover->gameObject;
}

ww::GameObject* MakeNewTag(ww::Scene& s, ww::GameObject* parent, ww::Vec2 at) {
  ww::Text* t = screenparts::Badge(s, parent, at);
  if (auto* tm = TextManager::Instance) tm->SetString(t, tm->GetShop(24));
  // Returns the tag, not the label that Badge gives, because the tag is the object Badge switched
  // off. Activating the label alone would show nothing.
  return t->gameObject->parent();
}

// A picture that takes taps, named as the driver taps it (a keyed or listed name).
ww::Button* TapPicture(ww::Scene& s, ww::GameObject* parent, const std::string& name, const std::string& sprite,
                       ww::Vec2 at, ww::Vec2 size) {
  auto* img = Picture(s, name, parent, sprite, at, size);
  // The button sits on the picture's own object, so the picture itself has to accept the taps.
  img->raycastTarget = true;
  return img->gameObject->AddComponent<ww::Button>();
}

BuyPanel* OfferButton(ww::Scene& s, ww::GameObject* parent, const std::string& name, const std::string& plate,
                      ww::Vec2 at, ww::Vec2 size) {
  // Button, plate picture and BuyPanel share one object. That is why the builders below can take
  // the plate back from the BuyPanel's object.
  ww::Button* button = TapPicture(s, parent, name, plate, at, size);
  auto* b = button->gameObject->AddComponent<BuyPanel>();
  b->buyBtn = button;
  return b;
}

void Configure(BuyPanel* b, const ShopOffer& o) {
  b->itemID = o.itemID;
  b->cnt = o.cnt;
  b->price = o.price;
  b->priceType = o.priceType;
  // A dayid of 0 or more marks a daily offer, and a negative one marks a fixed offer. The daily
  // tab's own offers do not pass through here; BuildDailyTab sets their fields directly.
  b->isDay = o.dayid >= 0;
  b->dayid = o.dayid;
}

// ------------------------------------------------------------------ tab 0: the daily shop

ww::GameObject* BuildDailyTab(ww::Scene& s, ww::GameObject* holder, ShopPanel* p) {
  // Slot 0 is the gift and slots 1 to 3 are the card offers. DayShop's lists buyPanels,
  // cardNameTexts, plateImages and lockImages run in parallel by that slot, so every offer must
  // add one entry to each of them.
  ww::GameObject* tab = s.CreateObject("dayShop", holder);
  auto* day = tab->AddComponent<DayShop>();
  p->dayShop = day;
  for (int r = 0; r < kRarityCount; ++r) day->plateSprites.push_back(Sprite("card_plate_" + std::to_string(r)));

  // The gift: a wide card, tapped to take it, with its video button for twice as much.
  BuyPanel* gift = OfferButton(s, tab, panelui::ItemName("DayShop", "buyPanels", 0), Sprite("shop_offer_wide"),
                               P(540, 610), {980, 320});
  ww::GameObject* g = gift->gameObject;
  Picture(s, "glow", g, Sprite("box_open_glow"), {-330, 0}, {330, 330})->color = {1, 1, 1, 0.8f};
  gift->itemImage = Picture(s, "itemImage", g, Sprite("icon_diamond"), {-330, 0}, {210, 210});
  ww::Text* giftName = InkLabel(s, "nameText", g, {20, -70}, {420, 66}, 50);
  // The large gold text is the gift's amount although it is kept as itemNameText; the gift's name
  // goes into cardNameTexts instead.
  gift->itemNameText = Label(s, "cntText", g, {20, 10}, {420, 90}, 78, panelui::kGold);
  ww::Text* adLabel = nullptr;
  gift->adBtn = panelui::WideButton(s, g, panelui::ItemName("DayShop", "buyPanels", 0), "adBtn", {330, 60}, &adLabel,
                                    panelui::kBlueButton, {270, 120});
  Picture(s, "video", gift->adBtn->gameObject, Sprite("icon_video"), {-90, -4}, {60, 60});
  // The video icon ends at x -60. A label 170 wide around 25 starts right there and ends at 110,
  // inside the button's half width of 135.
  adLabel->gameObject->transform.SetLocalPositionX(25);
  adLabel->size.x = 170;
  if (auto* tm = TextManager::Instance) tm->SetString(adLabel, tm->GetShop(18));
  ww::Text* takeHint = Label(s, "takeText", g, {330, -70}, {270, 56}, 38, panelui::kGold);
  if (auto* tm = TextManager::Instance) tm->SetString(takeHint, tm->GetShop(20));
  takeHint->gameObject->SetActive(false);
  gift->isDay = true;
  gift->dayid = 0;
  day->buyPanels.push_back(gift);
  day->cardNameTexts.push_back(giftName);
  // The gift has no plate to recolour by rarity, but the null entry is needed to keep slots 1 to 3
  // lined up. Code that walks this list must expect null at 0.
  day->plateImages.push_back(nullptr);
  day->lockImages.push_back(MakeSoldMark(s, g, {980, 320}, 40));

  // Three drawn offers of card copies.
  for (int i = 1; i <= 3; ++i) {
    // The cards are centred at 190, 540 and 890, and with a width of 300 they stand 50 apart.
    float x = 190 + float(i - 1) * 350;
    BuyPanel* b = OfferButton(s, tab, panelui::ItemName("DayShop", "buyPanels", i), Sprite("card_plate_0"), P(x, 1000),
                              {300, 400});
    ww::GameObject* o = b->gameObject;
    b->itemImage = Picture(s, "itemImage", o, CardSprite(0), {0, -40}, {250, 250});
    b->itemNameText = Label(s, "cntText", o, {0, 150}, {260, 62}, 50);
    ww::Text* name = InkLabel(s, "nameText", o, {0, 238}, {320, 56}, 40);
    PriceRow price = MakePriceRow(s, o, {0, 320}, {260, 90}, Sprite("icon_diamond"));
    b->itemPriceText = price.text;
    b->priceObj = price.pill;
    b->isDay = true;
    b->dayid = i;
    b->priceType = 0;
    day->buyPanels.push_back(b);
    day->cardNameTexts.push_back(name);
    // The plate is the tapped picture itself, made by TapPicture on this same object.
    day->plateImages.push_back(o->GetComponent<ww::Image>());
    day->lockImages.push_back(MakeSoldMark(s, o, {300, 400}, 24));
  }
  day->boxOpenPanel = nullptr;  // linked once every screen is built
  return tab;
}

// The reroll button under the daily offers: a video for a new draw, then five minutes' wait.
void BuildRerollButton(ww::Scene& s, ww::GameObject* o, ShopPanel* p) {
  // Needs p->dayShop, so BuildDailyTab has to run first. The button hangs from the screen's object
  // and not from the daily tab, so hiding the tab does not hide it.
  ww::Text* label = nullptr;
  p->dayShopResetBtn =
      panelui::WideButton(s, o, kCls, "dayShopResetBtn", P(540, 1480), &label, panelui::kBlueButton, {600, 150});
  ww::GameObject* btn = p->dayShopResetBtn->gameObject;
  Picture(s, "video", btn, Sprite("icon_video"), {-210, -6}, {84, 84});
  Picture(s, "reroll", btn, Sprite("shop_reroll"), {210, -6}, {80, 80});
  // The label spans -165 to 165, which fits between the video icon ending at -168 and the reroll
  // icon starting at 170.
  label->size.x = 330;
  // The button's own label doubles as the countdown, and ShopPanel and DayShop hold the same text
  // object. What one writes there replaces what the other wrote.
  p->timerText = label;
  p->dayShop->timerText = label;
  auto* mask = Plate(s, "maskObj", btn, {0.2f, 0.16f, 0.22f, 0.55f}, {0, 0}, {600, 150}, 60);
  p->dayShop->maskObj = mask->gameObject;
  // The timer reads over the cover.
  label->gameObject->SetAsLastSibling();
  p->dayShop->newObj = MakeNewTag(s, btn, {250, -70});
}

// ------------------------------------------------------------------ tab 1: the boxes

// Where a fixed offer's price row and badge sit on its plate.
struct OfferCorners {
  // Offsets from the plate's centre. The price position and the badge position are centres too,
  // with negative y towards the top.
  ww::Vec2 priceAt, priceSize, badgeAt;
};

// A fixed offer's price row and badge, and its place in the shop's lists.
PriceRow ListFixedOffer(ww::Scene& s, ShopPanel* p, BuyPanel* b, const ShopOffer& offer, const OfferCorners& at,
                        const std::string& priceIcon) {
  // b->itemNameText must be set before this call, because the pointer is copied into the list
  // below. The lists fixedOffers, itemNameTexts and itemNameEntries grow together, so one index
  // finds an offer, its label and the number of its word.
  ww::GameObject* o = b->gameObject;
  PriceRow price = MakePriceRow(s, o, at.priceAt, at.priceSize, priceIcon);
  b->itemPriceText = price.text;
  b->priceObj = price.pill;
  price.text->text = std::to_string(offer.price);
  MakeBadge(s, o, offer.badge, at.badgeAt);
  p->fixedOffers.push_back(b);
  p->itemNameTexts.push_back(b->itemNameText);
  p->itemNameEntries.push_back(offer.nameEntry);
  return price;
}

void BuildBoxOffer(ww::Scene& s, ww::GameObject* tab, ShopPanel* p, const ShopOffer& offer, ww::Vec2 at) {
  const ww::Vec2 size{470, 580};
  BuyPanel* b = OfferButton(s, tab, panelui::KeyName("BuyPanel", offer.key), Sprite("shop_offer"), at, size);
  ww::GameObject* o = b->gameObject;
  // Copies what is sold and for how much into the BuyPanel, which holds the offer from here on.
  Configure(b, offer);
  ww::Image* glow = Picture(s, "glow", o, Sprite("box_open_glow"), {0, -80}, {420, 420});
  glow->color = {1, 1, 1, 0.75f};
  b->itemImage = Picture(s, "itemImage", o, offer.sprite, {0, -85}, {300, 300});
  b->itemNameText = InkLabel(s, "nameText", o, {0, 112}, {420, 62}, 46);
  // The item id decides how the offer is built: "free" gets the video icon on its price row and
  // the waiting parts below, while other boxes show a diamond price and stop at the return.
  bool free = offer.itemID == "free";
  PriceRow price = ListFixedOffer(s, p, b, offer, {{0, 210}, {320, 100}, {130, -262}},
                                  free ? Sprite("icon_video") : Sprite("icon_diamond"));
  // The legend box's glow is kept as light2 and the free box's as light1; the glows of other boxes
  // are not kept.
  if (offer.itemID == "legend") p->light2 = glow;
  if (!free) return;
  // The free box: a video every ten minutes, and the time left while it waits.
  p->freeBoxPanel = b;
  p->light1 = glow;
  p->freeText = price.text;
  // The mask covers the whole plate, price row included. The timer is made after it and at the
  // price row's position, so the remaining time reads on top of the cover where the price was.
  auto* mask = Plate(s, "freeBoxMask", o, {0.16f, 0.1f, 0.14f, 0.6f}, {0, 0}, size, 30);
  p->freeBoxMask = mask->gameObject;
  p->freeboxTimerText = Label(s, "freeboxTimerText", o, {0, 210}, {320, 80}, 60);
  // Made after the mask as well, so the tag is not dimmed by it.
  p->boxNewObj = MakeNewTag(s, o, {-170, -250});
}

// ------------------------------------------------------------------ tab 2: stars for diamonds

void BuildStarOffer(ww::Scene& s, ww::GameObject* tab, ShopPanel* p, const ShopOffer& offer, ww::Vec2 at) {
  BuyPanel* b = OfferButton(s, tab, panelui::KeyName("BuyPanel", offer.key), Sprite("shop_offer_wide"), at, {980, 340});
  ww::GameObject* o = b->gameObject;
  Configure(b, offer);
  Picture(s, "glow", o, Sprite("box_open_glow"), {-320, 0}, {340, 340})->color = {1, 1, 1, 0.7f};
  b->itemImage = Picture(s, "itemImage", o, offer.sprite, {-320, 0}, {270, 270});
  b->itemNameText = InkLabel(s, "nameText", o, {20, -70}, {400, 60}, 44);
  ww::Text* amount = Label(s, "cntText", o, {20, 20}, {400, 96}, 80, panelui::kGold);
  // The amount is fixed when the shop is built, so 500 stars would read X500. The label is not
  // stored anywhere for a later update.
  amount->text = "X" + std::to_string(offer.cnt);
  // The name label is already set above, as ListFixedOffer requires.
  ListFixedOffer(s, p, b, offer, {{320, 40}, {280, 100}, {360, -130}}, Sprite("icon_diamond"));
}

// ------------------------------------------------------------------ tab 3: diamonds for money

void BuildDiamondOffers(ww::Scene& s, ww::GameObject* tab, ShopPanel* p) {
  // i is at once the index into kStoreProducts, rubyPriceTexts and iapButtons, so buttons and
  // prices must be pushed in table order.
  for (int i = 0; i < kDiamondProducts; ++i) {
    const StoreProductInfo& product = kStoreProducts[size_t(i)];
    // Two columns, with a new row every second product. Product 3 lands in the right column of the
    // second row, at 790, 1070.
    ww::Vec2 at = P(i % 2 == 0 ? 290 : 790, 650 + float(i / 2) * 420);
    ww::Button* b =
        TapPicture(s, tab, panelui::KeyName("IAPManager", product.id), Sprite("shop_offer_small"), at, {470, 390});
    ww::GameObject* o = b->gameObject;
    Picture(s, "glow", o, Sprite("box_open_glow"), {-110, -30}, {300, 300})->color = {1, 1, 1, 0.6f};
    Picture(s, "itemImage", o, product.icon, {-110, -30}, {220, 220});
    ww::Text* amount = Label(s, "cntText", o, {105, -70}, {230, 80}, 64, panelui::kGold);
    amount->text = std::to_string(product.diamonds);
    Picture(s, "diaIcon", o, Sprite("icon_diamond"), {105, 10}, {70, 70});
    ww::Text* name = InkLabel(s, "nameText", o, {0, 100}, {420, 50}, 36);
    if (auto* tm = TextManager::Instance) tm->SetString(name, StoreProductName(product));
    // A store price has no icon here, so the icon is hidden and the text moved to the middle. The
    // text is also widened from about 195 to 260, since the icon's share of the pill is free.
    PriceRow price = MakePriceRow(s, o, {0, 160}, {300, 84}, "");
    price.icon->gameObject->SetActive(false);
    price.text->gameObject->transform.SetLocalPositionX(0);
    price.text->size.x = 260;
    p->rubyPriceTexts.push_back(price.text);
    p->iapButtons.push_back(b);
    // The third product is marked popular and the last one best value. With exactly three products
    // both ribbons would land on the same offer.
    if (i == 2) MakeBadge(s, o, "popular", {120, -165});
    if (i == kDiamondProducts - 1) MakeBadge(s, o, "best", {120, -165});
  }
}

// ------------------------------------------------------------------ the frame around the tabs

void BuildTabBar(ww::Scene& s, ww::GameObject* o, ShopPanel* p) {
  Picture(s, "tabBar", o, Sprite("shop_tabbar"), P(540, 1815), {1080, 230});
  // The icons follow the tab order: daily, boxes, stars, diamonds. A new tab needs an entry here,
  // because a missing one would be a null pointer and Sprite could not build a string from it.
  const char* icons[ShopPanel::kTabCount] = {"shop_icon_daily", "box_1", "icon_star", "icon_diamond"};
  for (int i = 0; i < ShopPanel::kTabCount; ++i) {
    ww::Button* b =
        panelui::ListButton(s, o, kCls, "btns", i, Sprite("shop_tab"), P(135 + float(i) * 270, 1800), {250, 196});
    Picture(s, "icon", b->gameObject, Sprite(icons[i]), {0, -26}, {112, 112});
    p->tabTexts.push_back(Label(s, "label", b->gameObject, {0, 58}, {230, 52}, 36));
    // This list holds the buttons' pictures, not the Button components.
    p->btns.push_back(b->gameObject->GetComponent<ww::Image>());
  }
}

void BuildEventButton(ww::Scene& s, ww::GameObject* o, ShopPanel* p) {
  // The glow is made before the button to lie behind it. It is a sibling and not a child, which is
  // why CheckEventShop switches the two on and off separately.
  p->light3 = Picture(s, "light3", o, Sprite("box_open_glow"), P(100, 310), {250, 250});
  ww::Button* b = panelui::PictureButton(s, o, kCls, "eventshopObj", Sprite("shop_event_btn"), P(100, 305), {150, 150});
  p->eventshopObj = b->gameObject;
  p->eventShopText = Label(s, "eventShopText", b->gameObject, {0, 82}, {200, 44}, 30, panelui::kGold);
}

}  // namespace

ShopPanel* BuildShopPanel(ww::Scene& s) {
  // The title and close button are centred 300 below the top of the canvas.
  screenparts::ScreenTop top = screenparts::MakeScreenTop(s, kCls, 300);
  ww::GameObject* o = top.object;
  auto* p = o->AddComponent<ShopPanel>();
  // The star and diamond counters at the top become the shop's own money texts.
  p->tearText = top.counters.stars;
  p->opalText = top.counters.diamonds;
  // The shop sells stars and diamonds; level-up points are earned, not bought.
  if (top.counters.points && top.counters.points->gameObject->parent())
    top.counters.points->gameObject->parent()->SetActive(false);
  // The counters double as shortcuts: tapping stars or diamonds opens the tab that sells them.
  top.counters.starBtn->onClick = [p] {
    p->PlaySound();
    p->ShopOpen(ShopPanel::kStarTab);
  };
  top.counters.diaBtn->onClick = [p] {
    p->PlaySound();
    p->ShopOpen(ShopPanel::kDiamondTab);
  };
  p->titleText = top.title;
  p->xBtn = top.xBtn;
  BuildEventButton(s, o, p);

  p->contentTrans = s.CreateObject("contentTrans", o);
  // The position in shopList is the tab number, so the daily tab has to be pushed first, followed
  // by boxes, stars and diamonds in that order.
  p->shopList.push_back(BuildDailyTab(s, p->contentTrans, p));
  BuildRerollButton(s, o, p);

  ww::GameObject* boxes = s.CreateObject("boxes", p->contentTrans);
  ww::GameObject* stars = s.CreateObject("stars", p->contentTrans);
  ww::GameObject* diamonds = s.CreateObject("diamonds", p->contentTrans);
  p->shopList.push_back(boxes);
  p->shopList.push_back(stars);
  p->shopList.push_back(diamonds);
  // Boxes and stars are counted separately, so the two kinds may be mixed in the configuration
  // without leaving gaps in either layout.
  int boxCell = 0, starRow = 0;
  ww::Json config = GameConfig::Load().raw;
  for (const ShopOffer& offer : ReadShopOffers(ShopSection(config))) {
    if (offer.tab == ShopPanel::kBoxTab) {
      // Boxes fill two columns, 620 apart from row to row. The fourth box has boxCell 3 and lands
      // at 790, 1360.
      BuildBoxOffer(s, boxes, p, offer, P(boxCell % 2 == 0 ? 290 : 790, 740 + float(boxCell / 2) * 620));
      ++boxCell;
    } else if (offer.tab == ShopPanel::kStarTab) {
      // Star offers take one full-width row each; the third sits at y 1400. An offer for any other
      // tab is passed over by this loop.
      BuildStarOffer(s, stars, p, offer, P(540, 640 + float(starRow) * 380));
      ++starRow;
    }
  }
  ww::Text* info = nullptr;
  // Also a child of the screen and not of a tab, so it does not disappear together with a tab's
  // object.
  p->rewardInfoBtn =
      panelui::WideButton(s, o, kCls, "rewardInfoBtn", P(540, 1640), &info, panelui::kBlueButton, {440, 96});
  p->rewardinfoText = info;
  BuildDiamondOffers(s, diamonds, p);
  // Built after the tabs' contents so that the bar lies over whatever reaches down to the bottom
  // edge.
  BuildTabBar(s, o, p);
  return p;
}

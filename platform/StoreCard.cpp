/*
 * Shows a purchase sheet over the scene and reports how it ended. Open builds the widgets and
 * returns a card whose callbacks are still empty, for the caller to assign. The buttons and the
 * back key go through Buy or Cancel to End, which destroys the sheet and then calls the answer.
 * The ended_ flag lets only the first answer through.
 */
#include "platform/StoreCard.h"

#include "platform/OverlayKit.h"
#include "platform/Scene.h"

namespace ww {

namespace {

// A phone's store sheet is the system's look, not the game's: flat, white, plain type.
const Color kSheet{0.98f, 0.98f, 0.99f, 1};
const Color kInk{0.13f, 0.13f, 0.17f, 1};
const Color kQuiet{0.42f, 0.43f, 0.48f, 1};
const Color kBuy{0.05f, 0.52f, 0.33f, 1};
const Color kCancel{0.89f, 0.9f, 0.92f, 1};

}  // namespace

StoreCard* StoreCard::Open(Scene& scene, const StoreCardSetup& setup) {
  GameObject* root = scene.CreateObject("StoreCard");
  root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
  auto* card = root->AddComponent<StoreCard>();
  // Build reads setup_, so the copy has to come first.
  card->setup_ = setup;
  card->Build();
  return card;
}

// The sheet rises from the bottom edge over the dimmed game, its top corners rounded.
void StoreCard::Build() {
  Scene& s = scene();
  GameObject* root = gameObject;
  const FontRef& font = setup_.font;
  OverlayPicture(s, root, "Dim", {kCanvasWidth / 2, kCanvasHeight / 2}, {kCanvasWidth, kCanvasHeight}, "",
                 {0.02f, 0.02f, 0.05f, 0.62f}, 0);
  // Positions are centres: 860 high around y 1560 covers 1130 to 1990.
  OverlayPicture(s, root, "Sheet", {540, 1560}, {1080, 860}, "", kSheet, 56);
  OverlayPicture(s, root, "Grabber", {540, 1168}, {120, 12}, "", {0.78f, 0.79f, 0.82f, 1}, 6);
  OverlayLabel(s, root, "Heading", {540, 1240}, {960, 64}, font, 44, kInk, true, 0)->text = setup_.words.heading;
  OverlayPicture(s, root, "Rule", {540, 1300}, {960, 3}, "", {0.86f, 0.87f, 0.9f, 1}, 0);

  OverlayPicture(s, root, "IconPlate", {190, 1430}, {210, 210}, "", {0.93f, 0.94f, 0.97f, 1}, 36);
  if (!setup_.icon.empty()) OverlayPicture(s, root, "Icon", {190, 1430}, {180, 180}, setup_.icon, Color::Clear(), 0);
  // Centred at x 660 and 700 wide, the left-aligned text starts at 310, just clear of the icon
  // plate's edge at 295.
  Text* title = OverlayLabel(s, root, "Title", {660, 1385}, {700, 70}, font, 48, kInk, true, 0);
  title->align = TextAlign::Left;
  title->text = setup_.title;
  Text* price = OverlayLabel(s, root, "Price", {660, 1470}, {700, 70}, font, 54, kBuy, true, 0);
  price->align = TextAlign::Left;
  price->text = setup_.priceLabel;
  OverlayLabel(s, root, "Note", {540, 1590}, {960, 50}, font, 32, kQuiet, false, 0)->text = setup_.words.note;

  auto button = [&](const char* name, Vec2 at, Color color, Color ink, const std::string& words,
                    std::function<void()> press) {
    Image* b = OverlayPicture(s, root, name, at, {440, 124}, "", color, 62);
    b->gameObject->AddComponent<Button>()->onClick = std::move(press);
    OverlayLabel(s, b->gameObject, "Text", {0, 0}, {380, 70}, font, 46, ink, true, 0)->text = words;
  };
  // The callbacks are looked up at the press, so those assigned after Open still count.
  button("StoreCard.cancelBtn", {300, 1730}, kCancel, kInk, setup_.words.cancel, [this] { Cancel(); });
  button("StoreCard.buyBtn", {780, 1730}, kBuy, Color::White(), setup_.words.buy, [this] { Buy(); });
}

void StoreCard::Update() {
  if (!ended_ && scene().input.GetBackKeyDown()) Cancel();
}

void StoreCard::Buy() {
  if (!ended_) End(onBuy);
}

void StoreCard::Cancel() {
  if (!ended_) End(onCancel);
}

// The sheet goes first, so that whatever the answer starts finds the screen clear.
void StoreCard::End(std::function<void()> answer) {
  // Set before Destroy, or the destructor would report onGone as well. `answer` is a by-value
  // copy, so calling it does not depend on the card outliving Destroy.
  ended_ = true;
  scene().Destroy(gameObject);
  if (answer) answer();
}

StoreCard::~StoreCard() {
  // The card is already being destroyed here, so the handler must not hold on to it.
  if (!ended_ && onGone) onGone();
}

}  // namespace ww

#pragma once
// The background screen: the five scenes the board can stand in, each with its name, a
// lock while the player does not own it, a button to choose it and, on the lock, one to
// buy it. A full screen the back key hides (after the shop and the cat collection).
// Its object is "BGPanel"; its buttons "BGPanel.entries[<id>]" (choose),
// "BGPanel.buyBtns[<id>]" (buy) and "BGPanel.xBtn".
#include <string>
#include <vector>

#include "platform/Json.h"
#include "platform/Object.h"
#include "platform/UI.h"
#include "ui/Screen.h"

class BGBuyPanel;
class BGPanel;

// A background's price (assets/config/game.json, "backgrounds"). Only diamonds
// (priceType 1) are sold.
struct BGPrice {
  int id = 0;
  int price = 0;
  int priceType = 1;
};
constexpr int kBGCount = 5;
constexpr int kDiamondPrice = 1;
// One price per background id 0 to 4; a missing or malformed entry is logged and its
// background priced at 0 diamonds, so that it can still be owned.
std::vector<BGPrice> ReadBGPrices(const ww::Json& gameConfig);

class BGEntry : public ww::Behaviour {
 public:
  int id = 0;
  int price = 0;
  int priceType = kDiamondPrice;
  BGPanel* panel = nullptr;
  ww::Text* nameText = nullptr;
  ww::Text* btnText = nullptr;    // "Use" or "In Use"
  ww::Image* btnImage = nullptr;  // yellow, or blue for the chosen one
  ww::Text* priceText = nullptr;
  ww::GameObject* lockObj = nullptr;  // over the choose button while not owned
  ww::Button* btn = nullptr;          // choose
  ww::Button* buyBtn = nullptr;       // on the lock

  void OnEnable() override;  // the name in the player's language
  void Start() override;     // binds the two buttons
  void BtnClick();           // choose: stored and shown at once
  void BuyBtnClick();        // the buy panel for this background
};

class BGPanel : public Screen {
 public:
  BGPanel() { backKeyOrder = kBackgrounds; }

  std::vector<BGEntry*> entries;
  ww::GameObject* outline = nullptr;  // the marker under the chosen entry
  ww::Text* titleText = nullptr;
  ww::Text* diaText = nullptr;
  ww::Image* backImage = nullptr;  // one of the controller's background images (bgs)
  std::string yellowBtn, blueBtn;
  ww::Button* xBtn = nullptr;
  BGBuyPanel* buyPanel = nullptr;

  void Awake() override;
  void OnEnable() override;  // Refresh
  void OnDisable() override;
  void Refresh();    // title, diamonds, locks, the chosen one marked
  void SetChosen();  // the outline and the button words and pictures
  void SetLocks();
  void XBtnClick();

  static int Chosen();  // the stored setting "BG"

 protected:
  void DumpFields(ww::Json& out) const override;  // "owned", "chosen"
};

BGPanel* BuildBGPanel(ww::Scene& scene);

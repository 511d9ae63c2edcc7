#pragma once
// The shop, a full screen with four tabs along its bottom edge: the daily shop (0), boxes
// with the free box (1), stars for diamonds (2) and diamonds for real money (3). Above the
// tabs sit the star and diamond counters, the tab's title, the event shop's glowing button
// while a package is still on offer, and the close button. Play is frozen while it shows.
//
// Driver names: "ShopPanel.btns[0]".."[3]" (tabs), "ShopPanel.dayShopResetBtn",
// "ShopPanel.rewardInfoBtn", "ShopPanel.eventshopObj", "ShopPanel.xBtn"; the offers are
// "BuyPanel[<key>]" (boxes, stars), "DayShop.buyPanels[<n>]" and "IAPManager[<productId>]".
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/UI.h"
#include "ui/Screen.h"

class BuyOkPanel;
class BuyPanel;
class BoxRewardInfoPanel;
class EventShopPanel;
class DayShop;

class ShopPanel : public Screen {
 public:
  ShopPanel() { backKeyOrder = kShop; }
  static ShopPanel* Instance;

  enum Tab : int { kDailyTab = 0, kBoxTab = 1, kStarTab = 2, kDiamondTab = 3, kTabCount = 4 };

  ww::Text* tearText = nullptr;  // stars
  ww::Text* opalText = nullptr;  // diamonds
  ww::Text* titleText = nullptr;
  ww::Text* eventShopText = nullptr;
  ww::Text* timerText = nullptr;  // the daily reroll's
  ww::Text* freeText = nullptr;
  ww::Text* freeboxTimerText = nullptr;
  ww::Text* rewardinfoText = nullptr;
  std::vector<ww::Text*> itemNameTexts;   // the fixed offers' names, by offer
  std::vector<int> itemNameEntries;       // their "shopProduct" entries
  std::vector<ww::Text*> rubyPriceTexts;  // the diamond amounts' price labels
  std::vector<ww::Text*> tabTexts;        // under the tab buttons
  std::vector<ww::Image*> btns;           // tab buttons, "ShopPanel.btns[<tab>]"
  std::vector<ww::GameObject*> shopList;  // tab contents
  BuyOkPanel* buyOkPanel = nullptr;
  ww::GameObject* contentTrans = nullptr;  // holds the open tab's content
  ww::Button* dayShopResetBtn = nullptr;
  ww::GameObject* freeBoxMask = nullptr;
  ww::Button* rewardInfoBtn = nullptr;
  ww::Color disColor{0.6f, 0.56f, 0.6f, 1};  // unselected tab buttons
  int id = 0;                                // the open tab
  ww::GameObject* shopBtn = nullptr;
  ww::Image* light1 = nullptr;  // rotating glows: the free box's, the legend box's, the event button's
  ww::Image* light2 = nullptr;
  ww::Image* light3 = nullptr;
  ww::GameObject* eventshopObj = nullptr;  // the event shop's button, "ShopPanel.eventshopObj"
  ww::GameObject* boxNewObj = nullptr;     // the free box's new mark
  BoxRewardInfoPanel* boxRewardInfoPanel = nullptr;
  BuyPanel* freeBoxPanel = nullptr;  // "BuyPanel[free]"
  EventShopPanel* eventShopPanel = nullptr;
  float rot = 12;           // glow rotation step
  ww::TimeSpan timeSpan{};  // the free box's time left
  ww::Button* xBtn = nullptr;
  DayShop* dayShop = nullptr;
  std::vector<BuyPanel*> fixedOffers;   // the boxes and stars, as assets/config/game.json lists them
  std::vector<ww::Button*> iapButtons;  // "IAPManager[<productId>]"

  void Awake() override;
  void OnDestroy() override;  // a scene built again (the reset, a test's next game) must not reach the old shop
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  void ShopOpen(int id);
  void IncreaseMoney(int id);  // 1: the diamond counter counts up to the record's diamonds
  void SetText();
  void EventShopBtnClick();
  void RewardInfoPanelOpen();
  void BuyPanelClick();
  void PlaySound();
  void xBtnClick();

  // Plays "Button" and shows the shop on that tab (the menu, the counters, the warnings).
  static void OpenTab(int tab);

  // The free box's time left as its label shows it: the running second is not counted, so
  // the last second reads 00:00 while the box is still locked.
  static std::string CountdownText(ww::TimeSpan left);

 protected:
  void DumpFields(ww::Json& out) const override;

 private:
  void SpinGlows(bool on);
};

ShopPanel* BuildShopPanel(ww::Scene& scene);

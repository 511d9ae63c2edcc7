#pragma once
// One offer of the shop: a box, stars or card copies for diamonds through the
// confirmation panel, the free box for a video, or a daily-shop entry. Its object is the
// button the player taps ("BuyPanel[gold]", "DayShop.buyPanels[2]"); the daily gift also
// has a video button ("DayShop.buyPanels[0].adBtn") that opens the watch-for-double panel.
#include <string>

#include "platform/Object.h"
#include "platform/UI.h"

class ZARNAdsHandler;
class BuyOkPanel;
class ADX2Panel;

class BuyPanel : public ww::Behaviour {
 public:
  ZARNAdsHandler* AdsHandler = nullptr;  // the shared handler
  BuyOkPanel* okPanel = nullptr;
  ww::Image* itemImage = nullptr;
  ww::Button* buyBtn = nullptr;
  ww::Text* itemNameText = nullptr;
  ww::Text* itemPriceText = nullptr;
  std::string itemID;  // "free", "gold", "diamond", "legend", "star", "dia" or a card id
  int isSell = 0;      // 1: sold, or locked
  int cnt = 0;
  int priceType = 0;  // 0: diamonds
  int price = 0;
  bool isDay = false;  // one of the daily shop's entries
  int dayid = 0;       // its entry, 0 to 4 (4: the free box)
  ADX2Panel* aDX2Panel = nullptr;
  ww::Button* adBtn = nullptr;         // the daily gift's video button
  std::string offerName;               // the name the confirmation shows
  ww::GameObject* priceObj = nullptr;  // the price row, hidden for free offers

  void Awake() override;
  void BuyBtnClick();
  void AdBtnClick();
};

#pragma once
// The confirmation of a purchase for diamonds: what is bought, how many, and its price on
// the buy button ("BuyOkPanel.buyBtn"). GetItem is the grant step every shop offer, the
// daily shop and the watch-for-double panel go through; stars, diamonds and cards show a
// result card that stays until the player closes it ("ItemResultPanel.okBtn").
#include <string>
#include <vector>

#include "ui/Panel.h"

class ItemResultPanel;
class BuyPanel;

class BuyOkPanel : public Panel {
 public:
  ww::Image* itemImage = nullptr;
  ww::Image* priceImage = nullptr;
  ww::Image* flashImage = nullptr;
  ww::Text* itemCntText = nullptr;
  ww::Text* priceText = nullptr;
  ww::Text* nameText = nullptr;
  ww::Text* titleText = nullptr;
  std::vector<std::string> priceSprites;  // by price type
  ItemResultPanel* resultPanel = nullptr;
  BuyPanel* buyPanel = nullptr;  // the daily-shop offer being bought, if any
  std::string itemID;
  std::string itemName;
  int itemCnt = 0;
  int priceType = 0;
  int price = 0;
  ww::Button* buyBtn = nullptr;  // "BuyOkPanel.buyBtn"

  void Awake() override;
  void OnEnable() override;

  void SetInfo(const std::string& itemSprite, const std::string& itemID, int itemCnt, int priceType, int price,
               const std::string& name);
  void BuyBtnClick();
  // The offer's picture, which the result card of the next grant shows.
  void TakePicture(const std::string& sprite);
  void GetItem(const std::string& itemid, int cnt);

 protected:
  void DumpFields(ww::Json& out) const override;

 private:
  void ShowResult(const std::string& name, int cnt, bool isCard, int cardId);
  bool paid_ = false;  // this showing has been paid for: a second tap buys nothing
};

// Its layout, with the result card that outlasts it.
BuyOkPanel* BuildBuyOkPanel(ww::Scene& scene);

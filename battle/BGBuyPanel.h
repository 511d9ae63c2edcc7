#pragma once
// The dialog that sells one background: its picture, its price and the buy button
// ("BGBuyPanel.buyBtn"). Too few diamonds bring up the warning panel and change nothing.
#include "ui/Panel.h"

class BGEntry;

class BGBuyPanel : public Panel {
 public:
  BGEntry* entry = nullptr;
  int id = -1;
  int price = 0;
  int priceType = 0;
  ww::Text* titleText = nullptr;
  ww::Text* priceText = nullptr;
  ww::Text* buyText = nullptr;
  ww::Image* bgImage = nullptr;
  ww::Button* buyBtn = nullptr;

  void Awake() override;
  void OnEnable() override;  // the title, set each time it opens
  // Takes the entry's background and price, then opens.
  void SetInfo(BGEntry* entry);
  void BuyBtnClick();

 protected:
  void DumpFields(ww::Json& out) const override;  // "id", "price", "priceType"
};

BGBuyPanel* BuildBGBuyPanel(ww::Scene& scene);

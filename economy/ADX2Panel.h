#pragma once
// The daily gift's choice: take it ("ADX2Panel.buyBtn") or watch a video for twice the
// amount ("ADX2Panel.adBuyBtn").
#include "ui/Panel.h"

class ZARNAdsHandler;
class BuyOkPanel;
class BuyPanel;

class ADX2Panel : public Panel {
 public:
  ZARNAdsHandler* AdsHandler = nullptr;
  BuyOkPanel* okPanel = nullptr;
  BuyPanel* buyPanel = nullptr;  // the daily offer it serves
  ww::Text* cntText = nullptr;
  ww::Image* itemImage = nullptr;
  ww::Text* okText = nullptr;
  ww::Text* adText = nullptr;
  ww::Text* titleText = nullptr;
  ww::Button* buyBtn = nullptr;
  ww::Button* adBuyBtn = nullptr;

  void Awake() override;
  void OnEnable() override;

  void BuyBtnClick();
  void ADBuyBtnClick();
  void ADBuy();  // the video's reward

 private:
  void Take(int cnt);
};

ADX2Panel* BuildADX2Panel(ww::Scene& scene);

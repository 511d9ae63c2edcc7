#pragma once
// The absence bonus: collect it, or watch an advert for double.
#include <string>
#include <vector>

#include "ui/Panel.h"

class ZARNAdsHandler;

class ReconnectionPanel : public Panel {
 public:
  ZARNAdsHandler* AdsHandler = nullptr;
  ww::Text* cntText = nullptr;
  int cnt = 0;  // the bonus amount
  int id = 2;   // the resource: 0 stars, 1 or 2 diamonds
  ww::GameObject* itemPos = nullptr;
  ww::Image* itemImage = nullptr;
  std::vector<std::string> itemSprites;
  ww::Text* titleText = nullptr;
  ww::Text* okText = nullptr;
  ww::Button* getBtn = nullptr;  // "ReconnectionPanel.getBtn"
  ww::Button* adBtn = nullptr;   // "ReconnectionPanel.adBtn"

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void GetBtnClick();
  void AdBtnClick();

 protected:
  void DumpFields(ww::Json& out) const override;

 private:
  void Refresh();
  void Pay(int amount);  // once per showing
  bool paid_ = false;
};

// Its layout: the absence-bonus dialog, hidden.
ReconnectionPanel* BuildReconnectionPanel(ww::Scene& scene);

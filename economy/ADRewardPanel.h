#pragma once
// The advert counter inside the gift panel: every five adverts watched can be exchanged
// for 30 diamonds.
#include "platform/Object.h"
#include "platform/UI.h"

class ADRewardPanel : public ww::Behaviour {
 public:
  ww::Text* cntText = nullptr;
  ww::Image* btnMaskImage = nullptr;  // covers the exchange button while adCnt < 5
  ww::Image* fillImage = nullptr;
  ww::Text* titleText = nullptr;
  ww::Text* getText = nullptr;
  ww::Button* getBtn = nullptr;  // "ADRewardPanel.getBtn"

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void SetADfillImage();
  void GetReward();
};

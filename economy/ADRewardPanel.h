#pragma once
// The advert counter inside the gift panel and the boost panel: every five adverts watched
// through them can be exchanged for 30 diamonds.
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

// The counter's plate, 300 units under `parent`'s centre ("ADRewardPanel.getBtn").
ADRewardPanel* BuildRewardCounter(ww::Scene& scene, ww::GameObject* parent);

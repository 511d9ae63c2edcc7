#pragma once
// A boost's panel: what the boost does, its time left, and a video for 20 more minutes
// ("BoostPanel.adBtn"), offered only while those 20 minutes still fit under five hours.
// The advert counter under it counts the video like the gift panel's do.
#include <string>
#include <vector>

#include "ui/Panel.h"

class ZARNAdsHandler;
class ADRewardPanel;
class BoostBtn;

class BoostPanel : public Panel {
 public:
  ZARNAdsHandler* AdsHandler = nullptr;
  int ID = 0;  // the boost shown
  ww::Text* titleText = nullptr;
  ww::Text* timeText = nullptr;
  ww::Text* chargeText = nullptr;
  ww::Text* timerText = nullptr;
  ww::Text* descText = nullptr;
  ww::Image* titleImage = nullptr;
  ww::Image* adFillImage = nullptr;  // the time left against the five hours
  ww::Button* adBtn = nullptr;
  std::vector<std::string> sprites;  // title picture by boost id
  ADRewardPanel* aDRewardPanel = nullptr;
  std::vector<ww::Text*> timerTexts;  // the buttons' timers, by boost id
  std::vector<BoostBtn*> boostBtns;   // by boost id

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  void AdBtnClick();
  void GetBoost();  // the video's reward
  bool AdEnabled() const;

 protected:
  void DumpFields(ww::Json& out) const override;
};

BoostPanel* BuildBoostPanel(ww::Scene& scene);

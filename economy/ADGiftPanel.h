#pragma once
// One advert-paid offer: the three UFO gifts (id 0 to 2), the consolation offer after a
// failed stage (3) and the boss retry after a lost boss (4). The opener sets id and shows
// the panel; the reward is paid only when the advert has been watched.
#include <functional>
#include <string>
#include <vector>

#include "ui/Panel.h"

class ZARNAdsHandler;
class UFO;
class ADRewardPanel;

class ADGiftPanel : public Panel {
 public:
  ZARNAdsHandler* AdsHandler = nullptr;  // the shared handler
  ww::Ease moveEase = ww::Ease::OutQuad;
  ww::Image* itemImage = nullptr;
  ww::Text* titleText = nullptr;
  ww::Text* cntText = nullptr;
  ww::Text* descText = nullptr;  // what the boss retry's video gives; it has no amount to show
  int type = 0;
  int id = 0;  // offer kind 0 to 4
  int boostid = 0;
  int cnt = 100;  // the amount to pay; kind 0 pays what the panel last held
  int ran = 0;
  int chargeType = 0;                    // consolation offer: 0 stars, 1 diamonds
  ww::Button* okBtn = nullptr;           // "ADGiftPanel.okBtn": watch the advert
  ww::GameObject* otherPanel = nullptr;  // shown again when the panel closes
  ww::GameObject* shopBtnPos = nullptr;
  std::vector<std::string> itemSprites;
  UFO* ufo = nullptr;
  ww::Vec3 itemImagePos;
  ww::Vec3 bigVector{1.3f, 1.3f, 1};
  ADRewardPanel* rewardPanel = nullptr;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Close() override;  // closing without the advert loses the offer

  void AdBtnClick();
  void OkBtnClick();  // the advert's reward

 protected:
  void DumpFields(ww::Json& out) const override;
};

// Its layout: the offer dialog with its advert counter, hidden.
ADGiftPanel* BuildADGiftPanel(ww::Scene& scene);

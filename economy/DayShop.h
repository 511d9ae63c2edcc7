#pragma once
// The daily shop, the shop's first tab: a small diamond gift and three drawn offers of card
// copies for diamonds, drawn anew at every change of day and rerolled for a video once
// every five minutes ("ShopPanel.dayShopResetBtn"). Each offer is taken once per draw.
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Object.h"
#include "platform/UI.h"

class ZARNAdsHandler;
class BoxOpenPanel;
class BuyPanel;

class DayShop : public ww::Behaviour {
 public:
  ZARNAdsHandler* AdsHandler = nullptr;
  BoxOpenPanel* boxOpenPanel = nullptr;     // where the card pictures come from
  std::vector<BuyPanel*> buyPanels;         // entries 0 (the gift) to 3, "DayShop.buyPanels[<n>]"
  std::vector<ww::GameObject*> lockImages;  // one sold mark per offer
  ww::GameObject* maskObj = nullptr;        // covers the reroll button while it waits
  ww::GameObject* newObj = nullptr;         // the reroll button's new mark
  ww::Text* timerText = nullptr;
  ww::TimeSpan daySpan{};                 // time left until a reroll
  std::vector<ww::Image*> plateImages;    // each offer's backing, in its card's rarity
  std::vector<ww::Text*> cardNameTexts;   // each offer's card name
  std::vector<std::string> plateSprites;  // by rarity

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void SetItem();  // the offers from the record's entries
  void SetLockImage();
  void ResetBtnClick();
  void SetNewItem();  // the reroll's reward
  bool CanReroll() const;
};

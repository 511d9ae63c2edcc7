#pragma once
// What each box of the shop holds: how many prizes and which rarities can come out.
#include <vector>

#include "ui/Panel.h"

class BoxRewardInfoPanel : public Panel {
 public:
  ww::Text* titleText = nullptr;
  ww::Text* boxText = nullptr;
  std::vector<ww::Text*> boxTexts;     // the boxes' names
  std::vector<ww::Text*> rarityTexts;  // the rarity chips, four per box
  std::vector<ww::Text*> prizeTexts;   // "3-6 prizes", per box

  void OnEnable() override;
};

BoxRewardInfoPanel* BuildBoxRewardInfoPanel(ww::Scene& scene);

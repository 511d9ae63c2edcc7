#pragma once
// Summon +1 (card 24): every level makes new cats one grade higher. It is paid with the
// level-up points that cat-card levels earn, not with stars or diamonds.
#include "core/MyInfo.h"
#include "ui/Panel.h"

class ItemPanel;
class LevelupResultPanel;

class MakePlusDescPanel : public Panel {
 public:
  ww::Text *titleText = nullptr, *descText = nullptr, *levelText = nullptr, *progressText = nullptr;
  ww::Text *cntNameText = nullptr, *cntValueText = nullptr;
  ww::Text *normalNameText = nullptr, *rareNameText = nullptr, *epicNameText = nullptr, *legendNameText = nullptr;
  ww::Text* pointsNameText = nullptr;  // how the points are earned
  ww::Text* levelUpNameText = nullptr;
  ww::GameObject* levelupMaskObj = nullptr;  // covers the level-up button while points are short
  ww::GameObject* upArrowObj = nullptr;
  ItemPanel* itemPanel = nullptr;
  LevelupResultPanel* levelupResultPanel = nullptr;
  CardData* data = nullptr;  // card 24
  std::string itemSprite;
  ww::Image *flashImage = nullptr, *progressImage = nullptr, *outlineImage = nullptr;
  ww::Button* levelupBtn = nullptr;  // "MakePlusDescPanel.levelupBtn"
  ww::Color yellowColor{1, 0.88f, 0.42f, 1}, blueColor{0.75f, 0.88f, 1, 1};
  bool levelupClick = false;

  void Awake() override;
  void OnEnable() override;
  void LevelUpBtnClick();
  void SetInfo();
  void SetText();

 private:
  void LevelUp();
};

MakePlusDescPanel* BuildMakePlusDescPanel(ww::Scene& scene);

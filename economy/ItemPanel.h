#pragma once
// The item screen: the six summon upgrades. Summon +1 is paid with level-up points in its
// own panel; the others level up like cat cards. Leaving the screen applies the new
// summon grade and slot count to the board.
#include <vector>

#include "platform/UI.h"
#include "ui/Screen.h"

class CardDescPanel;
class CardPanel;
class MakePlusDescPanel;

class ItemPanel : public Screen {
 public:
  ItemPanel() { backKeyOrder = kItems; }

  ww::Text* titleText = nullptr;
  ww::Text* tearText = nullptr;     // stars
  ww::Text* opalText = nullptr;     // diamonds
  ww::Text* levelupText = nullptr;  // level-up points
  std::vector<ww::Text*> nameTexts;
  std::vector<CardPanel*> cardPanels;  // "ItemPanel.cardPanels[<card - 24>]"
  CardDescPanel* itemdescPanel = nullptr;
  MakePlusDescPanel* makePlusDescPanel = nullptr;
  ww::Button* xBtn = nullptr;  // "ItemPanel.xBtn"

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void xBtnClick();
  void ShowItemDescPanel(int id);
  void SetText();
};

ItemPanel* BuildItemPanel(ww::Scene& scene);

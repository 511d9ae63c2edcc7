#pragma once
// The diamond offer: a level-up short of copies or stars can be finished at once for
// diamonds. It serves whichever card detail panel opened it.
#include "ui/Panel.h"

class CardDescPanel;

class DiaLevelupPanel : public Panel {
 public:
  CardDescPanel* owner = nullptr;
  ww::Text* titleText = nullptr;
  ww::Text* descText = nullptr;
  ww::Text* costText = nullptr;  // the diamonds the button spends
  ww::Button* okBtn = nullptr;   // "DiaLevelupPanel.okBtn"

  void Awake() override;
  void OnEnable() override;
  void Open(CardDescPanel* from);
  void OkBtnClick();
};

DiaLevelupPanel* BuildDiaLevelupPanel(ww::Scene& scene);

#pragma once
// The panel at the final stage: it announces the rebirth and hands out its four legend
// boxes. Its one button opens the first of them; the reset itself comes once the last
// one has been opened. The back key and the backdrop leave it alone: the rebirth must
// be answered. Object "RebirthPanel", button "RebirthPanel.okBtn".
#include "ui/Panel.h"

class BoxOpenPanel;
namespace ww {
class Scene;
}

class RebirthPanel : public Panel {
 public:
  RebirthPanel() { backKey = BackKey::Blocks; }

  static constexpr int kLegendBoxes = 4;
  static constexpr int kLegendBox = 3;  // the box panel's id of the legend box

  BoxOpenPanel* boxOpenPanel = nullptr;
  ww::Text* titleText = nullptr;
  ww::Text* descText = nullptr;
  ww::Text* okText = nullptr;
  ww::Text* rebirthCntText = nullptr;
  ww::Button* okBtn = nullptr;

  void Awake() override;
  void OnEnable() override;  // grants the boxes unless some are already waiting
  void OkBtnClick();
};

// The panel's layout (battle/RebirthScene.cpp).
RebirthPanel* BuildRebirthPanel(ww::Scene& s);

#pragma once
// A short warning with one way out: not enough cards (0, the button opens the shop's
// boxes), not enough diamonds (1, the shop's diamonds), a notice that must be acknowledged
// (2, no close button), a purchase that failed (3) or a store that cannot be reached (4).
#include "ui/Panel.h"

class WarningPanel : public Panel {
 public:
  int id = -1;
  ww::Text* descText = nullptr;
  ww::Text* btnText = nullptr;
  ww::Button* btn = nullptr;  // "WarningPanel.btn"

  void Awake() override;
  // Words and close button for warning `id`, then shows the panel.
  void SetInfo(int id);
  void BuyBtnClick();

 protected:
  void DumpFields(ww::Json& out) const override;
};

WarningPanel* BuildWarningPanel(ww::Scene& scene);

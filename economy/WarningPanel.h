#pragma once
// A short warning with one way out: not enough cards (0), not enough diamonds (1), or a
// notice that must be acknowledged (2, no close button). Its button will lead to the
// shop's matching tab once the shop exists; until then it only closes.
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

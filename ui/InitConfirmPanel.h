#pragma once
// The question before the reset: starting over wipes everything, so it must never be one
// stray tap away.
#include "ui/Panel.h"

class InitConfirmPanel : public Panel {
 public:
  ww::Text *titleText = nullptr, *descText = nullptr, *okText = nullptr, *cancelText = nullptr;
  ww::Button* okBtn = nullptr;      // "InitConfirmPanel.okBtn": the reset
  ww::Button* cancelBtn = nullptr;  // "InitConfirmPanel.cancelBtn": closes like xBtn

  void Awake() override;
  void OnEnable() override;
  void OkBtnClick();

 private:
  bool resetting_ = false;
};

InitConfirmPanel* BuildInitConfirmPanel(ww::Scene& scene);

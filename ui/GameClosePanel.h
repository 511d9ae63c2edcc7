#pragma once
// The quit panel: the back key shows it when nothing else is open.
#include "ui/Panel.h"

class GameClosePanel : public Panel {
 public:
  ww::Text* titleText = nullptr;
  ww::Text* okText = nullptr;
  ww::Text* cancelText = nullptr;
  ww::Button* okBtn = nullptr;      // "GameClosePanel.okBtn": quits
  ww::Button* cancelBtn = nullptr;  // "GameClosePanel.cancelBtn": closes like xBtn

  void Awake() override;
  void OnEnable() override;
  void GameClose();
};

// Its layout: the dialog, hidden, with the quit and stay buttons.
GameClosePanel* BuildGameClosePanel(ww::Scene& scene);

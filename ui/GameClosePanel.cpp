/*
 * Builds the quit dialog and runs its two buttons. BuildGameClosePanel creates the labels and
 * buttons, Awake connects the clicks, and OnEnable fills in the words.
 */
#include "ui/GameClosePanel.h"

#include "core/TextManager.h"
#include "platform/App.h"
#include "ui/PanelLayout.h"

void GameClosePanel::Awake() {
  Panel::Awake();
  // A button that is still null here gets no handler, so the fields must be set before Awake runs.
  if (okBtn) okBtn->onClick = [this] { GameClose(); };
  if (cancelBtn) cancelBtn->onClick = [this] { Close(); };
}

void GameClosePanel::OnEnable() {
  Panel::OnEnable();
  // Looked up at each showing, so the words follow the text manager's current state.
  if (auto* tm = TextManager::Instance) {
    tm->SetString(titleText, tm->GetOther(14));
    tm->SetString(okText, tm->GetOther(15));
    tm->SetString(cancelText, tm->GetOther(16));
  }
}

void GameClosePanel::GameClose() { ww::App::Get().Quit(); }

GameClosePanel* BuildGameClosePanel(ww::Scene& s) {
  panelui::Dialog<GameClosePanel> d(s, {820, 560});
  GameClosePanel* p = d.panel;
  p->titleText = d.title();
  panelui::Picture(s, "catImage", d.object(), "sprites/cat_0.svg", {0, -60}, {220, 220});
  p->okBtn =
      panelui::WideButton(s, d.object(), d.name, "okBtn", {-190, 160}, &p->okText, panelui::kRedButton, {330, 120});
  p->cancelBtn = panelui::WideButton(s, d.object(), d.name, "cancelBtn", {190, 160}, &p->cancelText,
                                     panelui::kGreenButton, {330, 120});
  return p;
}

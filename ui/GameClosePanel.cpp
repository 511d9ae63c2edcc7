#include "ui/GameClosePanel.h"

#include "core/TextManager.h"
#include "platform/App.h"
#include "ui/PanelLayout.h"

void GameClosePanel::Awake() {
  Panel::Awake();
  if (okBtn) okBtn->onClick = [this] { GameClose(); };
  if (cancelBtn) cancelBtn->onClick = [this] { Close(); };
}

void GameClosePanel::OnEnable() {
  Panel::OnEnable();
  if (auto* tm = TextManager::Instance) {
    tm->SetString(titleText, tm->GetOther(14));
    tm->SetString(okText, tm->GetOther(15));
    tm->SetString(cancelText, tm->GetOther(16));
  }
}

void GameClosePanel::GameClose() { ww::App::Get().Quit(); }

GameClosePanel* BuildGameClosePanel(ww::Scene& s) {
  const std::string cls = "GameClosePanel";
  ww::GameObject* o = panelui::MakePanelObject(s, cls);
  panelui::Frame(s, o, {820, 560});
  auto* p = o->AddComponent<GameClosePanel>();
  p->titleText = panelui::Title(s, o, -270);
  p->xBtn = panelui::CloseButton(s, o, cls, {360, -230});
  panelui::Picture(s, "catImage", o, "sprites/cat_0.svg", {0, -60}, {220, 220});
  p->okBtn = panelui::WideButton(s, o, cls, "okBtn", {-190, 160}, &p->okText, "sprites/btn_wide_red.svg", {330, 120});
  p->cancelBtn =
      panelui::WideButton(s, o, cls, "cancelBtn", {190, 160}, &p->cancelText, "sprites/btn_wide.svg", {330, 120});
  return p;
}

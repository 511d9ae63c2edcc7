#include "ui/GameClosePanel.h"

#include "core/TextManager.h"
#include "platform/App.h"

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

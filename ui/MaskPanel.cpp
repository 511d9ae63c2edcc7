/*
 * Binds a backdrop's button to whichever panel holds it when the tap comes, since backdrops pass
 * from panel to panel.
 */
#include "ui/MaskPanel.h"

#include "ui/Panel.h"

void MaskPanel::Awake() {
  if (!image) image = gameObject->GetComponent<ww::Image>();
  auto* button = gameObject->GetComponent<ww::Button>();
  if (!button) button = gameObject->AddComponent<ww::Button>();
  button->onClick = [this] { OpenPanelClose(); };
}

void MaskPanel::OpenPanelClose() {
  if (openPanel && !openPanel->onlyBtnClose) openPanel->Close();
}

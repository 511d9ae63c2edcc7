#pragma once
// The half-dark backdrop under an open panel. It covers the whole screen, so taps never
// reach what lies below it; a tap on it closes the panel it belongs to (unless that panel
// only closes by its button).
#include "platform/Object.h"
#include "platform/UI.h"

class Panel;

class MaskPanel : public ww::Behaviour {
 public:
  Panel* openPanel = nullptr;  // the panel it currently belongs to
  ww::Image* image = nullptr;  // the dimming picture (on this object)

  void Awake() override;  // binds the backdrop's button to OpenPanelClose
  void OpenPanelClose();
};

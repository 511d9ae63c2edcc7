#pragma once
// A floating damage number: rises, holds, fades and goes back to its pool.
#include <vector>

#include "platform/Object.h"
#include "platform/Tween.h"
#include "platform/UI.h"

class FadeText : public ww::Behaviour {
 public:
  ww::Text* text = nullptr;
  ww::Ease ease = ww::Ease::OutQuad;
  std::vector<ww::Color> colors;   // by kind: 0 a halved hit, 1-6 the attacker's element
  float pixelsPerUnit = 133.333f;  // canvas units per world unit, for the rise

  void Awake() override;
  void OnDisable() override;
  // Starts the rise from where the label was placed.
  void Rise();

  static constexpr float kRise = 0.4f;  // world units
  static constexpr float kRiseTime = 0.3f;
  static constexpr float kHoldTime = 0.4f;  // real seconds before the fade
  static constexpr float kFadeTime = 0.4f;
};

#pragma once
// A floating damage number: rises, holds, fades and goes back to its pool.
#include <cstdint>
#include <string>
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
  unsigned serial = 0;             // counts the label's lives, so a holder can tell it was reused

  void Awake() override;
  void OnDisable() override;
  // Starts the rise from where the label was placed.
  void Rise();
  // Shows a new total: the number pops, comes back to full strength and holds again from
  // now; the rise goes on where it is. `scale` is the label's size at rest.
  void Grow(const std::string& total, float scale);

  static constexpr float kRise = 0.4f;  // world units
  static constexpr float kRiseTime = 0.3f;
  static constexpr float kHoldTime = 0.4f;  // real seconds before the fade
  static constexpr float kFadeTime = 0.4f;
  static constexpr float kPop = 1.25f;  // how much a growing number swells
  static constexpr float kPopTime = 0.12f;

 private:
  uint64_t fadeTween_ = 0, popTween_ = 0;
  void HoldThenFade();
};

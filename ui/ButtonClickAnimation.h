#pragma once
// The press-down of a button: it shrinks to 0.8 of its size while the finger holds it and
// springs back when the finger lets go, or when the button is shown again after being
// hidden under the finger.
#include "platform/Math.h"
#include "platform/Object.h"

namespace ww {
class Button;
class Scene;
}  // namespace ww

class ButtonClickAnimation : public ww::Behaviour {
 public:
  ww::Vec2 originScale{1, 1};  // remembered at creation
  float shrinkScale = 0.8f;

  void Awake() override;
  void OnEnable() override;
  void Update() override;  // follows the finger on the button

 private:
  void SetScale(float k);
  ww::Button* button_ = nullptr;
  bool held_ = false;
};

// Gives every button of the scene that shows a picture of its own the press-down, except
// screen-wide ones (a backdrop, the title's tap anywhere) that have nothing to press.
void AddButtonClickAnimations(ww::Scene& scene);

/*
 * Polls the button's pressed flag and rescales the object when it changes, working from the size
 * stored in Awake so that repeated presses do not add up.
 */
#include "ui/ButtonClickAnimation.h"

#include "platform/Scene.h"
#include "platform/UI.h"

void ButtonClickAnimation::Awake() {
  originScale = {gameObject->transform.localScale().x, gameObject->transform.localScale().y};
  button_ = gameObject->GetComponent<ww::Button>();
}

void ButtonClickAnimation::OnEnable() {
  held_ = false;
  SetScale(1);
}

void ButtonClickAnimation::Update() {
  bool pressed = button_ && button_->pressed;
  if (pressed == held_) return;
  held_ = pressed;
  SetScale(pressed ? shrinkScale : 1);
}

void ButtonClickAnimation::SetScale(float k) {
  ww::Vec3 s = gameObject->transform.localScale();
  // Only x and y are scaled: an origin of 2 becomes 1.6 at a shrink of 0.8.
  s.x = originScale.x * k;
  s.y = originScale.y * k;
  gameObject->transform.SetLocalScale(s);
}

void AddButtonClickAnimations(ww::Scene& scene) {
  for (const auto& o : scene.objects()) {
    // Skipping objects that already have the component lets this run again on the same scene.
    if (o->destroyed() || !o->GetComponent<ww::Button>() || o->GetComponent<ButtonClickAnimation>()) continue;
    auto* picture = o->GetComponent<ww::Image>();
    if (!picture || picture->sprite.empty()) continue;
    if (picture->size.x >= ww::kCanvasWidth && picture->size.y >= ww::kCanvasHeight) continue;
    o->AddComponent<ButtonClickAnimation>();
  }
}

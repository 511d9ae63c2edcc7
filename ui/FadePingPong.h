#pragma once
// A slow blink: the picture fades out over two seconds and back, for as long as it shows.
#include "platform/Object.h"

class FadePingPong : public ww::Behaviour {
 public:
  ww::GameObject* spriteRenderer = nullptr;  // the picture it fades; its own object when none

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;  // back as it was, so the next showing starts from the top

 private:
  float restAlpha_ = 1;
  ww::GameObject* Target() const { return spriteRenderer ? spriteRenderer : gameObject; }
};

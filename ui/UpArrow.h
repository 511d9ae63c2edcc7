#pragma once
// The arrow that says "this can be levelled up": it rises from where it stands and
// squashes as it goes, over and over, and is back in place whenever it is hidden.
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Tween.h"

class UpArrow : public ww::Behaviour {
 public:
  ww::Ease ease = ww::Ease::OutQuad;  // of the rise
  ww::Vec3 originPos;                 // where each rise starts; where it stood at creation
  float rise = 50;                    // canvas units

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Rest();
};

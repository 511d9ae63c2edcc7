#pragma once
// A steady spin for glows and rays: three degrees clockwise every twentieth of a second.
#include "platform/Math.h"
#include "platform/Object.h"

class RotateObj : public ww::Behaviour {
 public:
  ww::Vec3 rotVec{0, 0, -3};  // degrees per step about each axis; only z turns a flat picture

  void OnEnable() override;
  void OnDisable() override;
};

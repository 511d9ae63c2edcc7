/*
 * Spins its object by an endless relative tween while enabled, killing earlier tweens first so
 * that re-enabling cannot stack two.
 */
#include "ui/RotateObj.h"

#include "platform/Scene.h"

namespace {
constexpr float kStep = 0.05f;
}

void RotateObj::OnEnable() {
  auto& tweens = scene().tweens;
  tweens.Kill(gameObject);
  tweens.Rotate(gameObject, rotVec.z, kStep)
      .SetRelative()
      .SetEase(ww::Ease::Linear)
      .SetLoops(-1, ww::LoopType::Incremental);
}

void RotateObj::OnDisable() { scene().tweens.Kill(gameObject); }

#include "ui/Bounce.h"

#include "platform/Scene.h"

namespace {
constexpr float kStep = 0.3f;
}

void Bounce::OnEnable() {
  auto& tweens = scene().tweens;
  // A showing again starts over rather than stacking a second pulse on the first.
  tweens.Kill(gameObject);
  tweens.Scale(gameObject, {0.9f, 0.9f, 1}, kStep).OnComplete([this] {
    scene().tweens.Scale(gameObject, {1.1f, 1.1f, 1}, kStep).SetLoops(-1, ww::LoopType::Yoyo);
  });
}

void Bounce::OnDisable() { scene().tweens.Kill(gameObject); }

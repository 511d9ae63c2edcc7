/*
 * Runs an endless scale pulse on its object while enabled, or rests it at full size while play is
 * stopped if holdsWithPlay is set.
 */
#include "ui/Bounce.h"

#include "core/GameManager.h"
#include "platform/Scene.h"

namespace {
constexpr float kStep = 0.3f;
}

bool Bounce::Held() const { return holdsWithPlay && GameManager::Instance && GameManager::Instance->isStop; }

void Bounce::Pulse() {
  auto& tweens = scene().tweens;
  // A showing again starts over rather than stacking a second pulse on the first.
  tweens.Kill(gameObject);
  tweens.Scale(gameObject, {0.9f, 0.9f, 1}, kStep).OnComplete([this] {
    scene().tweens.Scale(gameObject, {1.1f, 1.1f, 1}, kStep).SetLoops(-1, ww::LoopType::Yoyo);
  });
}

void Bounce::OnEnable() {
  held_ = Held();
  if (!held_) Pulse();
}

void Bounce::OnDisable() { scene().tweens.Kill(gameObject); }

void Bounce::Update() {
  bool held = Held();
  // Acts only when the state changes; calling Pulse every frame would keep restarting the first
  // shrink.
  if (held == held_) return;
  held_ = held;
  if (!held) return Pulse();
  scene().tweens.Kill(gameObject);
  gameObject->transform.SetLocalScale({1, 1, 1});
}

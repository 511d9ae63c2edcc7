/*
 * Loops a rise and a squash together while enabled; Rest ends both and restores the pose that
 * Awake recorded.
 */
#include "ui/UpArrow.h"

#include "platform/Scene.h"

namespace {
constexpr float kRiseTime = 1;
constexpr float kSquash = 0.6f;
}  // namespace

void UpArrow::Awake() { originPos = gameObject->transform.localPosition(); }

void UpArrow::OnEnable() {
  // Clears any leftover motion first. With originPos.y at 300 and rise at 50, each loop runs from
  // 300 to 250.
  Rest();
  auto& tweens = scene().tweens;
  // The canvas's y grows downwards: up is less.
  ww::Vec3 top = originPos + ww::Vec3{0, -rise, 0};
  tweens.MoveLocal(gameObject, top, kRiseTime).SetEase(ease).SetLoops(-1, ww::LoopType::Restart);
  tweens.Scale(gameObject, {1, kSquash, 1}, kRiseTime).SetEase(ww::Ease::Linear).SetLoops(-1, ww::LoopType::Restart);
}

void UpArrow::OnDisable() { Rest(); }

void UpArrow::Rest() {
  scene().tweens.Kill(gameObject);
  gameObject->transform.SetLocalScale({1, 1, 1});
  gameObject->transform.SetLocalPosition(originPos);
}

/*
 * Fades the target's alpha to zero and back without end while enabled, and puts back the alpha
 * read in Awake on both enable and disable.
 */
#include "ui/FadePingPong.h"

#include "platform/Scene.h"
#include "platform/UI.h"

namespace {

constexpr float kHalfBlink = 2;

void SetAlpha(ww::GameObject* o, float a) {
  if (auto* g = o->GetComponent<ww::Graphic>()) g->color.a = a;
  if (auto* r = o->GetComponent<ww::SpriteRenderer>()) r->color.a = a;
}

float Alpha(ww::GameObject* o) {
  if (auto* g = o->GetComponent<ww::Graphic>()) return g->color.a;
  if (auto* r = o->GetComponent<ww::SpriteRenderer>()) return r->color.a;
  return 1;
}

}  // namespace

// Set spriteRenderer before this runs, or the resting alpha comes from the wrong object.
void FadePingPong::Awake() { restAlpha_ = Alpha(Target()); }

void FadePingPong::OnEnable() {
  ww::GameObject* target = Target();
  auto& tweens = scene().tweens;
  tweens.Kill(target);
  SetAlpha(target, restAlpha_);
  tweens.Fade(target, 0, kHalfBlink).SetEase(ww::Ease::InOutSine).SetLoops(-1, ww::LoopType::Yoyo);
}

void FadePingPong::OnDisable() {
  ww::GameObject* target = Target();
  // Killed first, so no running fade can overwrite the restored alpha.
  scene().tweens.Kill(target);
  SetAlpha(target, restAlpha_);
}

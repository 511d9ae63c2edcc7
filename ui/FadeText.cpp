/*
 * Takes a pooled label through one life: Rise starts the move and the hold timer, the timer starts
 * the fade, and the end of the fade returns the label to the pool, or deactivates it when there is
 * no pool manager. Grow restarts the hold, and OnDisable resets the look for the next use.
 */
#include "ui/FadeText.h"

#include "platform/Scene.h"
#include "ui/ObjectPoolManager.h"

void FadeText::Awake() {
  if (!text) text = gameObject->GetComponent<ww::Text>();
}

void FadeText::Rise() {
  ++serial;
  auto& tw = scene().tweens;
  tw.Kill(gameObject);
  tw.CancelDelayed(this);
  // Canvas y grows downwards, so rising is a negative move.
  tw.MoveBy(gameObject, {0, -kRise * pixelsPerUnit, 0}, kRiseTime).SetEase(ease);
  HoldThenFade();
}

void FadeText::HoldThenFade() {
  auto& tw = scene().tweens;
  tw.CancelDelayed(this);
  tw.DelayedCall(
      this, kHoldTime,
      [this] {
        fadeTween_ = scene()
                         .tweens.Fade(gameObject, 0, kFadeTime)
                         .OnComplete([this] {
                           if (ObjectPoolManager::Instance)
                             ObjectPoolManager::Instance->Despawn(gameObject);
                           else
                             gameObject->SetActive(false);
                         })
                         .id;
      },
      /*realTime=*/true);
}

void FadeText::Grow(const std::string& total, float scale) {
  auto& tw = scene().tweens;
  // Killed by id, because killing by object would stop the rise too.
  if (fadeTween_) tw.KillId(fadeTween_);
  if (popTween_) tw.KillId(popTween_);
  fadeTween_ = 0;
  if (text) {
    text->text = total;
    text->color.a = 1;
  }
  ww::GameObject* o = gameObject;
  // At a scale of 2 the label jumps to 2.5 and eases back to 2.
  popTween_ = tw.Value(o, kPop, 1, kPopTime,
                       [o, scale](float k) {
                         o->transform.SetLocalScale({scale * k, scale * k, 1});
                       })
                  .SetEase(ww::Ease::OutQuad)
                  .id;
  HoldThenFade();
}

void FadeText::OnDisable() {
  scene().tweens.CancelDelayed(this);
  scene().tweens.Kill(gameObject);
  fadeTween_ = popTween_ = 0;
  if (text) text->color = ww::Color::White();
  gameObject->transform.SetLocalScale({1, 1, 1});
}

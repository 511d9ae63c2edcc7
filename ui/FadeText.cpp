#include "ui/FadeText.h"

#include "platform/Scene.h"
#include "ui/ObjectPoolManager.h"

void FadeText::Awake() {
  if (!text) text = gameObject->GetComponent<ww::Text>();
}

void FadeText::Rise() {
  auto& tw = scene().tweens;
  tw.Kill(gameObject);
  tw.CancelDelayed(this);
  // Canvas y grows downwards, so rising is a negative move.
  tw.MoveBy(gameObject, {0, -kRise * pixelsPerUnit, 0}, kRiseTime).SetEase(ease);
  tw.DelayedCall(
      this, kHoldTime,
      [this] {
        scene().tweens.Fade(gameObject, 0, kFadeTime).OnComplete([this] {
          if (ObjectPoolManager::Instance)
            ObjectPoolManager::Instance->Despawn(gameObject);
          else
            gameObject->SetActive(false);
        });
      },
      /*realTime=*/true);
}

void FadeText::OnDisable() {
  scene().tweens.CancelDelayed(this);
  scene().tweens.Kill(gameObject);
  if (text) text->color = ww::Color::White();
  gameObject->transform.localScale = {1, 1, 1};
}

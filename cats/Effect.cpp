/*
 * Plays pooled sprites that grow, turn and fade once, then hand themselves back to the pool.
 * Waking starts the animation, so its length must be known before the object switches on; Follow
 * arranges this with a static flag that is up only during its Place call. OnDisable puts the
 * defaults back for the next use.
 */
#include "cats/Effect.h"

#include "battle/Enemy.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "ui/ObjectPoolManager.h"

void Effect::Awake() {
  if (!sprite) sprite = gameObject->GetComponent<ww::SpriteRenderer>();
}

void Effect::OnEnable() {
  if (following_) duration = kFollowing;
  Play();
}

void Effect::OnDisable() {
  follow = nullptr;
  duration = kPlaced;
  // Without this, a completion left from the last use could despawn the object after the pool has
  // handed it out again.
  scene().tweens.Kill(gameObject);
}

void Effect::Play() {
  auto& tw = scene().tweens;
  tw.Kill(gameObject);
  if (sprite) sprite->color.a = 1;
  gameObject->transform.SetLocalScale({0.45f, 0.45f, 1});
  gameObject->transform.SetLocalRotation(0);
  tw.Scale(gameObject, {1.15f, 1.15f, 1}, duration).SetEase(ww::Ease::OutCubic).OnComplete([this] {
    if (ObjectPoolManager::Instance)
      ObjectPoolManager::Instance->Despawn(gameObject);
    else
      gameObject->SetActive(false);
  });
  // The fade waits 45% of the duration and takes the other 55%, so at 0.5 s it starts at 0.225 s
  // and ends together with the growth.
  tw.Fade(gameObject, 0, duration * 0.55f).SetDelay(duration * 0.45f).SetEase(ww::Ease::InQuad);
  tw.Rotate(gameObject, 25, duration);
}

void Effect::Update() {
  if (!follow) return;
  if (!follow->gameObject->activeInHierarchy()) {
    follow = nullptr;
    if (ObjectPoolManager::Instance)
      ObjectPoolManager::Instance->Despawn(gameObject);
    else
      gameObject->SetActive(false);
    return;
  }
  gameObject->SetPosition(follow->gameObject->position());
}

Effect* Effect::Place(const std::string& name, ww::Vec3 pos) {
  auto* pools = ObjectPoolManager::Instance;
  ww::GameObject* o = pools ? pools->AddObj(name) : nullptr;
  if (!o) {
    ww::Log::Error("No pooled effect \"" + name + "\"");
    return nullptr;
  }
  o->SetPosition(pos);
  return o->GetComponent<Effect>();
}

Effect* Effect::Follow(const std::string& name, Enemy* enemy) {
  if (!enemy) return nullptr;
  following_ = true;
  Effect* e = Place(name, enemy->gameObject->position());
  following_ = false;
  if (e) e->follow = enemy;
  return e;
}

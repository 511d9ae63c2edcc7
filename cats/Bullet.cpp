/*
 * Carries one shot from the cat's muzzle to its enemy. Cat::Attack picks an inactive bullet, sets
 * enemy and activates it; OnEnable places it, Update steers it, and a contact or the enemy's
 * disappearance deactivates it, which frees it for another shot.
 */
#include "cats/Bullet.h"

#include <cmath>

#include "battle/Enemy.h"
#include "cats/Cat.h"
#include "core/Cards.h"
#include "core/GameManager.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "ui/AudioManager.h"

std::string Bullet::SpriteFor(int type) {
  int t = IsElement(type) ? type : int(Element::Fire);
  return "sprites/bullet_" + std::to_string(t) + ".svg";
}

void Bullet::MoveToShotPos() {
  if (!cat) return;
  ww::GameObject* from = cat->shotPos ? cat->shotPos : cat->gameObject;
  gameObject->SetPosition(from->position());
}

void Bullet::Awake() {
  MoveToShotPos();
  // Flying bullets live apart from their cat, so a cat lifted or returned to the pool
  // mid-shot does not drag its bullet along.
  if (auto* gm = GameManager::Instance; gm && gm->bulletView)
    gameObject->SetParent(gm->bulletView, /*worldPositionStays=*/true);
}

// Needed for every shot, since a bullet under bulletView would otherwise start where its last
// flight ended.
void Bullet::OnEnable() { MoveToShotPos(); }

void Bullet::Update() {
  if (!enemy) return;
  if (!enemy->gameObject || !enemy->gameObject->activeInHierarchy()) {
    enemy = nullptr;
    gameObject->SetActive(false);
    return;
  }
  ww::Vec3 here = gameObject->position();
  ww::Vec3 to = enemy->gameObject->position();
  ww::Vec3 d = to - here;
  float dist = d.Length();
  float step = scene().time.deltaTime * kSpeed;
  // Never overshoots: with a step of 0.2 and 0.5 to go it covers 40% of the way, with 0.15 to go
  // it lands on the enemy.
  gameObject->SetPosition(dist <= step || dist <= 0 ? to : here + d * (step / dist));
  if (dist > 0) gameObject->transform.SetLocalRotation(std::atan2(d.y, d.x) * 57.29578f);
}

void Bullet::OnTriggerEnter2D(ww::Collider* other) {
  if (!enemy || !cat || other->gameObject != enemy->gameObject) return;
  std::string sound = Cat::HitSound(cat->type, cat->rarity);
  if (!sound.empty() && AudioManager::Instance) AudioManager::Instance->PlaySound(sound, 1);
  Enemy* hit = enemy;
  // Cleared before the damage, so another contact raised meanwhile is ignored.
  enemy = nullptr;
  hit->TakeDamage(cat, cat->damage);
  gameObject->SetActive(false);
}

#pragma once
// A cat's own projectile: made with the cat, active exactly while in flight. It flies
// straight at its enemy and hands the cat's damage over on contact with that enemy only.
#include <string>

#include "platform/Object.h"

class Cat;
class Enemy;
namespace ww {
class Collider;
}

class Bullet : public ww::Behaviour {
 public:
  static constexpr float kSpeed = 12;  // world units per second

  Cat* cat = nullptr;      // the owner
  Enemy* enemy = nullptr;  // current target, or none

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter2D(ww::Collider* other) override;

  // The picture of an element's bullet: "sprites/bullet_<type>.svg".
  static std::string SpriteFor(int type);

 private:
  void MoveToShotPos();
};

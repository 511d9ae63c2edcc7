#pragma once
// A pooled effect: a sprite that pops and fades, then goes back to its pool by itself.
// A following effect rides on its enemy until either of them is switched off.
#include <string>

#include "platform/Object.h"
#include "platform/UI.h"

class Enemy;

class Effect : public ww::Behaviour {
 public:
  static constexpr float kPlaced = 0.5f;     // seconds a placed effect plays
  static constexpr float kFollowing = 0.8f;  // a following one plays a little longer

  ww::SpriteRenderer* sprite = nullptr;
  Enemy* follow = nullptr;
  float duration = kPlaced;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Play();

  // The effect of that pool name at a point, or at an enemy and riding on it; nullptr
  // when the pool has no resource.
  static Effect* Place(const std::string& name, ww::Vec3 pos);
  static Effect* Follow(const std::string& name, Enemy* enemy);
  // "sprites/<name>.svg"
  static std::string SpriteFor(const std::string& name) { return "sprites/" + name + ".svg"; }

 private:
  // Set while Follow takes an effect from its pool, so the effect starts at the following
  // length as it wakes instead of playing twice in one frame.
  static inline bool following_ = false;
};

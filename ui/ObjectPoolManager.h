#pragma once
// Hands out short-lived objects (cats, effects, floating labels) by name from pools that
// are made from the resource of that name the first time it is asked for.
#include <string>
#include <unordered_map>

#include "platform/Object.h"
#include "platform/Pool.h"
#include "platform/UI.h"
#include "ui/DamageNumbers.h"

class FadeText;

class ObjectPoolManager : public ww::Behaviour {
 public:
  static ObjectPoolManager* Instance;
  static constexpr int kMinPoolSize = 20;
  static constexpr int kPoolGrowth = 5;

  ww::PoolManager* manager = nullptr;  // the pooling facility, attached at creation
  ww::Camera* camera = nullptr;
  ww::GameObject* canvas150 = nullptr;
  ww::GameObject* canvas250 = nullptr;
  ww::Vec3 offSet{0, 0.5f, 0};  // world units added to a floating text's target position
  // Canvas y no floating number rises past: the bottom of the HUD and the stage strip.
  float textTop = 0;

  void Awake() override;
  void OnDestroy() override;

  // An active object of the pool named after the path's file name (no extension);
  // nullptr when there is no such resource.
  ww::GameObject* AddObj(const std::string& path);
  // The label it placed (nullptr when none could be had), for callers that size it.
  ww::GameObject* AddFadeText(const std::string& text, ww::GameObject* target, int kind);
  // The same, `lift` world units off the usual place.
  ww::GameObject* AddFadeText(const std::string& text, ww::GameObject* target, int kind, ww::Vec3 lift);
  // The label placed as AddFadeText places it, with its FadeText (nullptr when it has none).
  struct Floating {
    ww::GameObject* label = nullptr;
    FadeText* fade = nullptr;
  };
  Floating FloatText(const std::string& text, ww::GameObject* target, int kind, ww::Vec3 lift);
  // A hit's damage over an enemy, added into a number it showed a moment ago when there is
  // one (DamageNumbers); returns the label that shows it.
  ww::GameObject* AddDamageText(const ww::BigInteger& damage, const std::vector<std::string>& symbols,
                                ww::GameObject* target, int kind, float scale, ww::Vec3 lift);
  ww::GameObject* AddGradeText();
  ww::GameObject* AddUnionText();
  void Despawn(ww::GameObject* obj);

  // Canvas position of a world point, for labels that follow world objects.
  ww::Vec2 WorldToCanvas(ww::Vec3 world) const;

 private:
  unsigned staggerStep_ = 0;
  DamageNumbers damageNumbers_;
  // Pools by the path they were asked for: a busy board spawns effects and labels many
  // times a second, and the name work and two lookups by name each time add up.
  std::unordered_map<std::string, ww::Pool*> byPath_;
};

#pragma once
// One walker on the map's path: a normal enemy (id 0) or the boss (id 1). The controller's
// fixed list `enemies` is reused stage after stage by activating and deactivating its
// entries; nothing here is created or destroyed during play.
//
// Activation (OnEnable) puts the enemy on the first waypoint with full hit points;
// deactivation (OnDisable) ends its status effects and takes it out of `aliveEnemies`.
#include <string>
#include <vector>

#include "core/Cards.h"
#include "platform/BigInteger.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/UI.h"

class Cat;

// The hit-point bar: a separate world object the enemy carries over itself every frame.
// Two sprites, the body behind and the fill in front, shrunk from the right.
class EnemyImage : public ww::Behaviour {
 public:
  ww::SpriteRenderer* fillImage = nullptr;
  ww::SpriteRenderer* image = nullptr;
  float fillAmount = 1;  // curHp / maxHp, 0 to 1
  float width = 0.9f;    // world units of the full fill

  void SetFill(float amount);
};

class Enemy : public ww::Behaviour {
 public:
  static inline const std::string kTag = "Enemy";  // the tag of every walker's object

  EnemyImage* enemyImage = nullptr;
  int id = 0;  // 0 normal, 1 boss
  ww::BigInteger maxHp;
  ww::BigInteger curHp;
  float moveSpeed = 3;  // world units per second
  int type = 0;         // an Element: 0 none, 1 fire, 2 poison, 3 ice, 4 wind, 5 electric, 6 dark
  bool moveflag = true;
  int curPos = 0;                                 // waypoint it walks to; reset at deactivation only
  std::vector<std::string> sprites, fillSprites;  // bar body and fill pictures, by type
  ww::RoutineHandle slowRoutine, stunRoutine, poisonRoutine;
  std::vector<ww::Vec3> moveList;
  float moveDistance = 0;
  float PoisonDelay = 1;  // seconds between poison ticks

  // The look: the body picture by element, and the status marks.
  ww::SpriteRenderer* body = nullptr;
  ww::GameObject* bodyObj = nullptr;  // child that bobs and flashes
  ww::GameObject* slowMark = nullptr;
  ww::GameObject* stunMark = nullptr;
  ww::GameObject* poisonMark = nullptr;

  static constexpr float kBaseSpeed = 3;
  static constexpr float kWindBossSpeed = 4;
  // Speed an enemy walks at when nothing holds it back: 4 for a wind boss, else 3.
  float BaseSpeed() const { return id == 1 && type == int(Element::Wind) ? kWindBossSpeed : kBaseSpeed; }
  // "sprites/enemy_<type>.svg" or "sprites/boss_<type>.svg" (0 is the plain grey mouse).
  std::string BodySprite() const;

  ~Enemy() override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // The walker nearest `from` (squared distance under `limitSq`) whose collider overlaps
  // the circle of `range` around it: what a circle query for the enemy tag would answer,
  // ties to the earlier collider, found among the walkers instead of every collider.
  static Enemy* Closest(const ww::Scene& scene, ww::Vec3 from, float range, float limitSq);

  // A cat's projectile arrived: the cat's skill first, then the hit (halved on the same element).
  void TakeDamage(Cat* cat, const ww::BigInteger& damage);
  // Element damage (1 fire splash, 2 poison, 4 wind, 5 electric chain); the text at `scale`.
  void TakeDamage(int damageType, const ww::BigInteger& damage, float scale);

  // Status effects and area damage.
  void Slow(float time, float value);
  void Stunn(float time);
  void Poison(ww::BigInteger damage);
  void Dark(int value);
  void Splash(const ww::BigInteger& damage, float range);
  std::vector<Enemy*> PoisonSplash(const ww::BigInteger& damage, float range);
  void Splashstun(const ww::BigInteger& damage, float range, float stuntime);

  // Boss skills; the boss rules (battle/BossSkill.cpp) define them.
  ww::Routine BossSkillCor();
  void FireBossSkill();
  void PoisonBossSkill();
  void IceBossSkill();
  void WindBossSkill();
  void LightBossSkill();
  void DarkBossSkill();

  // Routines of status effects (public so that the boss rules can read their state).
  ww::Routine SlowCor(float time, float value);
  ww::Routine StunCor(float time);
  ww::Routine PoisonCor(ww::BigInteger damage);

  // Puts the bar on the enemy and shows the fill.
  void ShowBar(float fill);
  ww::Vec3 BarPosition() const;  // just above the head
  void Die();

 private:
  void Hit(int colourType, bool halved, ww::BigInteger damage, float scale, bool setScale);
  void ShowDamageText(const ww::BigInteger& damage, int kind, float scale, bool setScale);
  void Flash();
  void RefreshMarks();
  void ClearRoutines();
  void EndFlash();
  float bobPhase_ = 0;
  // The hit flash's time left, counted down in Update as a delayed call of the same length
  // would be, to end on the same frame; the frame it began in is not counted.
  bool flashing_ = false;
  double flashLeft_ = 0;
  uint64_t flashFrame_ = 0;
};

// The trigger at the end of the path: the first enemy to reach it fails the stage.
class EndPos : public ww::Behaviour {
 public:
  void OnTriggerEnter2D(ww::Collider* other) override;
};

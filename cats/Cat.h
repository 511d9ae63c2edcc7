#pragma once
// The player's tower unit. A cat stands in one CatSlot: in a make slot it only waits (make
// look); on a field slot (field look) it picks the nearest enemy in range, turns its aim
// marker to it and, on a fixed period, plays its attack, which fires one of its own
// bullets. The six element cats derive from it and override only Skill().
#include <string>
#include <vector>

#include "core/Cards.h"
#include "platform/Animator.h"
#include "platform/BigInteger.h"
#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/UI.h"

struct CardData;
class CatSlot;
class Enemy;
class Bullet;

// A cat's damage at a grade for a card damage: ×1.5 per grade above 1, in single precision
// up to grade 100 (the exact integers there come from float rounding), then in integers.
ww::BigInteger GradeDamage(int cardDamage, int grade);
// One merge step up (×15 ÷10) and one boss step down (×10 ÷15), truncating each time.
ww::BigInteger DamageStepUp(const ww::BigInteger& damage);
ww::BigInteger DamageStepDown(const ww::BigInteger& damage);

class Cat : public ww::Behaviour {
 public:
  static constexpr float kRangeMargin = 0.5f;   // a picked target stays this far beyond range
  static constexpr float kSearchLimitSq = 100;  // enemies 10 units away or more are never picked
  static constexpr int kRestOrder = 100, kBusyOrder = 200, kDragOrder = 300, kMergedOrder = 10;

  int id = 0;  // card id 0..23, also the pool name
  int grade = 1;
  int level = 1;
  int curCnt = 0, maxCnt = 0;
  int rarity = 0;  // a Rarity: 0 normal, 1 rare, 2 epic, 3 legend
  ww::BigInteger damage;
  int standardDamage = 0;  // the card's damage at its current level (grade 1)
  int type = 0;            // an Element: 1 fire .. 6 dark; fixed per template
  int slotID = -1;
  float range = 0;
  float attackSpeed = 1;  // attacks per second
  float skillValue = 0, skillValue2 = 0;
  bool isUnion = false;         // inside a make/merge/squad animation
  Cat* unionPartner = nullptr;  // the other cat of the merge this one is in, if any
  bool isLock = false;          // locked by a boss

  ww::Animator* anim = nullptr;                      // triggers "Attack", "Idle"; boolean "Lock"
  std::vector<ww::SpriteRenderer*> spriteRenderers;  // body layers (field look)
  ww::SpriteRenderer* face = nullptr;                // resting face
  ww::SpriteRenderer* face2 = nullptr;               // attack face
  ww::GameObject* gradeText = nullptr;               // pooled label (a ww::Text)
  Enemy* target = nullptr;
  CatSlot* catSlot = nullptr;
  ww::GameObject* silenceObj = nullptr;  // lock marker placed by the ice boss
  ww::GameObject* aimObj = nullptr;
  ww::GameObject* fieldObj = nullptr;       // shown only in field look
  ww::SpriteRenderer* makeOBj = nullptr;    // make look; tinted by SetColor
  ww::SpriteRenderer* effectObj = nullptr;  // attack flash
  ww::GameObject* shotPos = nullptr;
  ww::GameObject* gradeTextPos = nullptr;
  ww::RoutineHandle attackRoutine;
  std::vector<Bullet*> bullets;
  float angle = 0;
  ww::Vec3 dir;

  // Grade with its label: setting writes the number into the grade label.
  int Grade() const { return grade; }
  void SetGrade(int value);

  void SetInfo(const CardData& data);
  void SetMakeSlot();
  void SetFieldSlot();
  void CheckAttackRoutine();
  Enemy* GetCloseEnemy();
  ww::Routine AttackCor();
  // Seconds between attack triggers, fixed when the attack timer starts.
  float AttackPeriod() const;
  bool IsWind() const { return ElementOf(id) == Element::Wind; }
  bool IsInField() const;  // sits in a field slot

  virtual void Attack();  // fires one bullet at the target
  virtual void Skill(Enemy* enemy) {}
  void Idle();
  void FaceIdle();
  void Effect();
  void StopAnimation();
  void SetSortingOrder(int value);
  void SetColor(ww::Color color);
  // Grade changes by merging and by the dark boss (defined with the merge rules).
  void UpGrade();
  void DownGrade();

  // The bullet hit sound of an element ("Fire", "Fire2" for a legend, ...); empty for none.
  static std::string HitSound(int type, int rarity);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void WriteGradeLabel();
  void PlaceGradeLabel();  // over gradeTextPos, in the label canvas
  void PlayAttackClip();   // what the "Attack" trigger plays
  void PlayIdleClip();
  void SetLockLook(bool locked);
  ww::GameObject* body_ = nullptr;  // the animated part of the field look
};

// The animation-event relay on the cat's animated body: the attack clip calls these at
// its fixed moments.
class Attack : public ww::Behaviour {
 public:
  Cat* cat = nullptr;
  void Att();  // the shot
  void Idle();
  void Effect();  // the flash
  void AttEnd();  // back to the resting face, then idle
};

// The element bosses' skills. A boss with an element uses its skill at a fixed interval
// for as long as it walks: the fire boss heals, the poison boss calls up enemies, the ice
// boss locks a cat, the electric boss dashes and the dark boss takes a grade off a cat.
// The steps inside a skill are timed in real seconds and finish even when the boss dies
// in between, unless a step asks whether the boss is still there.
#include <vector>

#include "battle/Enemy.h"
#include "cats/Cat.h"
#include "cats/CatSlot.h"
#include "core/Cards.h"
#include "core/GameManager.h"
#include "platform/Scene.h"
#include "ui/ObjectPoolManager.h"

namespace {

constexpr float kBossPause = 0;  // the boss stands while it casts
constexpr float kDashSpeed = 30;

struct BossSkill {
  float interval = 0;
  void (Enemy::*use)() = nullptr;
};

BossSkill SkillOf(int type) {
  switch (Element(type)) {
    case Element::Fire: return {8, &Enemy::FireBossSkill};
    case Element::Poison: return {8, &Enemy::PoisonBossSkill};
    case Element::Ice: return {8, &Enemy::IceBossSkill};
    case Element::Wind: return {8, &Enemy::WindBossSkill};
    case Element::Electric: return {7, &Enemy::LightBossSkill};
    case Element::Dark: return {10, &Enemy::DarkBossSkill};
    default: return {};
  }
}

bool Active(const Enemy* e) { return e && e->gameObject->activeInHierarchy(); }

// The lock marker sits on the cat's head, above a resting cat and below a lifted one.
constexpr ww::Vec3 kSilenceOffset{0.3f, 0.36f, 0};

}  // namespace

// ---------------------------------------------------------------- the boss's side

ww::Routine Enemy::BossSkillCor() {
  BossSkill skill = SkillOf(type);
  if (!skill.use) co_return;
  while (gameObject->activeInHierarchy()) {
    co_await ww::WaitSeconds(skill.interval);
    (this->*skill.use)();
  }
}

void Enemy::FireBossSkill() {
  ww::BigInteger heal = maxHp * ww::BigInteger(10) / ww::BigInteger(100);
  // Nothing to gain at 90 % or more.
  if (curHp + heal >= maxHp) return;
  moveSpeed = kBossPause;
  auto& tw = scene().tweens;
  tw.DelayedCall(
      this, 0.5f,
      [this] {
        curHp = curHp + maxHp * ww::BigInteger(10) / ww::BigInteger(100);
        // A ratio of the two integers, not of their float values: past the float range
        // both would be infinite and the bar would show nothing.
        float fill = maxHp > ww::BigInteger(0) ? (curHp * ww::BigInteger(10000) / maxHp).ToFloat() / 10000.f : 0.f;
        if (enemyImage) enemyImage->SetFill(fill);
      },
      /*realTime=*/true);
  tw.DelayedCall(
      this, 1.f, [this] { moveSpeed = kBaseSpeed; }, true);
}

void Enemy::PoisonBossSkill() {
  moveSpeed = kBossPause;
  auto& tw = scene().tweens;
  auto callUp = [this] {
    if (Active(this))
      if (GameManager* gm = GameManager::Instance) gm->PoisonBossSkill(this);
  };
  tw.DelayedCall(this, 0.5f, callUp, true);
  tw.DelayedCall(this, 1.f, callUp, true);
  tw.DelayedCall(
      this, 1.5f, [this] { moveSpeed = kBaseSpeed; }, true);
}

void Enemy::IceBossSkill() {
  if (GameManager* gm = GameManager::Instance) gm->IceSkill(this);
}

// The wind boss's gift is its speed (4 instead of 3), given at activation.
void Enemy::WindBossSkill() {}

void Enemy::LightBossSkill() {
  moveSpeed = kDashSpeed;
  scene().tweens.DelayedCall(
      this, 0.2f, [this] { moveSpeed = kBaseSpeed; }, true);
}

void Enemy::DarkBossSkill() {
  moveSpeed = kBossPause;
  auto& tw = scene().tweens;
  // The curse lands even if the boss falls while casting it.
  tw.DelayedCall(
      this, 0.5f,
      [] {
        if (GameManager* gm = GameManager::Instance) gm->DarkSkill();
      },
      true);
  tw.DelayedCall(
      this, 1.5f, [this] { moveSpeed = kBaseSpeed; }, true);
}

// ---------------------------------------------------------------- the board's side

void GameManager::PoisonBossSkill(Enemy* boss) {
  if (!Active(boss)) return;
  Enemy* minion = nullptr;
  for (Enemy* e : enemies)
    if (e && !e->gameObject->activeSelf()) {
      minion = e;
      break;
    }
  if (!minion) return;
  minion->type = boss->type;
  minion->maxHp = boss->curHp * ww::BigInteger(15) / ww::BigInteger(100);
  minion->curPos = boss->curPos;
  aliveEnemies.push_back(minion);
  minion->gameObject->SetActive(true);
  // Activation takes the stage's element; a called-up enemy is of its boss's.
  if (minion->type != boss->type) {
    minion->type = boss->type;
    if (minion->body) minion->body->sprite = minion->BodySprite();
    minion->ShowBar(1);
  }
  minion->gameObject->SetPosition(boss->gameObject->position());
}

namespace {

bool OnField(const Cat* cat) {
  return cat && cat->gameObject->activeInHierarchy() && cat->catSlot && cat->catSlot->isField &&
         cat->catSlot->cat == cat;
}

void Lock(Cat* cat) {
  cat->isLock = true;
  if (cat->anim) cat->anim->SetBool("Lock", true);
  auto* pools = ObjectPoolManager::Instance;
  if (ww::GameObject* mark = pools ? pools->AddObj("Silence") : nullptr) {
    mark->SetPosition(cat->gameObject->position() + kSilenceOffset);
    cat->silenceObj = mark;
  }
}

void Release(Cat* cat) {
  cat->isLock = false;
  if (cat->anim) cat->anim->SetBool("Lock", false);
  if (cat->silenceObj) {
    if (auto* pools = ObjectPoolManager::Instance)
      pools->Despawn(cat->silenceObj);
    else
      cat->silenceObj->SetActive(false);
    cat->silenceObj = nullptr;
  }
}

}  // namespace

void GameManager::IceSkill(Enemy* boss) {
  if (isStop || !boss) return;
  std::vector<Cat*> candidates;
  for (CatSlot* slot : fieldSlots)
    if (slot && slot->cat && !slot->cat->isLock && slot->cat != selectCat1) candidates.push_back(slot->cat);
  auto& tw = scene().tweens;
  if (!candidates.empty()) {
    boss->moveSpeed = kBossPause;
    tw.DelayedCall(
        boss, 0.5f,
        [this, boss, candidates] {
          Cat* cat = candidates[size_t(scene().random.Range(0, int(candidates.size())))];
          // In half a second the cat may have been lifted, merged away or sent back.
          if (cat == selectCat1 || !Active(boss) || !OnField(cat) || cat->isLock) return;
          Lock(cat);
        },
        true);
  }
  tw.DelayedCall(
      boss, 1.5f, [boss] { boss->moveSpeed = Enemy::kBaseSpeed; }, true);
}

void GameManager::CatsUnLock() {
  for (auto* list : {&fieldSlots, &makeSlots})
    for (CatSlot* slot : *list)
      if (slot && slot->cat && slot->cat->isLock) Release(slot->cat);
}

void GameManager::DarkSkill() {
  std::vector<Cat*> cats;
  for (CatSlot* slot : fieldSlots)
    if (slot && slot->cat) cats.push_back(slot->cat);
  if (cats.empty()) return;
  Cat* cat = cats[size_t(scene().random.Range(0, int(cats.size())))];
  cat->DownGrade();
  // A grade-1 cat leaves the board; a lock it carried must not follow it into the pool.
  if (!cat->gameObject->activeSelf() && (cat->isLock || cat->silenceObj)) Release(cat);
}

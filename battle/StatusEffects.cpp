// What element cats do to an enemy beyond the plain hit: slow, stun, poison, the instant
// kill, and the hits on the enemies around the one struck.
#include <algorithm>

#include "battle/Enemy.h"
#include "platform/Physics.h"
#include "platform/Scene.h"

namespace {

// Every other living enemy around `center`, in the order the query finds them.
std::vector<Enemy*> EnemiesAround(ww::Scene& scene, ww::Vec3 center, float range) {
  std::vector<Enemy*> out;
  for (ww::Collider* c : scene.physics.OverlapCircleAll(center.xy(), range, ww::Physics::AllLayers, Enemy::kTag)) {
    auto* e = c->gameObject->GetComponent<Enemy>();
    if (e && std::find(out.begin(), out.end(), e) == out.end()) out.push_back(e);
  }
  return out;
}

}  // namespace

// ---------------------------------------------------------------- slow

void Enemy::Slow(float time, float value) {
  if (slowRoutine || !gameObject->activeInHierarchy()) return;
  slowRoutine = StartRoutine(SlowCor(time, value));
}

ww::Routine Enemy::SlowCor(float time, float value) {
  moveSpeed = moveSpeed - value * moveSpeed;
  co_await ww::WaitSeconds(time);
  slowRoutine = {};
  // Back to the walker's own speed, not to what it was before: a boss skill may have
  // changed it meanwhile, and whoever writes last wins.
  moveSpeed = BaseSpeed();
}

// ---------------------------------------------------------------- stun

void Enemy::Stunn(float time) {
  if (stunRoutine || !gameObject->activeInHierarchy()) return;
  stunRoutine = StartRoutine(StunCor(time));
}

ww::Routine Enemy::StunCor(float time) {
  moveflag = false;
  co_await ww::WaitSeconds(time);
  moveflag = true;
  // No new stun for 2.5 s after this one began, so a stun chain cannot pin an enemy.
  co_await ww::WaitSeconds(2.5f - time);
  stunRoutine = {};
}

// ---------------------------------------------------------------- poison

void Enemy::Poison(ww::BigInteger damage) {
  if (poisonRoutine) {
    StopRoutine(poisonRoutine);
    poisonRoutine = {};
  }
  if (!gameObject->activeInHierarchy()) return;
  poisonRoutine = StartRoutine(PoisonCor(std::move(damage)));
}

ww::Routine Enemy::PoisonCor(ww::BigInteger damage) {
  ww::BigInteger tick = damage / ww::BigInteger(3);
  for (int i = 0; i < 3; ++i) {
    co_await ww::WaitSeconds(PoisonDelay);
    TakeDamage(2, tick, 0.8f);
  }
  poisonRoutine = {};
}

// ---------------------------------------------------------------- instant kill

void Enemy::Dark(int value) {
  int r = scene().random.Range(0, 1000);
  if (value < r) return;
  if (id == 0) {
    Die();
    return;
  }
  // A boss only falls to it once it is below half its hit points.
  if (curHp < maxHp / ww::BigInteger(2)) Die();
}

// ---------------------------------------------------------------- area damage

void Enemy::Splash(const ww::BigInteger& damage, float range) {
  for (Enemy* e : EnemiesAround(scene(), gameObject->position(), range))
    if (e != this) e->TakeDamage(1, damage, 1);
}

std::vector<Enemy*> Enemy::PoisonSplash(const ww::BigInteger& damage, float range) {
  std::vector<Enemy*> hit;
  for (Enemy* e : EnemiesAround(scene(), gameObject->position(), range)) {
    if (e == this) continue;
    e->TakeDamage(2, damage, 1);
    if (std::find(hit.begin(), hit.end(), e) == hit.end()) hit.push_back(e);
  }
  return hit;
}

void Enemy::Splashstun(const ww::BigInteger& damage, float range, float stuntime) {
  for (Enemy* e : EnemiesAround(scene(), gameObject->position(), range)) {
    e->Stunn(stuntime);
    if (e != this) e->TakeDamage(1, damage, 1);
  }
}

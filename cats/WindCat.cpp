/*
 * Follows the hit enemy with a wind effect and, for higher rarities, may add a delayed second hit.
 */
#include "cats/WindCat.h"

#include "battle/Enemy.h"
#include "cats/Effect.h"
#include "platform/Scene.h"

namespace {
constexpr float kGustDelay = 0.2f;
}

void WindCat::Skill(Enemy* enemy) {
  if (!enemy) return;
  Effect::Follow("windEffect", enemy);
  if (rarity < 2) return;
  int c = scene().random.Range(0, 1000);
  if (!(skillValue2 > float(c))) return;
  // A copy, so the delayed hit no longer reads this cat.
  ww::BigInteger gust = damage;
  scene().tweens.DelayedCall(enemy->gameObject, kGustDelay, [enemy, gust] {
    if (!enemy->gameObject->activeInHierarchy()) return;
    enemy->TakeDamage(4, gust, 1);
    Effect::Follow("windEffect", enemy);
  });
}

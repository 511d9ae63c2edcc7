/*
 * Poisons the enemy it is given and, from rarity 2 up, those its PoisonSplash returns.
 */
#include "cats/PoisonCat.h"

#include "battle/Enemy.h"
#include "cats/Effect.h"

void PoisonCat::Skill(Enemy* enemy) {
  if (!enemy) return;
  Effect::Follow("poisonEffect", enemy);
  enemy->Poison(damage);
  // Below rarity 2, skillValue plays no part here.
  if (rarity < 2) return;
  for (Enemy* other : enemy->PoisonSplash(damage, skillValue)) {
    Effect::Follow("poisonEffect", other);
    other->Poison(damage);
  }
}

/*
 * Splashes around the target with the cat's graded damage; from rarity 2 the splash also carries
 * skillValue2 as its stun.
 */
#include "cats/FireCat.h"

#include "battle/Enemy.h"
#include "cats/Effect.h"

void FireCat::Skill(Enemy* enemy) {
  if (!enemy) return;
  Effect::Place("fireEffect", enemy->gameObject->position());
  if (rarity < 2)
    enemy->Splash(damage, skillValue);
  else
    enemy->Splashstun(damage, skillValue, skillValue2);
}

/*
 * Places the dark effect, calls Dark on the target, then slows it for 1 at rarity 2 and for 2
 * above that.
 */
#include "cats/DarkCat.h"

#include "battle/Enemy.h"
#include "cats/Effect.h"

void DarkCat::Skill(Enemy* enemy) {
  if (!enemy) return;
  Effect::Place("darkEffect", enemy->gameObject->position());
  enemy->Dark(int(skillValue));
  if (rarity >= 2) enemy->Slow(rarity == 2 ? 1.f : 2.f, skillValue2);
}

#include "cats/IceCat.h"

#include "battle/Enemy.h"
#include "cats/Effect.h"
#include "platform/Scene.h"

void IceCat::Skill(Enemy* enemy) {
  if (!enemy) return;
  Effect::Place("iceEffect", enemy->gameObject->position());
  enemy->Stunn(skillValue);
  if (rarity < 2) return;
  // The slow follows the thaw; the enemy may be gone by then.
  float slowTime = rarity == 2 ? 1.f : 2.f;
  float fraction = skillValue2;
  scene().tweens.DelayedCall(enemy->gameObject, skillValue, [enemy, slowTime, fraction] {
    if (enemy->gameObject->activeInHierarchy()) enemy->Slow(slowTime, fraction);
  });
}

#include "cats/ElectricCat.h"

#include <algorithm>

#include "battle/Enemy.h"
#include "cats/Effect.h"
#include "core/GameManager.h"

namespace {
constexpr float kChainHop = 3;  // world units; a longer gap breaks the chain
}

void ElectricCat::Skill(Enemy* enemy) {
  if (!enemy) return;
  Effect::Place("lightEffect", enemy->gameObject->position());
  std::vector<Enemy*> chain;
  if (auto* gm = GameManager::Instance) chain = gm->Electric(this, enemy, int(skillValue));
  if (rarity < 2) return;
  enemy->Stunn(skillValue2);
  for (Enemy* e : chain) e->Stunn(skillValue2);
}

std::vector<Enemy*> GameManager::Electric(Cat* cat, Enemy* enemy, int cnt) {
  std::vector<Enemy*> chain;
  const std::vector<Enemy*> queue = sortEnemies;  // a chained death must not move the queue under us
  auto it = std::find(queue.begin(), queue.end(), enemy);
  if (it == queue.end()) return chain;
  size_t i = size_t(it - queue.begin());
  for (size_t k = i + 1; k < queue.size() && k <= i + size_t(std::max(cnt, 0)); ++k) {
    if (ww::Distance2D(queue[k - 1]->gameObject->position(), queue[k]->gameObject->position()) >= kChainHop) break;
    if (std::find(chain.begin(), chain.end(), queue[k]) == chain.end()) chain.push_back(queue[k]);
  }
  for (Enemy* e : chain) {
    // The spark is drawn on every link so the player sees how far the chain ran.
    Effect::Place("lightEffect", e->gameObject->position());
    e->TakeDamage(5, cat->damage, 1);
  }
  return chain;
}

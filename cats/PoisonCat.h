#pragma once
// Poison: every hit poisons the target; epic and legend cats splash the poison onto its neighbours.
#include "cats/Cat.h"

class PoisonCat : public Cat {
 public:
  void Skill(Enemy* enemy) override;
};

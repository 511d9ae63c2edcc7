#pragma once
// Electric: every hit chains back along the queue of enemies; epic and legend cats stun the chain.
#include "cats/Cat.h"

class ElectricCat : public Cat {
 public:
  void Skill(Enemy* enemy) override;
};

#pragma once
// Fire: every hit splashes the enemies around the target; epic and legend cats also stun them all.
#include "cats/Cat.h"

class FireCat : public Cat {
 public:
  void Skill(Enemy* enemy) override;
};

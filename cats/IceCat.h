#pragma once
// Ice: every hit freezes the target; epic and legend cats slow it once the freeze ends.
#include "cats/Cat.h"

class IceCat : public Cat {
 public:
  void Skill(Enemy* enemy) override;
};

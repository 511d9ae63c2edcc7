#pragma once
// Dark: every hit may kill outright; epic and legend cats also slow the target.
#include "cats/Cat.h"

class DarkCat : public Cat {
 public:
  void Skill(Enemy* enemy) override;
};

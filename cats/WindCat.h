#pragma once
// Wind: faster attacks for all; epic and legend cats sometimes strike a second gust.
#include "cats/Cat.h"

class WindCat : public Cat {
 public:
  void Skill(Enemy* enemy) override;
};

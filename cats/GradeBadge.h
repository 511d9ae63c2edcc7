#pragma once
// How a grade reads on the board: the badge under a cat's number. Each tier changes the
// badge's silhouette, ornament and colour together and grows it a step, so a high grade
// stands out at phone size and without telling colours apart.
#include "platform/Object.h"

namespace gradebadge {

struct Look {
  int tier = 0;
  const char* sprite = "";
  float size = 0;      // canvas units, the badge picture's side
  float fontSize = 0;  // the number's largest lettering
};

// Tiers begin at grades 1, 5, 10, 20 and 50; the top one wears a crown and a halo.
Look LookOf(int grade);
// Writes a grade and its tier's look into a pooled grade label.
void Apply(ww::GameObject* label, int grade);

}  // namespace gradebadge

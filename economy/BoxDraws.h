#pragma once
// The draw tables of the boxes, apart from the panel that shows them.
#include <string>
#include <vector>

#include "core/Cards.h"
#include "platform/Random.h"

// What one draw hands out: itemid is a card id in decimal, "dia", or empty for nothing.
// legend marks a legend cat, revealed through the covered spin.
struct BoxPrize {
  std::string itemid;
  int cnt = 0;
  bool legend = false;
  bool operator==(const BoxPrize&) const = default;
};

// The draw type a box of that id opens with (boss and last-boss boxes roll it).
int BoxDrawType(int boxid, ww::Random& random);
// Index of the last draw: type 0 from 2 to 5, 1 from 3 to 6, 2 from 4 to 7, 3 from 5 to 8.
int BoxDrawLast(int drawType, ww::Random& random);
// Draw number openCnt of a box of that draw type. The cat pools are indexed by element
// (fire first); only the first unlockedTypeCnt elements can drop.
struct BoxPools {
  std::vector<int> normalCats, rareCats, epicCats, legendCats;
  int unlockedTypeCnt = 1;
  const std::vector<std::string>* itemList = nullptr;
};
BoxPrize BoxDraw(int drawType, int openCnt, const BoxPools& pools, ww::Random& random);
// A rolled draw for the roll r (out of 100 for types 0 and 1, of 1000 for 2 and 3).
BoxPrize BoxPrizeForRoll(int drawType, float r, const BoxPools& pools, ww::Random& random);
// The cat cards of one rarity, one per element, fire first.
std::vector<int> CatPool(Rarity rarity);

/*
 * Decides by chance what a box gives, without showing anything or keeping state between calls. A
 * box id first becomes a draw type, the type sets the index of the last draw, and each draw is
 * then made for its own index: the first ones are fixed by rarity, the later ones send a random
 * roll through the bands of that type. A prize with an empty itemid means the draw gives nothing,
 * and callers have to expect it.
 */
#include "economy/BoxDraws.h"

#include <algorithm>

namespace {

// Limits the choice to the first n entries of the pool; with unlocked at 0 the first entry can
// still come up.
int Pick(const std::vector<int>& pool, int unlocked, ww::Random& random) {
  int n = std::clamp(unlocked, 1, int(pool.size()));
  return pool.empty() ? -1 : pool[random.Range(0, n)];
}

BoxPrize Cat(const std::vector<int>& pool, int copies, const BoxPools& p, ww::Random& random) {
  int id = Pick(pool, p.unlockedTypeCnt, random);
  if (id < 0) return {};
  return {std::to_string(id), copies, false};
}

// The flag is set only when a cat was found, so an empty prize does not start the covered spin.
BoxPrize Legend(const BoxPools& p, ww::Random& random) {
  BoxPrize prize = Cat(p.legendCats, 1, p, random);
  prize.legend = !prize.itemid.empty();
  return prize;
}

BoxPrize Item(int least, int most, const BoxPools& p, ww::Random& random) {
  if (!p.itemList || p.itemList->empty()) return {};
  const std::string& id = (*p.itemList)[random.Range(0, int(p.itemList->size()))];
  return {id, random.Range(least, most + 1), false};
}

// One step is added on top of the multiple: step 5 with most 2 gives 10 or 15, not 5 or 10.
BoxPrize Diamonds(int step, int most, ww::Random& random) {
  return {"dia", step * random.Range(1, most + 1) + step, false};
}

// One row of the table per draw type: copies of each rarity, the diamond step and its
// largest multiplier, the item copies.
struct Row {
  int normal, rare, epic;
  int diaStep, diaMost;
  int itemLeast, itemMost;
};
constexpr Row kRows[4] = {
    {5, 1, 0, 5, 0, 1, 2},
    {10, 3, 1, 5, 2, 2, 4},
    {30, 5, 2, 10, 3, 3, 6},
    {60, 15, 5, 20, 3, 4, 8},
};

}  // namespace

std::vector<int> CatPool(Rarity rarity) {
  std::vector<int> pool;
  for (int k = 0; k < kElementCount; ++k) pool.push_back(CatCard(Element(k + 1), rarity));
  return pool;
}

int BoxDrawType(int boxid, ww::Random& random) {
  switch (boxid) {
    case 1: return 1;
    case 2: return 2;
    case 3: return 3;
    case 4: return random.Range(0, 100) < 85 ? 0 : 1;
    case 5: {
      // 0 to 4 gives type 1 (half the time), 5 to 8 type 2 (40%) and 9 type 3 (10%).
      int n = random.Range(0, 10);
      return n <= 4 ? 1 : n <= 8 ? 2 : 3;
    }
    default: return 0;
  }
}

int BoxDrawLast(int drawType, ww::Random& random) {
  int least = 2 + std::clamp(drawType, 0, 3);
  return random.Range(least, least + 4);
}

BoxPrize BoxPrizeForRoll(int drawType, float r, const BoxPools& p, ww::Random& random) {
  drawType = std::clamp(drawType, 0, 3);
  const Row& row = kRows[drawType];
  if (drawType <= 1) {
    // Out of 100.
    bool gold = drawType == 1;
    if (r < (gold ? 25 : 30)) return Cat(p.normalCats, row.normal, p, random);
    if (r < (gold ? 47 : 50)) return Cat(p.rareCats, row.rare, p, random);
    if (gold && r < 50) return Cat(p.epicCats, row.epic, p, random);
    if (r < 60) return gold ? Diamonds(row.diaStep, row.diaMost, random) : BoxPrize{"dia", 5, false};
    if (r < 100) return Item(row.itemLeast, row.itemMost, p, random);
    return {};
  }
  // Out of 1000.
  if (r < 250) return Cat(p.normalCats, row.normal, p, random);
  if (r < 470) return Cat(p.rareCats, row.rare, p, random);
  if (r < 498) return Cat(p.epicCats, row.epic, p, random);
  if (r < 500) return Legend(p, random);
  if (r < 600) return Diamonds(row.diaStep, row.diaMost, random);
  if (r < 1000) return Item(row.itemLeast, row.itemMost, p, random);
  return {};
}

BoxPrize BoxDraw(int drawType, int openCnt, const BoxPools& p, ww::Random& random) {
  drawType = std::clamp(drawType, 0, 3);
  const Row& row = kRows[drawType];
  // The better boxes open with one draw of each rarity up to their best.
  int fixed = drawType + 1;
  if (openCnt < fixed) {
    switch (openCnt) {
      case 0: return Cat(p.normalCats, row.normal, p, random);
      case 1: return Cat(p.rareCats, row.rare, p, random);
      case 2: return Cat(p.epicCats, row.epic, p, random);
      default: return Legend(p, random);
    }
  }
  float r = random.Range(0.f, drawType <= 1 ? 100.f : 1000.f);
  // With no item cards to give, the roll is squeezed below the item band: for type 0 a roll of 80
  // becomes 48, a rare cat, instead of an empty draw.
  if (!p.itemList || p.itemList->empty()) r *= 0.6f;
  return BoxPrizeForRoll(drawType, r, p, random);
}

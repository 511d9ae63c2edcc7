/*
 * Draws the daily shop's entries: a diamond gift first, then card offers whose rarity, count and
 * price follow from one roll and further random picks. GameManager::SetDayShopNewItem gathers the
 * card lists and passes the record's entries to DrawDayShop, which overwrites them. The draws use
 * dayShopRandom, seeded once and then carried on from call to call.
 */
#include "economy/DayShopRoll.h"

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "economy/DayShop.h"
#include "platform/Scene.h"

namespace {

const std::string& PickCat(const std::vector<std::string>& pool, int unlocked, ww::Random& random) {
  static const std::string none;
  if (pool.empty()) return none;
  // Range leaves out its upper end, so n is the number of cards in play; the clamp keeps it
  // between 1 and the pool's size.
  int n = std::clamp(unlocked, 1, int(pool.size()));
  return pool[size_t(random.Range(0, n))];
}

}  // namespace

void RollDayShopGift(DayShopData& gift, ww::Random& random) {
  gift.itemID = "dia";
  gift.cnt = 5 * random.Range(1, 4);
  gift.isSell = 0;
}

DayShopData DayShopOfferForRoll(int a, const DayShopLists& l, ww::Random& random) {
  DayShopData d;
  // Out of 1000 rolls, 500 are normal, 170 rare, 28 epic, 2 legend and 300 items.
  if (a < 500) {
    d.itemID = PickCat(l.normal, l.unlockedTypeCnt, random);
    d.cnt = random.Range(4, 11);
    d.price = 2 * d.cnt;
  } else if (a < 670) {
    d.itemID = PickCat(l.rare, l.unlockedTypeCnt, random);
    d.cnt = random.Range(2, 6);
    d.price = 10 * d.cnt;
  } else if (a < 698) {
    d.itemID = PickCat(l.epic, l.unlockedTypeCnt, random);
    d.cnt = random.Range(1, 3);
    d.price = 30 * d.cnt;
  } else if (a < 700) {
    d.itemID = PickCat(l.legend, l.unlockedTypeCnt, random);
    d.cnt = 1;
    d.price = 200;
  } else if (l.itemList && !l.itemList->empty()) {
    const auto& items = *l.itemList;
    d.itemID = items[size_t(random.Range(0, int(items.size())))];
    // A b of 2 gives 3 copies for 15 diamonds, so 5 a copy.
    int b = random.Range(2, 6);
    d.cnt = b + 1;
    d.price = 5 * b + 5;
  }
  return d;
}

DayShopData RollDayShopOffer(const DayShopLists& l, ww::Random& random) {
  // With no items a roll of 999 becomes 699, still a legend.
  int a = random.Range(0, 1000);
  // With every item at its top level the item band is out of reach.
  if (!l.itemList || l.itemList->empty()) a = int(std::floor(0.7 * a));
  return DayShopOfferForRoll(a, l, random);
}

void DrawDayShop(std::vector<DayShopData>& offers, const DayShopLists& lists, ww::Random& random) {
  if (offers.size() < size_t(kDayShopCount)) offers.resize(size_t(kDayShopCount));
  // The gift is changed in place, which is what keeps its price.
  RollDayShopGift(offers[0], random);
  for (int i = 1; i < kDayShopCount; ++i) offers[size_t(i)] = RollDayShopOffer(lists, random);
}

void GameManager::SetDayShopNewItem() {
  DayShopLists lists{normalList, rareList, epicList, legendList, myInfo.unlockedTypeCnt, &itemList};
  if (!dayShopRandomSeeded) {
    // Read from a copy: the game's own source goes on exactly as it would have.
    ww::Random copy = scene().random;
    dayShopRandom.Seed(uint64_t(copy.Range(0, 1 << 30)) ^ 0x5d0b5e7ull);
    dayShopRandomSeeded = true;
  }
  DrawDayShop(myInfo.dayShopDatas, lists, dayShopRandom);
}

void GameManager::RollDayShop() { SetDayShopNewItem(); }

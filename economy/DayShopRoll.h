#pragma once
// The daily shop's draw, apart from the tab that shows it: the gift of entry 0 and the
// card offers of entries 1 to 4.
#include <string>
#include <vector>

#include "core/MyInfo.h"
#include "platform/Random.h"

struct DayShopLists {
  // The cat cards of each rarity as decimal text, one per element, fire first.
  std::vector<std::string> normal, rare, epic, legend;
  int unlockedTypeCnt = 4;                             // only the first elements are offered
  const std::vector<std::string>* itemList = nullptr;  // item cards that can still drop
};

// Entry 0: 5, 10 or 15 diamonds, not taken; the price is kept.
void RollDayShopGift(DayShopData& gift, ww::Random& random);
// One card offer for the roll a (0 to 999, already scaled for an empty item list).
DayShopData DayShopOfferForRoll(int a, const DayShopLists& lists, ww::Random& random);
// One card offer: the roll and then the offer.
DayShopData RollDayShopOffer(const DayShopLists& lists, ww::Random& random);
// Every entry of the record's daily shop drawn anew.
void DrawDayShop(std::vector<DayShopData>& offers, const DayShopLists& lists, ww::Random& random);

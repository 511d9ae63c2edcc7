// The daily shop's draw: how often each rarity comes up, what each offer costs, and the
// item band folding into the cat bands once every item card is at its top level.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "economy/DayShopRoll.h"

namespace {

const std::vector<std::string> kNormal{"0", "4", "8", "12", "16", "20"};
const std::vector<std::string> kRare{"1", "5", "9", "13", "17", "21"};
const std::vector<std::string> kEpic{"2", "6", "10", "14", "18", "22"};
const std::vector<std::string> kLegend{"3", "7", "11", "15", "19", "23"};
const std::vector<std::string> kItems{"25", "26", "27"};
const std::vector<std::string> kNoItems{};

enum class Band { Normal, Rare, Epic, Legend, Item, Nothing };

Band BandOf(const DayShopData& d) {
  auto in = [&](const std::vector<std::string>& pool) {
    return std::find(pool.begin(), pool.end(), d.itemID) != pool.end();
  };
  if (in(kNormal)) return Band::Normal;
  if (in(kRare)) return Band::Rare;
  if (in(kEpic)) return Band::Epic;
  if (in(kLegend)) return Band::Legend;
  if (in(kItems)) return Band::Item;
  return Band::Nothing;
}

DayShopLists Lists(const std::vector<std::string>& items, int unlocked = 6) {
  return {kNormal, kRare, kEpic, kLegend, unlocked, &items};
}

}  // namespace

// Shares per thousand over many draws, with and without item cards left to drop; without
// them the roll is scaled by 0.7, so the cat bands grow and the legend band stays 2 in 1000.
TEST(DayShopRoll, EachBandComesUpAsOftenAsItsShareOfTheRoll) {
  struct Case {
    const std::vector<std::string>* items;
    std::map<Band, double> perThousand;
  } cases[] = {
      {&kItems, {{Band::Normal, 500}, {Band::Rare, 170}, {Band::Epic, 28}, {Band::Legend, 2}, {Band::Item, 300}}},
      {&kNoItems, {{Band::Normal, 715}, {Band::Rare, 243}, {Band::Epic, 40}, {Band::Legend, 2}, {Band::Item, 0}}},
  };
  constexpr int kDraws = 200000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items->size());
    ww::Random random(7);
    DayShopLists lists = Lists(*c.items);
    std::map<Band, int> seen;
    for (int i = 0; i < kDraws; ++i) ++seen[BandOf(RollDayShopOffer(lists, random))];
    EXPECT_EQ(seen[Band::Nothing], 0);
    for (auto [band, share] : c.perThousand) {
      double got = 1000.0 * seen[band] / kDraws;
      // Four standard deviations of a binomial share, and at least a tenth of a point.
      double slack = std::max(0.1, 4 * std::sqrt(share * (1000 - share) / kDraws));
      EXPECT_NEAR(got, share, slack) << "band " << int(band);
    }
  }
}

// Each band's counts and prices, at the band's edges.
TEST(DayShopRoll, EveryBandPricesItsOfferByCount) {
  struct Case {
    int roll;
    Band band;
    int minCnt, maxCnt;
    int (*price)(int cnt);
  } cases[] = {
      {0, Band::Normal, 4, 10, [](int n) { return 2 * n; }},
      {499, Band::Normal, 4, 10, [](int n) { return 2 * n; }},
      {500, Band::Rare, 2, 5, [](int n) { return 10 * n; }},
      {669, Band::Rare, 2, 5, [](int n) { return 10 * n; }},
      {670, Band::Epic, 1, 2, [](int n) { return 30 * n; }},
      {697, Band::Epic, 1, 2, [](int n) { return 30 * n; }},
      {698, Band::Legend, 1, 1, [](int) { return 200; }},
      {699, Band::Legend, 1, 1, [](int) { return 200; }},
      {700, Band::Item, 3, 6, [](int n) { return 5 * (n - 1) + 5; }},
      {999, Band::Item, 3, 6, [](int n) { return 5 * (n - 1) + 5; }},
  };
  ww::Random random(3);
  DayShopLists lists = Lists(kItems);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    std::set<int> counts;
    for (int i = 0; i < 400; ++i) {
      DayShopData d = DayShopOfferForRoll(c.roll, lists, random);
      ASSERT_EQ(BandOf(d), c.band) << d.itemID;
      EXPECT_EQ(d.price, c.price(d.cnt));
      EXPECT_EQ(d.isSell, 0);
      counts.insert(d.cnt);
    }
    EXPECT_EQ(*counts.begin(), c.minCnt);
    EXPECT_EQ(*counts.rbegin(), c.maxCnt);
  }
}

// Only the elements the player has unlocked are offered; the gift is 5, 10 or 15 diamonds
// and the whole draw renews every entry, sold marks included.
TEST(DayShopRoll, TheDrawOffersUnlockedElementsAndAFreshGift) {
  ww::Random random(11);
  DayShopLists lists = Lists(kItems, /*unlocked=*/2);
  std::set<std::string> cats;
  std::set<int> gifts;
  std::vector<DayShopData> offers(kDayShopCount);
  for (int i = 0; i < 3000; ++i) {
    for (auto& d : offers) d.isSell = 1;
    DrawDayShop(offers, lists, random);
    ASSERT_EQ(offers.size(), size_t(kDayShopCount));
    EXPECT_EQ(offers[0].itemID, "dia");
    gifts.insert(offers[0].cnt);
    for (int k = 0; k < kDayShopCount; ++k) EXPECT_EQ(offers[size_t(k)].isSell, 0);
    for (int k = 1; k < kDayShopCount; ++k)
      if (BandOf(offers[size_t(k)]) != Band::Item) cats.insert(offers[size_t(k)].itemID);
  }
  EXPECT_EQ(gifts, (std::set<int>{5, 10, 15}));
  // The first two elements of each rarity: fire and the next.
  EXPECT_EQ(cats, (std::set<std::string>{"0", "4", "1", "5", "2", "6", "3", "7"}));
}

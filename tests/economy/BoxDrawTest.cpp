// The draw tables of the boxes, by draw and by roll.
#include <gtest/gtest.h>

#include <set>

#include "economy/BoxDraws.h"

namespace {

// Owns the item lists that Make hands out by address, so it must outlive the pools made from it.
// The empty list stands for every item being maxed.
struct Pools {
  std::vector<std::string> items{"25", "26", "27", "28", "29"};
  std::vector<std::string> noItems;
  BoxPools Make(int unlocked, bool withItems) {
    return {
        CatPool(Rarity::Normal),      CatPool(Rarity::Rare), CatPool(Rarity::Epic), CatPool(Rarity::Legend), unlocked,
        withItems ? &items : &noItems};
  }
};

enum class Kind { Nothing, Cat, Legend, Dia, Item };
struct Seen {
  Kind kind;
  int rarity = -1;  // cats
  int cnt = 0;
};
// The empty id and "dia" are sorted out first because stoi would throw on them. Ids from 24 up are
// items. Below that the rarity is id % 4, so cat 5 has rarity 1, and the legend flag separates the
// two cat kinds.
Seen Classify(const BoxPrize& p) {
  if (p.itemid.empty()) return {Kind::Nothing};
  if (p.itemid == "dia") return {Kind::Dia, -1, p.cnt};
  int id = std::stoi(p.itemid);
  if (id >= 24) return {Kind::Item, -1, p.cnt};
  return {p.legend ? Kind::Legend : Kind::Cat, id % 4, p.cnt};
}

TEST(BoxDrawTest, TheBetterBoxesOpenWithOneDrawOfEachRarity) {
  struct Case {
    int type, draw, rarity, copies;
    bool legend;
  };
  // A box of type n opens with n + 1 fixed draws, one per rarity in rising order: type 2 gives
  // rarities 0, 1 and 2 with 30, 5 and 2 copies.
  const Case cases[] = {
      {0, 0, 0, 5, false}, {1, 0, 0, 10, false}, {1, 1, 1, 3, false},  {2, 0, 0, 30, false}, {2, 1, 1, 5, false},
      {2, 2, 2, 2, false}, {3, 0, 0, 60, false}, {3, 1, 1, 15, false}, {3, 2, 2, 5, false},  {3, 3, 3, 1, true},
  };
  Pools pools;
  ww::Random random(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " draw " << c.draw);
    // The cat itself is random, so repeated draws show that rarity and copies do not vary with it.
    for (int i = 0; i < 20; ++i) {
      Seen s = Classify(BoxDraw(c.type, c.draw, pools.Make(6, true), random));
      EXPECT_EQ(s.kind, c.legend ? Kind::Legend : Kind::Cat);
      EXPECT_EQ(s.rarity, c.rarity);
      EXPECT_EQ(s.cnt, c.copies);
    }
  }
}

TEST(BoxDrawTest, RollsFallInTheirBandsInOrder) {
  struct Case {
    int type;
    float r;
    Kind kind;
    int rarity;
    std::set<int> counts;
  };
  // Rolls run to 100 for types 0 and 1 and to 1000 for types 2 and 3. A band includes its lower
  // edge: for type 0, 29.9 is still a normal cat and 30 is a rare one. The upper end itself lies
  // past the last band, so 100 gives nothing there.
  const Case cases[] = {
      {0, 0, Kind::Cat, 0, {5}},
      {0, 29.9f, Kind::Cat, 0, {5}},
      {0, 30, Kind::Cat, 1, {1}},
      {0, 55, Kind::Dia, -1, {5}},
      {0, 60, Kind::Item, -1, {1, 2}},
      {0, 100, Kind::Nothing, -1, {0}},
      {1, 24.9f, Kind::Cat, 0, {10}},
      {1, 46.9f, Kind::Cat, 1, {3}},
      {1, 49, Kind::Cat, 2, {1}},
      {1, 55, Kind::Dia, -1, {10, 15}},
      {1, 99, Kind::Item, -1, {2, 3, 4}},
      {1, 100, Kind::Nothing, -1, {0}},
      {2, 249, Kind::Cat, 0, {30}},
      {2, 469, Kind::Cat, 1, {5}},
      {2, 497, Kind::Cat, 2, {2}},
      {2, 499.5f, Kind::Legend, 3, {1}},
      {2, 550, Kind::Dia, -1, {20, 30, 40}},
      {2, 999, Kind::Item, -1, {3, 4, 5, 6}},
      {2, 1000, Kind::Nothing, -1, {0}},
      {3, 249, Kind::Cat, 0, {60}},
      {3, 469, Kind::Cat, 1, {15}},
      {3, 497, Kind::Cat, 2, {5}},
      {3, 498, Kind::Legend, 3, {1}},
      {3, 550, Kind::Dia, -1, {40, 60, 80}},
      {3, 600, Kind::Item, -1, {4, 5, 6, 7, 8}},
  };
  Pools pools;
  ww::Random random(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " roll " << c.r);
    std::set<int> counts;
    // The roll is fixed, so chance only picks within the band. 200 tries are plenty for as many as
    // five different amounts to turn up.
    for (int i = 0; i < 200; ++i) {
      Seen s = Classify(BoxPrizeForRoll(c.type, c.r, pools.Make(6, true), random));
      EXPECT_EQ(s.kind, c.kind);
      EXPECT_EQ(s.rarity, c.rarity);
      counts.insert(s.cnt);
    }
    EXPECT_EQ(counts, c.counts);  // every amount of the band comes up, and no other
  }
}

TEST(BoxDrawTest, OnlyUnlockedElementsDrop) {
  Pools pools;
  ww::Random random(11);
  std::set<int> elements;
  for (int type = 0; type <= 3; ++type)
    for (int draw = 0; draw < 400; ++draw) {
      // The remainder runs through draws 0 to 8, so the fixed opening draws are covered as well as
      // the rolled ones.
      BoxPrize p = BoxDraw(type, draw % 9, pools.Make(4, true), random);
      // Four cats share an element, so id / 4 names it: with four unlocked, ids 0 to 15 may drop.
      // Items and diamonds have no element and are skipped.
      if (!p.itemid.empty() && p.itemid != "dia" && std::stoi(p.itemid) < 24) elements.insert(std::stoi(p.itemid) / 4);
    }
  EXPECT_EQ(elements, (std::set<int>{0, 1, 2, 3}));
}

TEST(BoxDrawTest, WithEveryItemMaxedRollsStayBelowTheItemBand) {
  Pools pools;
  ww::Random random(5);
  for (int type = 0; type <= 3; ++type)
    for (int i = 0; i < 2000; ++i) {
      // Draw 8 lies past the fixed opening draws of all four types, so the prize comes from a
      // roll.
      Kind k = Classify(BoxDraw(type, 8, pools.Make(6, false), random)).kind;
      EXPECT_NE(k, Kind::Item);
      EXPECT_NE(k, Kind::Nothing);
    }
  // The one scaled roll that reaches the item band gives nothing.
  EXPECT_EQ(Classify(BoxPrizeForRoll(0, 60, pools.Make(6, false), random)).kind, Kind::Nothing);
}

TEST(BoxDrawTest, BoxKindsAndDrawCounts) {
  ww::Random random(9);
  struct Case {
    int boxid;
    std::set<int> types;
  };
  // Boxes 0 to 3 have a fixed type, while box 4 picks between types 0 and 1 and box 5 among 1 to
  // 3.
  const Case kinds[] = {{0, {0}}, {1, {1}}, {2, {2}}, {3, {3}}, {4, {0, 1}}, {5, {1, 2, 3}}};
  for (const Case& c : kinds) {
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) seen.insert(BoxDrawType(c.boxid, random));
    EXPECT_EQ(seen, c.types) << "box " << c.boxid;
  }
  // Each type has four possible values starting at type + 2, so type 3 gives 5 to 8. Comparing
  // whole sets catches a value that never comes up as well as one out of range.
  const std::set<int> last[] = {{2, 3, 4, 5}, {3, 4, 5, 6}, {4, 5, 6, 7}, {5, 6, 7, 8}};
  for (int type = 0; type <= 3; ++type) {
    std::set<int> seen;
    for (int i = 0; i < 500; ++i) seen.insert(BoxDrawLast(type, random));
    EXPECT_EQ(seen, last[type]) << "type " << type;
  }
}

}  // namespace

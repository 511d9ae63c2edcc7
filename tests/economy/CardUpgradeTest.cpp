// Card levels as the record sees them: the star price, the diamond price of a shortfall,
// the one-step diamond purchase, and what a level gives per card kind.
#include <gtest/gtest.h>

#include "economy/CardStats.h"
#include "economy/CardUpgrade.h"

namespace {

CardData Card(int id) { return DefaultCardTable()[size_t(id)]; }

CardData CardAt(int id, int level, int curCnt) {
  CardData c = Card(id);
  c.level = level;
  c.curCnt = curCnt;
  return c;
}

TEST(CardUpgrade, StarPriceByRarityAndLevel) {
  struct Case {
    int id, level, price;
  } cases[] = {
      {0, 1, 50},   {4, 7, 110},     // normal: 10 L + 40
      {1, 1, 100},  {9, 4, 160},     // rare: 20 L + 80
      {2, 1, 150},  {14, 3, 210},    // epic: 30 L + 120
      {3, 1, 200},  {23, 10, 650},   // legend: 50 L + 150
      {25, 1, 200}, {29, 19, 2000},  // items: 100 L + 100
  };
  for (auto& c : cases) EXPECT_EQ(StarPrice(CardAt(c.id, c.level, 0)), c.price) << "card " << c.id << " L" << c.level;
}

TEST(CardUpgrade, StarShortfallCostsADiamondPerTwentyAndAtLeastOne) {
  struct Case {
    int missing, diamonds;
  } cases[] = {{0, 0}, {1, 1}, {19, 1}, {20, 1}, {39, 1}, {40, 2}, {59, 2}, {60, 3}, {1000, 50}};
  for (auto& c : cases) EXPECT_EQ(StarShortfallPrice(c.missing), c.diamonds) << c.missing << " stars missing";
}

TEST(CardUpgrade, CostOfAShortfallAddsCopiesAndStars) {
  // A normal card with every copy and the stars: nothing to buy.
  LevelUpCost full = CostOf(CardAt(0, 1, 5), 50);
  EXPECT_EQ(full.starCost, 50);
  EXPECT_EQ(full.diaCost, 0);
  EXPECT_EQ(full.cardX, 0);
  EXPECT_EQ(full.tearX, 0);

  // A legend card with the stars but two copies short (it needs 1; say it needs 2 now).
  CardData legend = CardAt(3, 1, 0);
  legend.maxCnt = 2;
  LevelUpCost l = CostOf(legend, 1000);
  EXPECT_EQ(l.cardX, 2);
  EXPECT_EQ(l.tearX, 0);
  EXPECT_EQ(l.diaCost, 800);

  // An epic card one copy and 30 stars short: 1 + 80.
  LevelUpCost e = CostOf(CardAt(2, 1, 1), 120);
  EXPECT_EQ(e.starCost, 150);
  EXPECT_EQ(e.tearX, 30);
  EXPECT_EQ(e.cardX, 1);
  EXPECT_EQ(e.diaCost, 81);

  // Item cards pay 30 a copy.
  EXPECT_EQ(CostOf(CardAt(26, 1, 0), 500).diaCost, 60);
}

TEST(CardUpgrade, DiamondPurchaseUsesUpCopiesAndPaysEveryStarUpToThePrice) {
  struct Case {
    int id, curCnt, stars;
    int copiesAfter, starsAfter;
  } cases[] = {
      {3, 0, 1000, 0, 800},  // legend: copies bought, the whole star price paid
      {2, 1, 120, 0, 0},     // epic, short of both: every star goes
      {0, 8, 10, 3, 0},      // enough copies: the surplus stays, the stars are topped up
  };
  for (auto& c : cases) {
    CardData card = CardAt(c.id, 1, c.curCnt);
    LevelUpCost cost = CostOf(card, c.stars);
    DiaLevelUpPayment pay = DiaPaymentOf(card, cost);
    EXPECT_EQ(card.curCnt + pay.copies, c.copiesAfter) << "card " << c.id;
    EXPECT_EQ(c.stars + pay.stars, c.starsAfter) << "card " << c.id;
    EXPECT_EQ(pay.diamonds, -cost.diaCost);
  }
}

TEST(CardUpgrade, StarLevelUpNeedsCopiesStarsAndRoomToGrow) {
  EXPECT_TRUE(CanLevelUpForStars(CardAt(0, 1, 5), 50));
  EXPECT_FALSE(CanLevelUpForStars(CardAt(0, 1, 4), 50));
  EXPECT_FALSE(CanLevelUpForStars(CardAt(0, 1, 5), 49));
  CardData none = CardAt(0, 1, 0);
  none.maxCnt = 0;  // a damaged record asking for no copies still needs one
  EXPECT_FALSE(CanLevelUpForStars(none, 1000));
  EXPECT_FALSE(CanLevelUpForStars(CardAt(27, 7, 9), 100000));  // at its maximum
}

TEST(CardUpgrade, CatLevelRaisesDamageAndSkillsUntilLevelThirty) {
  MyInfo info;
  CardData c = CardAt(0, 1, 5);
  ApplyLevelUp(info, c);
  EXPECT_EQ(c.level, 2);
  EXPECT_EQ(c.damage, 20 + 4);
  EXPECT_FLOAT_EQ(c.skillvalue1, 1.5f + 0.01f);
  EXPECT_EQ(c.maxCnt, 5);  // a cat card's set of copies stays the same

  CardData late = CardAt(2, 29, 2);
  float v1 = late.skillvalue1, v2 = late.skillvalue2;
  ApplyLevelUp(info, late);  // to 30: damage only
  EXPECT_EQ(late.damage, 40 + 10 * 29);
  EXPECT_FLOAT_EQ(late.skillvalue1, v1);
  EXPECT_FLOAT_EQ(late.skillvalue2, v2);
}

TEST(CardUpgrade, ElectricChainGrowsAtElevenTwentyOneAndThirtyOne) {
  MyInfo info;
  struct Case {
    int from;
    float gain;  // on skillvalue1
  } cases[] = {{9, 0}, {10, 1}, {20, 1}, {28, 0}, {29, 0}, {30, 1}, {31, 0}};
  for (auto& c : cases) {
    CardData card = CardAt(18, c.from, 2);
    card.upSkillvalue1 = 0.25f;  // so the level step shows beside the chain's +1
    float before = card.skillvalue1;
    ApplyLevelUp(info, card);
    float step = c.from + 1 <= 29 ? 0.25f : 0;
    EXPECT_FLOAT_EQ(card.skillvalue1 - before, c.gain + step) << "from level " << c.from;
  }
}

TEST(CardUpgrade, ItemLevelsGrowTheirSetAndTheirEffect) {
  MyInfo info;
  CardData time = CardAt(25, 1, 3);
  ApplyLevelUp(info, time);
  EXPECT_EQ(time.maxCnt, 4);

  // Slot +1 at level 6 going to 7, its maximum: one more slot, the same set of copies.
  CardData slots = CardAt(27, 6, 7);
  slots.maxCnt = 7;
  int before = info.makeSlotCnt;
  ApplyLevelUp(info, slots);
  EXPECT_EQ(slots.level, 7);
  EXPECT_EQ(info.makeSlotCnt, before + 1);
  EXPECT_EQ(slots.maxCnt, 7);

  CardData chance = CardAt(28, 19, 20);
  chance.maxCnt = 20;
  ApplyLevelUp(info, chance);
  EXPECT_EQ(chance.maxCnt, 20);  // at 20 there is no next level to collect for
  CardData early = CardAt(29, 3, 4);
  early.maxCnt = 4;
  ApplyLevelUp(info, early);
  EXPECT_EQ(early.maxCnt, 5);
}

TEST(CardUpgrade, PointsByRarityAndNoneForItems) {
  EXPECT_EQ(LevelUpPoints(Card(0)), 1);
  EXPECT_EQ(LevelUpPoints(Card(5)), 2);
  EXPECT_EQ(LevelUpPoints(Card(10)), 5);
  EXPECT_EQ(LevelUpPoints(Card(23)), 10);
  EXPECT_EQ(LevelUpPoints(Card(27)), 0);
}

TEST(CardUpgrade, SummonPlusCostsTwoThreeThenFourPoints) {
  MyInfo info;
  CardData& plus = info.cardDatas[24];
  ASSERT_EQ(plus.maxCnt, 2);
  plus.curCnt = 1;
  EXPECT_FALSE(CanMakePlusLevelUp(plus));
  plus.curCnt = 20;
  int spent[3];
  for (int& s : spent) {
    int held = plus.curCnt;
    ASSERT_TRUE(CanMakePlusLevelUp(plus));
    ApplyMakePlusLevelUp(info, plus);
    s = held - plus.curCnt;
  }
  EXPECT_EQ(spent[0], 2);
  EXPECT_EQ(spent[1], 3);
  EXPECT_EQ(spent[2], 4);
  EXPECT_EQ(plus.level, 4);
  EXPECT_EQ(plus.maxCnt, 4);  // level 3 to 4 leaves the price at four
  EXPECT_EQ(info.makeGrade, 4);
}

TEST(CardStats, NumberFormats) {
  EXPECT_EQ(FormatDecimals(1.5, 2), "1.5");
  EXPECT_EQ(FormatDecimals(2.0, 2), "2");
  EXPECT_EQ(FormatDecimals(0.125, 2), "0.13");
  EXPECT_EQ(FormatDecimals(1.7799999, 2), "1.78");
  EXPECT_EQ(FormatDecimals(0.5049999f, 3), "0.505");
  EXPECT_EQ(FormatDecimals(-0.001, 2), "0");
  EXPECT_EQ(FormatWhole(2.5), "3");
  EXPECT_EQ(FormatWhole(1234.6), "1,235");
  EXPECT_EQ(FormatWhole(1000000), "1,000,000");
}

TEST(CardStats, SkillRowsFollowTheElementAndThePair) {
  CardData ice = Card(10);
  SkillRows r = SkillRowsOf(ice);
  EXPECT_EQ(r.skillLabel, 5);
  EXPECT_EQ(r.descEntry, 5);
  EXPECT_EQ(r.skillValue, "0.8");
  EXPECT_EQ(r.secondLabel, 9);
  EXPECT_EQ(r.secondValue, "25%");
  EXPECT_EQ(r.frameStyle, 2);

  SkillRows dark = SkillRowsOf(Card(20));
  EXPECT_EQ(dark.skillValue, "7%");
  EXPECT_EQ(dark.secondLabel, -1);

  SkillRows poison = SkillRowsOf(Card(6));
  EXPECT_EQ(poison.skillValue, "40");  // its damage over time is the card's damage
  EXPECT_EQ(poison.secondValue, "2.3");

  EXPECT_EQ(ItemValueText(25, 10), "5");
  EXPECT_EQ(ItemValueText(25, 3), "5.7");
  EXPECT_EQ(ItemValueText(28, 5), "20%");
  EXPECT_EQ(SpeedText(Card(12)), "0.86");  // wind reads 10 % under its timer
}

// The second of each pair's skill rows shows another value than the first, so it needs a
// name of its own: the wind pair's extra gust is no second "Wind Power".
TEST(CardStats, EachPairsSecondRowHasANameOfItsOwn) {
  struct {
    int card, skillLabel, secondLabel;
  } cases[] = {{2, 3, 5}, {6, 4, 3}, {10, 5, 9}, {14, 6, 7}, {18, 8, 5}, {22, 10, 9}};
  for (const auto& c : cases) {
    SkillRows r = SkillRowsOf(Card(c.card));
    EXPECT_EQ(r.skillLabel, c.skillLabel) << "card " << c.card;
    EXPECT_EQ(r.secondLabel, c.secondLabel) << "card " << c.card;
  }
}

}  // namespace

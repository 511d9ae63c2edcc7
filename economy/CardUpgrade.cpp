/*
 * Works out what a card's next level costs and changes the record when it is gained. CostOf
 * measures the missing copies and stars and prices them in diamonds, and DiaPaymentOf turns that
 * cost into amounts to add. ApplyLevelUp takes no payment itself, and it changes the level and
 * often maxCnt, so the price must be worked out before it runs. Card 24 has its own pair of
 * functions, which do take the copies.
 */
#include "economy/CardUpgrade.h"

#include "core/Cards.h"

namespace {

bool IsCat(const CardData& c) { return IsCatCard(c.cardID); }
bool IsElectric(const CardData& c) { return ElementOf(c.cardID) == Element::Electric; }

// Skills grow with the first 29 levels; damage keeps growing for ever.
constexpr int kLastSkillLevel = 29;

}  // namespace

int StarPrice(const CardData& card) {
  int l = card.level;
  if (!IsCat(card)) return 100 * l + 100;
  switch (card.rarity) {
    case 1: return 20 * l + 80;
    case 2: return 30 * l + 120;
    case 3: return 50 * l + 150;
    default: return 10 * l + 40;
  }
}

int CopyPrice(const CardData& card) {
  if (!IsCat(card)) return 30;
  switch (card.rarity) {
    case 1: return 40;
    case 2: return 80;
    case 3: return 400;
    default: return 10;
  }
}

// Whole division drops the remainder: 39 missing stars cost 1 diamond and 60 cost 3.
int StarShortfallPrice(int tearX) {
  if (tearX <= 0) return 0;
  return tearX < 20 ? 1 : tearX / 20;
}

// A cat of rarity 2 at level 3 costs 210 stars. With 150 stars and 7 of 10 copies, 60 stars add 3
// diamonds and 3 copies add 240, so diaCost is 243.
LevelUpCost CostOf(const CardData& card, int stars) {
  LevelUpCost c;
  c.starCost = StarPrice(card);
  if (stars < c.starCost) {
    c.tearX = c.starCost - stars;
    c.diaCost += StarShortfallPrice(c.tearX);
  }
  if (card.curCnt < card.maxCnt) {
    c.cardX = card.maxCnt - card.curCnt;
    c.diaCost += c.cardX * CopyPrice(card);
  }
  return c;
}

bool CanLevelUpForStars(const CardData& card, int stars) {
  return card.level < card.maxLevel && card.curCnt > 0 && card.curCnt >= card.maxCnt && stars >= StarPrice(card);
}

int LevelUpPoints(const CardData& card) {
  if (!IsCat(card)) return 0;
  static constexpr int kByRarity[] = {1, 2, 5, 10};
  return card.rarity >= 0 && card.rarity < 4 ? kByRarity[card.rarity] : 1;
}

DiaLevelUpPayment DiaPaymentOf(const CardData& card, const LevelUpCost& cost) {
  // With 7 of 10 copies, 3 - 10 takes the 7 held; with 12 of 10, 0 - 10 leaves 2.
  return {cost.cardX - card.maxCnt, cost.tearX - cost.starCost, -cost.diaCost};
}

void ApplyLevelUp(MyInfo& info, CardData& card) {
  card.level += 1;
  const int id = card.cardID;
  if (id == itemcard::kMakeTime || id == itemcard::kMakeCount) {
    card.maxCnt += 1;
  } else if (id == itemcard::kMakeSlots) {
    info.makeSlotCnt += 1;
    if (card.level < card.maxLevel) card.maxCnt += 1;
  } else if (!IsCat(card)) {
    if (card.level < card.maxLevel) card.maxCnt += 1;
  } else {
    if (IsElectric(card) && (card.level == 11 || card.level == 21 || card.level == 31)) card.skillvalue1 += 1;
    // Computed afresh from the base, so level 5 has standardDamage plus four steps.
    card.damage = card.standardDamage + card.upDamage * (card.level - 1);
    if (card.level <= kLastSkillLevel) {
      card.skillvalue1 += card.upSkillvalue1;
      card.skillvalue2 += card.upSkillvalue2;
    }
  }
}

bool CanMakePlusLevelUp(const CardData& card24) { return card24.curCnt > 0 && card24.curCnt >= card24.maxCnt; }

void ApplyMakePlusLevelUp(MyInfo& info, CardData& card24) {
  // Paid before maxCnt rises, so the old price is taken.
  card24.curCnt -= card24.maxCnt;
  card24.level += 1;
  info.makeGrade += 1;
  if (card24.level <= 3) card24.maxCnt += 1;
}

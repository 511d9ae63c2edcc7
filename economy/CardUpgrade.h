#pragma once
// What a card level costs and what it gives. A level takes a full set of copies and a
// star price; whatever is missing can be bought with diamonds in one step. These are the
// record's side of a level-up; the card screens show them and play the effects.
#include "core/MyInfo.h"

struct LevelUpCost {
  int starCost = 0;  // stars the next level costs
  int diaCost = 0;   // diamonds that buy every missing copy and star at once
  int cardX = 0;     // copies missing for the next level
  int tearX = 0;     // stars missing for the next level
};

// The star price of the next level of a cat card (by rarity) or an item card 25 to 29.
int StarPrice(const CardData& card);
// Diamonds for one missing copy.
int CopyPrice(const CardData& card);
// Diamonds for a star shortfall: at least one, then one per twenty stars.
int StarShortfallPrice(int tearX);
LevelUpCost CostOf(const CardData& card, int stars);

// A full set of copies and the star price in hand, below the maximum level.
bool CanLevelUpForStars(const CardData& card, int stars);
// Level-up points a cat card's level pays: 1, 2, 5 or 10 by rarity; item cards pay none.
int LevelUpPoints(const CardData& card);

// Copies and stars after the one-step diamond purchase: the copies held are used up and
// the missing ones bought (a surplus stays), every star up to the price is paid and the
// diamonds cover the rest.
struct DiaLevelUpPayment {
  int copies = 0;    // added to curCnt (never positive)
  int stars = 0;     // added to the stars (never positive)
  int diamonds = 0;  // added to the diamonds (never positive)
};
DiaLevelUpPayment DiaPaymentOf(const CardData& card, const LevelUpCost& cost);

// The level rises by one, then per card kind: the copies the next level needs, the
// summon slots, the chances (the caller recomputes them), or a cat's damage and skills.
void ApplyLevelUp(MyInfo& info, CardData& card);

// Card 24, summon +1, paid with its own copies (the level-up points): one grade more for
// every new cat, and one point more per level up to level 3.
bool CanMakePlusLevelUp(const CardData& card24);
void ApplyMakePlusLevelUp(MyInfo& info, CardData& card24);

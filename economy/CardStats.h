#pragma once
// The numbers a card's detail panel shows, in the formats players read them in: skill
// values with up to two or three decimals, counts as whole numbers, chances in percent.
#include <string>

#include "core/MyInfo.h"

// A number with at most `maxDecimals` decimals, trailing zeros dropped ("0.##": 1.5 ->
// "1.5", 2.0 -> "2", 0.125 -> "0.13"); halves round away from zero.
std::string FormatDecimals(double value, int maxDecimals);
// A whole number with thousands separators ("N0": 1234.6 -> "1,235").
std::string FormatWhole(double value);

// The skill rows of a cat card: their "catdesc" labels, the "catdesc2" description and
// the values as they read. secondLabel is -1 for cards with one skill row.
struct SkillRows {
  int skillLabel = 0;
  int descEntry = 0;
  std::string skillValue;
  int secondLabel = -1;
  std::string secondValue;
  int frameStyle = 0;  // the element's frame
};
SkillRows SkillRowsOf(const CardData& card);

// The cat's attack speed as shown (the wind cats' gusts read 10 % slower than their timer).
std::string SpeedText(const CardData& card);
std::string RangeText(const CardData& card);

// What an item card's level means, as the detail panel shows it: the summon grade, the
// seconds per charge, the charges, the slots, or a chance in percent.
std::string ItemValueText(int id, int level);

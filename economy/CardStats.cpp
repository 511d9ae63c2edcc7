#include "economy/CardStats.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/Cards.h"

std::string FormatDecimals(double value, int maxDecimals) {
  double scale = std::pow(10.0, maxDecimals);
  // Card values are floats summed level by level: 1.7799999 stands for 1.78 and 0.8549999
  // for 0.855. Read them to a float's six digits first, then round what is shown.
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.6g", value);
  double scaled = std::round(std::strtod(digits, nullptr) * scale * 1e6) / 1e6;
  double rounded = (scaled < 0 ? -std::floor(-scaled + 0.5) : std::floor(scaled + 0.5)) / scale;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", maxDecimals, rounded);
  std::string s = buf;
  if (s.find('.') != std::string::npos) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
  }
  if (s == "-0") s = "0";
  return s;
}

std::string FormatWhole(double value) {
  double r = value < 0 ? -std::floor(-value + 0.5) : std::floor(value + 0.5);
  bool negative = r < 0;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0f", std::fabs(r));
  std::string digits = buf, out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return negative && out != "0" ? "-" + out : out;
}

SkillRows SkillRowsOf(const CardData& c) {
  const int id = c.cardID;
  const double v1 = c.skillvalue1, v2 = c.skillvalue2;
  SkillRows r;
  r.frameStyle = GroupOf(ElementOf(id));
  // Every pair of cards of an element shares its rows; the higher pair adds a second skill.
  const bool second = RarityOf(id) >= Rarity::Epic;
  switch (ElementOf(id)) {
    case Element::Fire:  // the blast's reach, then the stun of the higher pair
      r.skillLabel = 3;
      r.skillValue = FormatDecimals(v1, 2);
      if (second) r.secondLabel = 5, r.secondValue = FormatDecimals(v2, 2);
      break;
    case Element::Poison:  // damage over time, then the splash's reach
      r.skillLabel = 4;
      r.skillValue = FormatWhole(c.damage);
      if (second) r.secondLabel = 3, r.secondValue = FormatDecimals(v1, 2);
      break;
    case Element::Ice:  // the freeze, then the slow
      r.skillLabel = 5;
      r.skillValue = FormatDecimals(v1, 3);
      if (second) r.secondLabel = 9, r.secondValue = FormatDecimals(v2 * 100, 1) + "%";
      break;
    case Element::Wind:  // the push, then the extra gust
      r.skillLabel = 6;
      r.skillValue = FormatDecimals(v1, 3);
      // The gust's chance is no second "Wind Power": it is named as the extra hit it is.
      if (second) r.secondLabel = 7, r.secondValue = FormatDecimals(v2 / 10, 1) + "%";
      break;
    case Element::Electric:  // the chain, then the stun
      r.skillLabel = 8;
      r.skillValue = FormatWhole(v1);
      if (second) r.secondLabel = 5, r.secondValue = FormatDecimals(v2, 2);
      break;
    default:  // dark: the knock-out chance, then the slow
      r.skillLabel = 10;
      r.skillValue = FormatDecimals(v1 / 10, 2) + "%";
      if (second) r.secondLabel = 9, r.secondValue = FormatDecimals(v2 * 100, 1) + "%";
      break;
  }
  r.descEntry = id / 2;
  return r;
}

std::string SpeedText(const CardData& c) {
  const bool wind = ElementOf(c.cardID) == Element::Wind;
  return FormatDecimals(wind ? c.attackSpeed * 0.9 : c.attackSpeed, 2);
}

std::string RangeText(const CardData& c) { return FormatDecimals(c.range, 2); }

std::string ItemValueText(int id, int level) {
  switch (id) {
    case itemcard::kMakeGrade: return std::to_string(level);
    case itemcard::kMakeTime: return FormatDecimals(6 - 0.1 * level, 2);
    case itemcard::kMakeCount: return std::to_string(level + 6);
    case itemcard::kMakeSlots: return std::to_string(level + 8);
    case itemcard::kMakeChance:
    case itemcard::kMergeChance: return std::to_string(2 * level + 10) + "%";
    default: return "";
  }
}

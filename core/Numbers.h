#pragma once
// Short display of large amounts: leading digits and a letter suffix, each suffix one more
// power of a thousand ("A" thousands, "B" millions, ..., "ZZZ").
#include <string>
#include <vector>

#include "platform/BigInteger.h"

// The 79 suffixes: "A"-"Z", "AA"-"ZZ", "AAA"-"ZZZ", then "ZZZ" once more.
std::vector<std::string> BuildNumberSymbols();

// Money: 1000 -> "1.00A", 12345 -> "12.34A", 123456 -> "123.45A". Digits past those shown
// are cut, never rounded.
std::string AddNumberSymbol(int value, const std::vector<std::string>& symbols);

// Damage over an enemy, always three significant digits: 1234 -> "1.23A", 12345 -> "12.3A",
// 123456 -> "123A"; past the table (more than 240 digits) "999.99ZZZ".
std::string DamageText(const ww::BigInteger& dealt, const std::vector<std::string>& symbols);

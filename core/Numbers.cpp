/*
 * Shortens amounts by cutting their decimal text, without arithmetic. The digit count modulo 3
 * picks how many digits lead, and the count divided by 3 leads to the suffix. BuildNumberSymbols
 * makes the suffix list that both formatters take.
 */
#include "core/Numbers.h"

namespace {

const std::string kPastTheTable = "999.99ZZZ";

}  // namespace

std::vector<std::string> BuildNumberSymbols() {
  std::vector<std::string> symbols;
  symbols.reserve(79);
  for (int width = 1; width <= 3; ++width) {
    for (char c = 'A'; c <= 'Z'; ++c) symbols.push_back(std::string(width, c));
  }
  // Index 78, which DamageText reaches for 238 to 240 digits.
  symbols.push_back("ZZZ");
  return symbols;
}

std::string AddNumberSymbol(int value, const std::vector<std::string>& symbols) {
  std::string s = std::to_string(value);
  size_t n = s.size();
  if (n < 4) return s;
  size_t lead, symbol;
  switch (n % 3) {
    case 1: lead = 1, symbol = n / 3 - 1; break;
    case 2: lead = 2, symbol = n / 3 - 1; break;
    // Three digits lead, so the suffix is one lower: 123456 has n / 3 = 2 and takes index 0, "A".
    default: lead = 3, symbol = n / 3 - 2; break;
  }
  if (symbol >= symbols.size()) return s;  // a table too short to name it: the plain digits
  return s.substr(0, lead) + "." + s.substr(lead, 2) + symbols[symbol];
}

std::string DamageText(const ww::BigInteger& dealt, const std::vector<std::string>& symbols) {
  std::string s = dealt.ToString();
  size_t n = s.size();
  if (n < 4) return s;
  size_t k = n / 3;
  std::string text;
  size_t symbol;
  if (n % 3 == 1 && k <= 79) {
    text = s.substr(0, 1) + "." + s.substr(1, 2), symbol = k - 1;
  } else if (n % 3 == 2 && k <= 79) {
    text = s.substr(0, 2) + "." + s.substr(2, 1), symbol = k - 1;
  } else if (n % 3 == 0 && k - 2 < 79) {
    // n is at least 6 here, so k - 2 cannot wrap below zero.
    text = s.substr(0, 3), symbol = k - 2;
  } else {
    return kPastTheTable;
  }
  if (symbol >= symbols.size()) return kPastTheTable;
  return text + symbols[symbol];
}

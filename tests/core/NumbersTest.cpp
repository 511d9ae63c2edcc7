// The two short-number rules, money and damage.
#include <gtest/gtest.h>

#include "core/Numbers.h"

namespace {

// A BigInteger can only be checked with EXPECT here, since ASSERT needs a function that returns
// void. Text that does not parse marks the test failed and the run goes on with what Parse left in
// `v`.
ww::BigInteger Digits(const std::string& s) {
  ww::BigInteger v;
  EXPECT_TRUE(ww::BigInteger::Parse(s, v));
  return v;
}

// `digits` counts the leading 1, so OneThen(4) is "1000", or 10 to the power 3. It must be at
// least 1, because 0 would wrap the unsigned length.
std::string OneThen(size_t digits, char fill = '0') { return "1" + std::string(digits - 1, fill); }

// 26 single, 26 double and 26 triple letters make 78 entries, and the repeated "ZZZ" at index 78
// is the 79th. Entry i stands for i + 1 groups of three digits.
TEST(NumberSymbols, SeventyNineSuffixesEndingInZZZTwice) {
  auto s = BuildNumberSymbols();
  ASSERT_EQ(s.size(), 79u);
  EXPECT_EQ(s[0], "A");
  EXPECT_EQ(s[25], "Z");
  EXPECT_EQ(s[26], "AA");
  EXPECT_EQ(s[51], "ZZ");
  EXPECT_EQ(s[52], "AAA");
  EXPECT_EQ(s[77], "ZZZ");
  EXPECT_EQ(s[78], "ZZZ");
}

// Digits past the second decimal are dropped, never rounded: 1999 is 1.999 thousand and shows as
// 1.99A. Below 1000 there is no suffix and no decimals.
TEST(NumberSymbols, MoneyShowsTwoDecimalsAndCutsTheRest) {
  auto s = BuildNumberSymbols();
  struct Case {
    int value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {999, "999"},
      {1000, "1.00A"},
      {1999, "1.99A"},
      {12345, "12.34A"},
      {123456, "123.45A"},
      {1000000, "1.00B"},
      {1234567, "1.23B"},
      {99999999, "99.99B"},
      {999999999, "999.99B"},
      {2147483647, "2.14C"},
  };
  for (const auto& c : cases) EXPECT_EQ(AddNumberSymbol(c.value, s), c.text) << c.value;
}

TEST(NumberSymbols, DamageShowsThreeSignificantDigits) {
  auto s = BuildNumberSymbols();
  struct Case {
    std::string value;
    std::string text;
  } cases[] = {
      {"0", "0"},
      {"999", "999"},
      {"1000", "1.00A"},
      {"1234", "1.23A"},
      {"12345", "12.3A"},
      {"100000", "100A"},
      {"123456", "123A"},
      {"1234567", "1.23B"},
      {"1999999", "1.99B"},
      {OneThen(79), "1.00Z"},
      {OneThen(82), "1.00AA"},
      {OneThen(235), "1.00ZZZ"},
      {OneThen(238), "1.00ZZZ"},
      {OneThen(240), "100ZZZ"},
      {OneThen(241), "999.99ZZZ"},
      {OneThen(300), "999.99ZZZ"},
  };
  for (const auto& c : cases) EXPECT_EQ(DamageText(Digits(c.value), s), c.text) << c.value.size() << " digits";
}

// 235 digits leave 78 groups after the 1, so index 77, and 238 digits reach index 78, the last.
// From 241 digits on there is no entry left, and the fixed text appears whatever table was passed.
TEST(NumberSymbols, DamageAtTheEndOfTheTablePicksTheRightEntry) {
  // Numbered suffixes tell the two "ZZZ" entries apart.
  std::vector<std::string> numbered;
  for (int i = 0; i < 79; ++i) numbered.push_back("#" + std::to_string(i));
  struct Case {
    size_t digits;
    std::string text;
  } cases[] = {
      {4, "1.00#0"},    {6, "100#0"},     {7, "1.00#1"},   {235, "1.00#77"},   {236, "10.0#77"},   {237, "100#77"},
      {238, "1.00#78"}, {239, "10.0#78"}, {240, "100#78"}, {241, "999.99ZZZ"}, {242, "999.99ZZZ"}, {243, "999.99ZZZ"},
  };
  for (const auto& c : cases) EXPECT_EQ(DamageText(Digits(OneThen(c.digits)), numbered), c.text) << c.digits;
  // A table too short never reads past its end.
  EXPECT_EQ(DamageText(Digits(OneThen(10)), {"A"}), "999.99ZZZ");
  // Money has its own way out: with no entry for millions it shows the plain digits, not the fixed
  // text that damage uses.
  EXPECT_EQ(AddNumberSymbol(1000000, {"A"}), "1000000");
}

}  // namespace

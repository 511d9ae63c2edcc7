// Hit points and damage: exact arithmetic on both sides of the 64-bit boundary.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/BigInteger.h"
#include "platform/Log.h"

using ww::BigInteger;

namespace {

// Tests big integers mainly through decimal text: Big parses the operands, the test computes, and
// ToString is compared with a written result, so numbers far beyond 64 bits can be checked digit
// for digit. Values on both sides of the int64 limits come back in several tests, since a result
// may cross them in either direction. The later tests cover conversion from and to floating point,
// and copying and moving.
BigInteger Big(const std::string& text) {
  BigInteger v;
  EXPECT_TRUE(BigInteger::Parse(text, v)) << text;
  return v;
}

// With a minus sign in front, the same digits are the smallest int64, so this one string serves
// both limits.
const std::string k2e63 = "9223372036854775808";  // one past the largest int64
const std::string k2e64 = "18446744073709551616";

TEST(BigInteger, ParseAndWriteBack) {
  for (const std::string& s :
       {std::string("0"), std::string("20"), std::string("-7"), std::string("9223372036854775807"), "-" + k2e63, k2e63,
        std::string(300, '9'), "-1" + std::string(299, '0')}) {
    EXPECT_EQ(Big(s).ToString(), s);
  }
  // Writing gives one form per value: no minus on zero and no leading zeros.
  EXPECT_EQ(Big("-0").ToString(), "0");
  EXPECT_EQ(Big("007").ToString(), "7");
  EXPECT_EQ(Big("-" + std::string(30, '0') + "5").ToString(), "-5");

  for (const char* bad : {"", "-", "+5", " 5", "5 ", "1,000", "1e5", "0x10", "--1", "12a"}) {
    // Starts at 42 to show that a failed parse leaves its target as it was.
    BigInteger v(42);
    EXPECT_FALSE(BigInteger::Parse(bad, v)) << bad;
    EXPECT_EQ(v, BigInteger(42));
  }
}

TEST(BigInteger, ArithmeticTable) {
  const std::string big = "123456789012345678901234567890";
  struct Case {
    std::string a, op, b, result;
  } cases[] = {
      {"7", "+", "5", "12"},
      {"-7", "-", "5", "-12"},
      {"9223372036854775807", "+", "1", k2e63},  // leaves the small range
      {k2e63, "-", "1", "9223372036854775807"},  // and comes back
      {"-9223372036854775807", "-", "2", "-9223372036854775809"},
      {"4294967296", "*", "4294967296", k2e64},
      {big, "*", "0", "0"},
      {big, "*", "-1", "-" + big},
      {big, "*", big, "15241578753238836750495351562536198787501905199875019052100"},
      {big, "-", big, "0"},
      {"7", "/", "2", "3"},
      {"-7", "/", "2", "-3"},  // toward zero, not down
      {"7", "/", "-2", "-3"},
      {"-7", "/", "-2", "3"},
      {"-" + big, "/", "7", "-17636684144620811271604938270"},
      {big, "/", "-" + big, "-1"},
      {"5", "/", big, "0"},
      {"-9223372036854775807", "/", "-1", "9223372036854775807"},
      {"-7", "%", "2", "-1"},
      {"160", "*", "12", "1920"},
  };
  for (const auto& c : cases) {
    BigInteger a = Big(c.a), b = Big(c.b), r;
    if (c.op == "+") r = a + b;
    if (c.op == "-") r = a - b;
    if (c.op == "*") r = a * b;
    if (c.op == "/") r = a / b;
    // The remainder takes the sign of the dividend, which fits division toward zero: -7 is 2 times
    // -3, plus -1.
    if (c.op == "%") r = a % b;
    EXPECT_EQ(r.ToString(), c.result) << c.a << " " << c.op << " " << c.b;
  }
}

TEST(BigInteger, DivisionByZeroIsLoggedAndGivesZero) {
  // Cleared first, so the count at the end holds just the two divisions, one of a small value and
  // one of a 40-digit value.
  ww::Log::ClearCaptured();
  EXPECT_EQ((BigInteger(5) / BigInteger(0)).ToString(), "0");
  EXPECT_EQ((Big(std::string(40, '9')) / 0).ToString(), "0");
  EXPECT_EQ(ww::Log::Captured().size(), 2u);
}

TEST(BigInteger, Pow) {
  struct Case {
    std::string base;
    // A negative exponent gives the reciprocal cut toward zero: 5 to the -1 is 0, while 1 and -1
    // keep a magnitude of 1 and the odd power keeps the sign. Anything to the power 0 is 1, zero
    // included.
    int exponent;
    std::string result;
  } cases[] = {
      {"2", 0, "1"},
      {"0", 0, "1"},
      {"-3", 3, "-27"},
      {"10", 18, "1000000000000000000"},
      {"2", 63, k2e63},
      {"2", 64, k2e64},
      {"-2", 63, "-" + k2e63},
      {"10", 300, "1" + std::string(300, '0')},
      {k2e64, 2, "340282366920938463463374607431768211456"},
      {"5", -1, "0"},
      {"1", -4, "1"},
      {"-1", -3, "-1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Big(c.base).Pow(c.exponent).ToString(), c.result) << c.base << "^" << c.exponent;
  }
}

TEST(BigInteger, ComparesAcrossSizesAndWithZero) {
  // The list is strictly ascending, so comparing two indexes gives the expected answer for each
  // pair.
  std::vector<BigInteger> ascending = {
      Big("-" + std::string(50, '9')), Big("-" + k2e63), BigInteger(-1), BigInteger(0), BigInteger(1),
      Big("9223372036854775807"),      Big(k2e63),       Big(k2e64)};
  for (size_t i = 0; i < ascending.size(); ++i) {
    for (size_t j = 0; j < ascending.size(); ++j) {
      EXPECT_EQ(ascending[i] < ascending[j], i < j) << i << " " << j;
      EXPECT_EQ(ascending[i] == ascending[j], i == j) << i << " " << j;
    }
    // Zero sits at index 3, with the negatives before it and the positives after; keep this in
    // step when adding a value.
    int sign = i < 3 ? -1 : (i == 3 ? 0 : 1);
    EXPECT_EQ(ascending[i].Sign(), sign);
    EXPECT_EQ(ascending[i] <= 0, sign <= 0);
    EXPECT_EQ(0 < ascending[i], sign > 0);
  }
}

TEST(BigInteger, FromFloatDropsTheFraction) {
  EXPECT_EQ(BigInteger(7.9f).ToString(), "7");
  // Cut toward zero, so -7.9 becomes -7 and not -8.
  EXPECT_EQ(BigInteger(-7.9f).ToString(), "-7");
  EXPECT_EQ(BigInteger(0.4f).ToString(), "0");
  EXPECT_EQ(BigInteger(1e20f).ToString(), "100000002004087734272");  // the float's exact value
  // Infinity and NaN have no integer value and give 0.
  EXPECT_EQ(BigInteger(std::numeric_limits<float>::infinity()).ToString(), "0");
  EXPECT_EQ(BigInteger(std::nanf("")).ToString(), "0");
}

TEST(BigInteger, ToFloatRoundsToNearest) {
  EXPECT_EQ(BigInteger(16777217).ToFloat(), 16777216.f);  // tie, to even
  // Midway between 16777218 and 16777220; the tie to even goes up here, where the one above went
  // down.
  EXPECT_EQ(BigInteger(16777219).ToFloat(), 16777220.f);
  // 2^64 + 2^40 + 1 lies just above the midpoint between two floats: truncation (what
  // mpz_get_d does) would give 2^64, nearest gives the float above.
  BigInteger justAbove = Big(k2e64) + BigInteger(int64_t(1) << 40) + 1;
  // Floats just above 2^64 are 2^41 apart, so 2^40 is the midpoint and the extra 1 tips it upward.
  EXPECT_EQ(justAbove.ToFloat(), std::nextafter(18446744073709551616.f, INFINITY));
  EXPECT_EQ(Big("-" + k2e64).ToFloat(), -18446744073709551616.f);
  EXPECT_EQ(Big("1" + std::string(38, '0')).ToFloat(), 1e38f);
  // 10^39 is beyond the largest float, about 3.4 times 10^38, and becomes infinity; a double still
  // holds 10^300.
  EXPECT_EQ(Big("1" + std::string(39, '0')).ToFloat(), INFINITY);
  EXPECT_EQ(Big("-1" + std::string(300, '0')).ToDouble(), -1e300);
}

TEST(BigInteger, CopiesAndMovesKeepValues) {
  BigInteger a = Big(std::string(60, '7'));
  BigInteger b = a;
  BigInteger c = std::move(a);
  // The copy must own its digits, since the value it was copied from has just been moved away.
  EXPECT_EQ(b.ToString(), std::string(60, '7'));
  EXPECT_EQ(c, b);
  a = c;  // a moved-from value can be assigned again
  EXPECT_EQ(a, b);
  b = BigInteger(3);
  c = std::move(b);
  EXPECT_EQ(c.ToString(), "3");
  // Assigning a value to itself must not release or overwrite its digits before they are read.
  a = a;
  EXPECT_EQ(a.ToString(), std::string(60, '7'));
}

}  // namespace

#pragma once
// Signed integer of unbounded size for hit points and damage. Values that fit in 64 bits
// stay in a plain int64 and never touch GMP; larger ones live in an mpz_t.
#include <gmp.h>

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace ww {

class BigInteger {
 public:
  BigInteger() = default;  // zero
  BigInteger(int32_t value) : small_(value) {}
  BigInteger(int64_t value) : small_(value) {}
  // Drops the fraction (7.9 gives 7, -7.9 gives -7); NaN and infinities give 0.
  explicit BigInteger(float value) : BigInteger(double(value)) {}
  explicit BigInteger(double value);
  static BigInteger FromFloat(float value) { return BigInteger(value); }

  BigInteger(const BigInteger& other);
  BigInteger(BigInteger&& other) noexcept;
  BigInteger& operator=(const BigInteger& other);
  BigInteger& operator=(BigInteger&& other) noexcept;
  ~BigInteger();

  // Decimal digits with an optional leading '-', nothing else (no '+', spaces or
  // separators). On false `out` is unchanged.
  static bool Parse(std::string_view text, BigInteger& out);
  // Digits with a leading '-' when negative; the form the save file stores.
  std::string ToString() const;

  float ToFloat() const;    // nearest float; beyond the float range, an infinity
  double ToDouble() const;  // nearest double, likewise
  int Sign() const;         // -1, 0 or 1
  bool IsZero() const { return Sign() == 0; }

  // Non-negative powers as usual; a negative power gives the truncated quotient 1 / x^-n
  // (0 unless x is 1 or -1).
  BigInteger Pow(int exponent) const;

  BigInteger operator-() const;
  friend BigInteger operator+(const BigInteger& a, const BigInteger& b);
  friend BigInteger operator-(const BigInteger& a, const BigInteger& b);
  friend BigInteger operator*(const BigInteger& a, const BigInteger& b);
  // Truncates toward zero. Dividing by zero logs an error and gives 0 rather than
  // taking the game down.
  friend BigInteger operator/(const BigInteger& a, const BigInteger& b);
  friend BigInteger operator%(const BigInteger& a, const BigInteger& b);  // sign of a
  BigInteger& operator+=(const BigInteger& b) { return *this = *this + b; }
  BigInteger& operator-=(const BigInteger& b) { return *this = *this - b; }
  BigInteger& operator*=(const BigInteger& b) { return *this = *this * b; }
  BigInteger& operator/=(const BigInteger& b) { return *this = *this / b; }

  friend bool operator==(const BigInteger& a, const BigInteger& b) { return Compare(a, b) == 0; }
  friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) { return Compare(a, b) <=> 0; }

 private:
  static int Compare(const BigInteger& a, const BigInteger& b);
  void CopyInto(mpz_t out) const;        // out must be uninitialised; it is initialised here
  static BigInteger Adopt(mpz_t value);  // takes ownership of an initialised value
  template <typename F>
  F ToFloating() const;

  bool big_ = false;
  int64_t small_ = 0;  // the value while !big_
  mpz_t z_;            // the value while big_; uninitialised otherwise
};

}  // namespace ww

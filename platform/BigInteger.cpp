/*
 * Does whole-number arithmetic in an int64 where the result fits and hands the rest to GMP. The
 * binary operators try machine arithmetic first; failing that, CopyInto makes GMP copies of both
 * operands, GMP computes into the first, and Adopt takes that one over, going back to an int64 if
 * the result is small enough. z_ is initialised only while big_ is set, so constructors,
 * assignments and the destructor must change the two together.
 */
#include "platform/BigInteger.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "platform/Log.h"

namespace ww {
namespace {

// GMP speaks `long`; on platforms where long is 32 bits the 64-bit values go through
// mpz_import/export instead.
void SetInt64(mpz_t z, int64_t v) {
  if constexpr (sizeof(long) >= sizeof(int64_t)) {
    mpz_set_si(z, long(v));
  } else {
    // Negating in unsigned arithmetic is defined even for the lowest int64, where -v would
    // overflow. mpz_import reads magnitudes only, so the sign is put back afterwards.
    uint64_t mag = v < 0 ? uint64_t(0) - uint64_t(v) : uint64_t(v);
    mpz_import(z, 1, -1, sizeof mag, 0, 0, &mag);
    if (v < 0) mpz_neg(z, z);
  }
}

uint64_t GetLowUint64(const mpz_t z) {  // low 64 bits of |z|
  if constexpr (sizeof(unsigned long) >= sizeof(uint64_t)) {
    return uint64_t(mpz_get_ui(z));
  } else {
    // mpz_export writes no word for a zero value, so the result must start at 0.
    uint64_t out = 0;
    size_t words = 0;
    mpz_t low;
    mpz_init(low);
    mpz_abs(low, z);
    // Cut to 64 bits first: mpz_export writes as many words as the value needs, and `out` has room
    // for one.
    mpz_fdiv_r_2exp(low, low, 64);
    mpz_export(&out, &words, -1, sizeof out, 0, 0, low);
    mpz_clear(low);
    return out;
  }
}

// |z| < 2^63, so the value fits an int64 with room for negation.
bool FitsSmall(const mpz_t z) { return mpz_sizeinbase(z, 2) <= 63; }

// Call only after FitsSmall: a magnitude below 2^63 makes both the cast and the negation exact.
int64_t GetSmall(const mpz_t z) {
  int64_t mag = int64_t(GetLowUint64(z));
  return mpz_sgn(z) < 0 ? -mag : mag;
}

}  // namespace

BigInteger::BigInteger(double value) {
  // GMP cannot convert NaN or an infinity; returning here leaves the default members, which are
  // zero.
  if (!std::isfinite(value)) return;
  double whole = std::trunc(value);
  if (std::fabs(whole) < 9.0e18) {
    small_ = int64_t(whole);
  } else {
    mpz_init_set_d(z_, whole);
    big_ = true;
  }
}

BigInteger::BigInteger(const BigInteger& other) : big_(other.big_), small_(other.small_) {
  if (big_) mpz_init_set(z_, other.z_);
}

BigInteger::BigInteger(BigInteger&& other) noexcept : big_(other.big_), small_(other.small_) {
  if (big_) {
    // Both objects now point at the same limbs, so the source must drop big_ or its destructor
    // would free them a second time.
    z_[0] = other.z_[0];  // takes over the limbs, as gmpxx's own move does
    other.big_ = false;
    other.small_ = 0;
  }
}

BigInteger& BigInteger::operator=(const BigInteger& other) {
  if (this == &other) return *this;
  if (other.big_) {
    if (big_) {
      mpz_set(z_, other.z_);
    } else {
      // z_ holds nothing usable while big_ is false, so it needs initialising here, whereas
      // mpz_set above reuses limbs that already exist.
      mpz_init_set(z_, other.z_);
      big_ = true;
    }
  } else {
    if (big_) mpz_clear(z_);
    big_ = false;
    small_ = other.small_;
  }
  return *this;
}

BigInteger& BigInteger::operator=(BigInteger&& other) noexcept {
  // Without this check a self-move would free the limbs and then take them over.
  if (this == &other) return *this;
  if (big_) mpz_clear(z_);
  big_ = other.big_;
  small_ = other.small_;
  if (big_) {
    z_[0] = other.z_[0];
    other.big_ = false;
    other.small_ = 0;
  }
  return *this;
}

BigInteger::~BigInteger() {
  if (big_) mpz_clear(z_);
}

void BigInteger::CopyInto(mpz_t out) const {
  if (big_) {
    mpz_init_set(out, z_);
  } else {
    mpz_init(out);
    SetInt64(out, small_);
  }
}

// The caller must neither clear nor use `value` afterwards: its limbs are either freed here or
// owned by the result. This is also where a large computation shrinks back, as when 10^20 - (10^20
// - 1) gives a small 1.
BigInteger BigInteger::Adopt(mpz_t value) {
  BigInteger r;
  if (FitsSmall(value)) {
    r.small_ = GetSmall(value);
    mpz_clear(value);
  } else {
    r.z_[0] = value[0];
    r.big_ = true;
  }
  return r;
}

bool BigInteger::Parse(std::string_view text, BigInteger& out) {
  size_t start = (!text.empty() && text[0] == '-') ? 1 : 0;
  if (text.size() == start) return false;
  for (size_t i = start; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  // Eighteen digits reach at most 10^18 - 1, well below 2^63, so the loop cannot overflow. Longer
  // text goes through GMP, and Adopt still makes it small if, say, it was mostly leading zeros.
  if (text.size() - start <= 18) {
    int64_t v = 0;
    for (size_t i = start; i < text.size(); ++i) v = v * 10 + (text[i] - '0');
    out = BigInteger(start ? -v : v);
    return true;
  }
  std::string digits(text);  // mpz_set_str wants a terminated string
  mpz_t z;
  mpz_init(z);
  mpz_set_str(z, digits.c_str(), 10);
  out = Adopt(z);
  return true;
}

std::string BigInteger::ToString() const {
  if (!big_) return std::to_string(small_);
  // mpz_sizeinbase may count one digit too many in base 10 and leaves out the sign and the
  // terminator; the two extra bytes hold those, and the resize trims what is left over.
  std::string s(mpz_sizeinbase(z_, 10) + 2, '\0');
  mpz_get_str(s.data(), 10, z_);
  s.resize(std::strlen(s.c_str()));
  return s;
}

template <typename F>
F BigInteger::ToFloating() const {
  if (!big_) return F(small_);
  // Keep the top 64 bits and fold everything below into a sticky bit: the one rounding
  // that follows (64 bits down to the mantissa) then lands on the nearest value.
  size_t bits = mpz_sizeinbase(z_, 2);
  constexpr size_t kMaxBits = size_t(std::numeric_limits<F>::max_exponent);
  F sign = mpz_sgn(z_) < 0 ? F(-1) : F(1);
  if (bits > kMaxBits) return sign * std::numeric_limits<F>::infinity();
  size_t shift = bits > 64 ? bits - 64 : 0;
  mpz_t top;
  mpz_init(top);
  mpz_abs(top, z_);
  // The lowest set bit lies below the cut exactly when the shift drops something non-zero. For
  // 2^88 + 2^64 + 1 as a float, the top 64 bits alone are a tie that would round down to 2^88; the
  // sticky bit tips it up to 2^88 + 2^65.
  bool sticky = shift > 0 && mpz_scan1(top, 0) < shift;
  mpz_tdiv_q_2exp(top, top, shift);
  uint64_t mantissa = GetLowUint64(top) | (sticky ? 1u : 0u);
  mpz_clear(top);
  return sign * std::ldexp(F(mantissa), int(shift));
}

float BigInteger::ToFloat() const { return ToFloating<float>(); }
double BigInteger::ToDouble() const { return ToFloating<double>(); }

int BigInteger::Sign() const {
  if (big_) return mpz_sgn(z_);
  return (small_ > 0) - (small_ < 0);
}

int BigInteger::Compare(const BigInteger& a, const BigInteger& b) {
  if (!a.big_ && !b.big_) return (a.small_ > b.small_) - (a.small_ < b.small_);
  // A big value always lies outside the small range, so its sign decides.
  if (!a.big_) return -mpz_sgn(b.z_);
  if (!b.big_) return mpz_sgn(a.z_);
  // mpz_cmp promises only the sign of its result, so it is reduced to -1, 0 or 1.
  int c = mpz_cmp(a.z_, b.z_);
  return (c > 0) - (c < 0);
}

BigInteger BigInteger::operator-() const {
  if (!big_) return BigInteger(-small_);  // |small_| < 2^63 always holds
  mpz_t r;
  mpz_init(r);
  mpz_neg(r, z_);
  return Adopt(r);
}

BigInteger operator+(const BigInteger& a, const BigInteger& b) {
  int64_t r;
  // A sum of exactly -2^63 does not overflow but is sent to GMP as well: its magnitude needs 64
  // bits, so Adopt keeps it big and the small range stays symmetric.
  if (!a.big_ && !b.big_ && !__builtin_add_overflow(a.small_, b.small_, &r) && r != std::numeric_limits<int64_t>::min())
    return BigInteger(r);
  mpz_t x, y;
  a.CopyInto(x);
  b.CopyInto(y);
  mpz_add(x, x, y);
  mpz_clear(y);
  return BigInteger::Adopt(x);
}

BigInteger operator-(const BigInteger& a, const BigInteger& b) {
  int64_t r;
  if (!a.big_ && !b.big_ && !__builtin_sub_overflow(a.small_, b.small_, &r) && r != std::numeric_limits<int64_t>::min())
    return BigInteger(r);
  mpz_t x, y;
  a.CopyInto(x);
  b.CopyInto(y);
  mpz_sub(x, x, y);
  mpz_clear(y);
  return BigInteger::Adopt(x);
}

BigInteger operator*(const BigInteger& a, const BigInteger& b) {
  int64_t r;
  // 10^10 * 10^10 overflows the int64, so the product is computed again from the untouched
  // operands, not from the wrapped `r`.
  if (!a.big_ && !b.big_ && !__builtin_mul_overflow(a.small_, b.small_, &r) && r != std::numeric_limits<int64_t>::min())
    return BigInteger(r);
  mpz_t x, y;
  a.CopyInto(x);
  b.CopyInto(y);
  mpz_mul(x, x, y);
  mpz_clear(y);
  return BigInteger::Adopt(x);
}

BigInteger operator/(const BigInteger& a, const BigInteger& b) {
  // Must come before either path, since a zero divisor traps in int64 division and in GMP alike.
  if (b.IsZero()) {
    Log::Error("BigInteger division by zero; the quotient is taken as 0.");
    return BigInteger();
  }
  if (!a.big_ && !b.big_) return BigInteger(a.small_ / b.small_);  // no overflow: |a| < 2^63
  mpz_t x, y;
  a.CopyInto(x);
  b.CopyInto(y);
  // The tdiv functions truncate as int64 division does, so both paths agree: -7 / 2 is -3 and -7 %
  // 2 is -1.
  mpz_tdiv_q(x, x, y);
  mpz_clear(y);
  return BigInteger::Adopt(x);
}

BigInteger operator%(const BigInteger& a, const BigInteger& b) {
  if (b.IsZero()) {
    Log::Error("BigInteger division by zero; the remainder is taken as 0.");
    return BigInteger();
  }
  if (!a.big_ && !b.big_) return BigInteger(a.small_ % b.small_);
  mpz_t x, y;
  a.CopyInto(x);
  b.CopyInto(y);
  mpz_tdiv_r(x, x, y);
  mpz_clear(y);
  return BigInteger::Adopt(x);
}

BigInteger BigInteger::Pow(int exponent) const {
  if (exponent < 0) {
    if (!big_ && small_ == 1) return BigInteger(1);
    // For an odd negative exponent the remainder is -1, which still counts as true.
    if (!big_ && small_ == -1) return BigInteger((exponent % 2) ? -1 : 1);
    return BigInteger();  // also 1 / 0^n, which has no value; 0 is the safe answer
  }
  if (!big_) {
    // Repeated squaring on copies: for 3^5 the result goes 3, 3, 243 while the base goes 3, 9, 81.
    // An overflow abandons the attempt, and GMP starts afresh from the unchanged value.
    int64_t result = 1, base = small_;
    bool overflow = false;
    for (int e = exponent;;) {
      if (e & 1) overflow |= __builtin_mul_overflow(result, base, &result);
      e >>= 1;
      // Leaves before a squaring that nobody needs: (10^10)^1 fits, yet squaring its base once
      // more would report an overflow.
      if (!e || overflow) break;
      overflow |= __builtin_mul_overflow(base, base, &base);
      if (overflow) break;
    }
    if (!overflow && result != std::numeric_limits<int64_t>::min()) return BigInteger(result);
  }
  mpz_t x;
  CopyInto(x);
  mpz_pow_ui(x, x, (unsigned long)exponent);
  return Adopt(x);
}

}  // namespace ww

#include "platform/Random.h"

namespace ww {

int Random::Range(int lo, int hi) {
  if (hi <= lo) return lo;
  uint64_t span = uint64_t(int64_t(hi) - int64_t(lo));
  // Rejection keeps every value equally likely and the sequence the same on every platform.
  uint64_t limit = UINT64_MAX - (UINT64_MAX % span);
  uint64_t v;
  do { v = gen_(); } while (v >= limit);
  return int(int64_t(lo) + int64_t(v % span));
}

float Random::Range(float lo, float hi) {
  double u = double(gen_() >> 11) / double((uint64_t(1) << 53) - 1);  // [0, 1] inclusive
  float r = float(lo + (double(hi) - lo) * u);
  if (r > hi) r = hi;
  if (r < lo) r = lo;
  return r;
}

}  // namespace ww

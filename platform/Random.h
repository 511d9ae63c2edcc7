#pragma once
#include <cstdint>
#include <random>

namespace ww {

// The one seedable random source. Integer ranges are half-open [min, max);
// real ranges include both ends [min, max].
class Random {
 public:
  explicit Random(uint64_t seed = 12345) : gen_(seed) {}
  void Seed(uint64_t seed) { gen_.seed(seed); }
  int Range(int minInclusive, int maxExclusive);
  float Range(float minInclusive, float maxInclusive);
  float Value() { return Range(0.f, 1.f); }

 private:
  std::mt19937_64 gen_;
};

}  // namespace ww

#pragma once
// The event shop's four one-time packages: diamonds at once, and boxes that open right after
// the purchase.
#include <array>

struct PackageContents {
  int diamonds;
  int box;    // box id: 1 gold, 2 diamond, 3 legend
  int boxes;  // how many of them
};

inline constexpr std::array<PackageContents, 4> kPackages{{{150, 1, 1}, {1000, 2, 1}, {2000, 3, 1}, {10000, 3, 5}}};
// The packages' former prices, shown struck through ("price" entries), by package.
inline constexpr std::array<int, 4> kPackageOldPrices{6, 7, 8, 10};

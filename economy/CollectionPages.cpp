/*
 * Converts between tab numbers and strip positions: tab 1 stops at -1720, which lies between -800
 * and -2500 and so reads back as page 1.
 */
#include "economy/CollectionPages.h"

namespace {
constexpr float kTabX[] = {0, -1720, -3420, -5120, -6820, -8520, -10220};
constexpr float kPageStart[] = {-800, -2500, -4200, -5900, -7600, -9300, -11000};  // each page's far end
}  // namespace

float TabX(int tab) { return tab >= 0 && tab < 7 ? kTabX[tab] : 0; }

int StripPage(float x) {
  if (x >= 1) return -1;
  for (int p = 0; p < 7; ++p)
    if (x >= kPageStart[p]) return p;
  return -1;
}

/*
 * Turns hex colour text into float channels.
 */
#include "platform/Math.h"
#include <cstdlib>
#include <cstring>

namespace ww {

Color Color::FromHex(const char* hex) {
  if (!hex || hex[0] != '#') return White();
  size_t n = std::strlen(hex + 1);
  if (n != 6 && n != 8) return White();
  // Checked by hand because strtoul would stop quietly at the first bad digit.
  for (size_t i = 1; i <= n; ++i) {
    char c = hex[i];
    bool ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (!ok) return White();
  }
  unsigned long v = std::strtoul(hex + 1, nullptr, 16);
  // Six digits get an opaque alpha: "#ff8000" becomes 0xff8000ff, so the shifts below suit both
  // lengths.
  if (n == 6) v = (v << 8) | 0xff;
  return {((v >> 24) & 0xff) / 255.f, ((v >> 16) & 0xff) / 255.f, ((v >> 8) & 0xff) / 255.f, (v & 0xff) / 255.f};
}

}  // namespace ww

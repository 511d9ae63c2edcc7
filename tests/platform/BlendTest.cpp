// The software "over" against the textbook formula worked in floats: every alpha, tint and
// fade, mirrored or not, clipped or not, each pixel within one step of the exact answer.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/sdl/Blend.h"

using namespace ww;

namespace {

uint32_t Pack(int a, int r, int g, int b) { return uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | b; }
int Chan(uint32_t p, int shift) { return int((p >> shift) & 0xff); }

// Straight colour s tinted, faded, over an opaque d.
uint32_t Reference(uint32_t s, Tint t, uint32_t d) {
  float a = Chan(s, 24) / 255.f * t.a / 255.f;
  auto ch = [&](int shift, uint8_t tint) {
    float c = Chan(s, shift) * (tint / 255.f);
    return int(std::lround(c * a + Chan(d, shift) * (1 - a)));
  };
  return Pack(255, ch(16, t.r), ch(8, t.g), ch(0, t.b));
}

bool Close(uint32_t a, uint32_t b, int tol) {
  for (int shift : {0, 8, 16, 24})
    if (std::abs(Chan(a, shift) - Chan(b, shift)) > tol) return false;
  return true;
}

struct Frame {
  std::vector<uint32_t> px;
  PixelsOut out;
  Frame(int w, int h, uint32_t seed) : px(size_t(w) * h) {
    std::mt19937 rng(seed);
    for (auto& p : px) p = 0xff000000 | (rng() & 0xffffff);
    out = {px.data(), w, h, w};
  }
};

}  // namespace

TEST(Blend, ACopyMatchesTheTextbookOverForEveryAlphaTintAndMirror) {
  // Source alphas cover the see-through, solid and soft cases in every column.
  const int sw = 40, sh = 8;
  std::vector<uint32_t> src(size_t(sw) * sh);
  std::mt19937 rng(7);
  for (size_t i = 0; i < src.size(); ++i) {
    int a = i % 5 == 0 ? 0 : i % 5 == 1 ? 255 : int(rng() & 0xff);
    src[i] = Pack(a, rng() & 0xff, rng() & 0xff, rng() & 0xff);
  }
  const PixelsIn in{src.data(), sw, sh, sw};
  struct Case {
    const char* what;
    Tint tint;
    bool flip;
    PixelRect clip;
    int x, y;
  } cases[] = {
      {"plain", {}, false, {0, 0, 64, 32}, 10, 5},
      {"faded", {255, 255, 255, 128}, false, {0, 0, 64, 32}, 10, 5},
      {"tinted", {200, 40, 90, 255}, false, {0, 0, 64, 32}, 10, 5},
      {"tinted and faded, mirrored", {30, 220, 255, 77}, true, {0, 0, 64, 32}, 10, 5},
      {"clipped on the left and top", {}, false, {20, 8, 64, 32}, 10, 5},
      {"mirrored, clipped by the target's edge", {}, true, {0, 0, 64, 32}, 40, 28},
      {"partly off the target's top left", {255, 255, 255, 200}, false, {0, 0, 64, 32}, -7, -3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Frame f(64, 32, 3);
    const std::vector<uint32_t> before = f.px;
    BlendCopy(f.out, c.clip, in, {0, 0, sw, sh}, c.x, c.y, c.tint, c.flip);
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 64; ++x) {
        const uint32_t was = before[size_t(y) * 64 + x], now = f.px[size_t(y) * 64 + x];
        const int sx = x - c.x, sy = y - c.y;
        const bool inClip = x >= c.clip.x && x < c.clip.x + c.clip.w && y >= c.clip.y && y < c.clip.y + c.clip.h;
        const bool covered = sx >= 0 && sx < sw && sy >= 0 && sy < sh && inClip;
        if (!covered) {
          ASSERT_EQ(now, was) << x << "," << y;
          continue;
        }
        uint32_t s = src[size_t(sy) * sw + (c.flip ? sw - 1 - sx : sx)];
        ASSERT_TRUE(Close(now, Reference(s, c.tint, was), 1)) << x << "," << y << std::hex << " got " << now;
      }
    }
  }
}

TEST(Blend, AStretchKeepsSolidCentresAndASoftEdgeNeverDarkens) {
  // A solid warm square with a see-through black border, stretched 3x over white: the
  // middle is the square's colour, and no pixel is darker than the square or the ground
  // (mixing straight colour with see-through black would leave a grey rim).
  const int n = 6;
  std::vector<uint32_t> src(size_t(n) * n, 0x00000000);
  for (int y = 1; y < n - 1; ++y)
    for (int x = 1; x < n - 1; ++x) src[size_t(y) * n + x] = Pack(255, 250, 180, 60);
  const PixelsIn in{src.data(), n, n, n};
  for (bool flip : {false, true}) {
    SCOPED_TRACE(flip);
    std::vector<uint32_t> px(48 * 48, 0xffffffff);
    PixelsOut out{px.data(), 48, 48, 48};
    BlendScaled(out, {0, 0, 48, 48}, in, {0, 0, n, n}, {6, 6, 18, 18}, {}, flip);
    EXPECT_TRUE(Close(px[15 * 48 + 15], Pack(255, 250, 180, 60), 1));
    EXPECT_EQ(px[2 * 48 + 2], 0xffffffffu);                             // outside the box
    EXPECT_EQ(px[7 * 48 + 7], 0xffffffffu);                             // the see-through border
    for (uint32_t p : px) EXPECT_GE(Chan(p, 8), 179) << std::hex << p;  // green: 180 inside, 255 around
  }
}

TEST(Blend, AFillCoversExactlyItsClippedBoxWithItsAlpha) {
  Frame f(32, 32, 9);
  const std::vector<uint32_t> before = f.px;
  const uint32_t c = Pack(90, 20, 200, 120);
  BlendFill(f.out, {4, 0, 32, 20}, {-5, 10, 20, 30}, c);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const uint32_t was = before[size_t(y) * 32 + x], now = f.px[size_t(y) * 32 + x];
      const bool inside = x >= 4 && x < 15 && y >= 10 && y < 20;
      if (inside)
        ASSERT_TRUE(Close(now, Reference(c, {}, was), 1)) << x << "," << y;
      else
        ASSERT_EQ(now, was) << x << "," << y;
    }
}

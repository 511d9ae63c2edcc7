// Screenshots' own PNG encoder, read back by the image library a viewer would use: every
// pixel comes back exactly, whatever the picture's width and content, and flat art packs.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>

#include "ScratchDir.h"
#include "platform/sdl/PngProbe.h"
#include "platform/sdl/PngWriter.h"

using namespace ww;

namespace {

struct Picture {
  // The pixel count has to be w * h, since At multiplies y by w and checks no bounds.
  int w, h;
  std::vector<uint32_t> px;
  // Rows follow each other without padding, which is why the encoder is given w * 4 as the bytes
  // per row. A pixel holds alpha in its top byte, then red, green and blue.
  uint32_t& At(int x, int y) { return px[size_t(y) * size_t(w) + size_t(x)]; }
};

// The file is closed even after a short write, and a failing close counts as failure too, because
// buffered bytes may reach the disk only then.
bool WriteFile(const std::string& path, const std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && ok;
}

// Rounds instead of truncating: a byte divided by 255 and multiplied back can land just under the
// whole number, and a cast alone would then give one less.
int Byte(float v) { return int(std::lround(v * 255)); }

}  // namespace

TEST(PngWriterTest, EveryPixelComesBackExactly) {
  std::mt19937 rng(7);
  struct Case {
    const char* what;
    int w, h;
    std::function<uint32_t(int x, int y)> colour;
    // Cases that name no limit pass the size check whatever they pack to. The flat one allows 540
    // * 960 * 3 / 100 = 15552 bytes, a hundredth of its raw RGB.
    size_t atMost = SIZE_MAX;  // bytes of the file
  } cases[] = {
      {"one flat colour", 540, 960, [](int, int) { return 0xff5c9e54u; }, 540 * 960 * 3 / 100},
      {"noise", 97, 61, [&](int, int) { return rng(); }},
      {"a gradient", 300, 200, [](int x, int y) { return 0xff000000u | uint32_t(x % 256) << 16 | uint32_t(y % 256); }},
      {"rows that repeat", 200, 90,
       [&](int x, int) { return x % 17 < 8 ? 0xffffffffu : 0xff000000u | uint32_t(x * 2654435761u); }},
      {"runs longer than a match can be", 1000, 3, [](int x, int) { return x < 700 ? 0xff102030u : 0xff405060u; }},
      {"one pixel wide", 1, 40, [](int, int y) { return 0xff000000u | uint32_t(y * 5); }},
      {"one pixel", 1, 1, [](int, int) { return 0xffabcdefu; }},
      {"wider than the match window reaches", 12000, 3,
       [&](int x, int y) { return y == 1 || x % 3 ? 0xff00ff00u : rng(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Picture p{c.w, c.h, std::vector<uint32_t>(size_t(c.w) * size_t(c.h))};
    // Each colour is asked for once and kept, because the noisy cases draw from rng and a second
    // call would give another value.
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) p.At(x, y) = c.colour(x, y);
    std::string png;
    ASSERT_TRUE(EncodeOpaquePng(p.px.data(), c.w, c.h, c.w * 4, png));
    ScratchDir dir;
    ASSERT_TRUE(WriteFile(dir / "shot.png", png));
    PngImage back;
    ASSERT_TRUE(ReadPng(dir / "shot.png", back));
    ASSERT_EQ(back.width, c.w);
    ASSERT_EQ(back.height, c.h);
    int wrong = 0;
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        uint32_t want = p.At(x, y);
        Color got = back.At(x, y);
        // Alpha must read back as 255 even where the source had another value, as the noise does.
        // Mismatches are counted so that a broken picture gives one failure, not one for each
        // pixel.
        wrong += Byte(got.r) != int(want >> 16 & 255) || Byte(got.g) != int(want >> 8 & 255) ||
                 Byte(got.b) != int(want & 255) || Byte(got.a) != 255;
      }
    EXPECT_EQ(wrong, 0);
    EXPECT_LE(png.size(), c.atMost);
  }
}

TEST(PngWriterTest, AnEmptyPictureIsRefused) {
  uint32_t px = 0;
  // Starts with text in it, so the last check shows that a refusal empties the output.
  std::string png = "left over";
  EXPECT_FALSE(EncodeOpaquePng(&px, 0, 1, 4, png));
  EXPECT_FALSE(EncodeOpaquePng(&px, 1, 0, 4, png));
  EXPECT_TRUE(png.empty());
}

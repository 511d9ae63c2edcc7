// Rasters baked by the build stand in for the game's own rasterizing only when they are the
// very picture it would have made: same pixels, same source bytes, same size.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "ScratchDir.h"
#include "platform/Storage.h"
#include "platform/sdl/BakedPictures.h"

using namespace ww;

namespace {

// Holds baked pictures to the game's own rasterizer, pixel for pixel. One test walks the build's
// list and compares each stored raster with a fresh one, another offers good and spoiled files to
// the loader, and the last packs and unpacks made-up pixels with no file at all. Differing judges
// all three, with 0 meaning identical.
std::string Resource(const std::string& path) {
  std::string bytes;
  EXPECT_TRUE(ReadResource(path, bytes)) << path;
  return bytes;
}

// Pixels that differ (every one when the sizes differ).
size_t Differing(const Raster& a, const Raster& b) {
  // One more than the pixel count, so a size mismatch can never read as 0, even for an empty
  // raster; a 40 by 30 picture gives 1201.
  if (a.w != b.w || a.h != b.h || a.argb.size() != b.argb.size()) return size_t(a.w) * size_t(a.h) + 1;
  size_t n = 0;
  for (size_t i = 0; i < a.argb.size(); ++i) n += a.argb[i] != b.argb[i];
  return n;
}

// The half-opaque circle over a solid ground gives blended colours as well as flat ones.
const char* const kSmallSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30"><rect width="40" height="30" fill="#3a7"/>)"
    R"(<circle cx="20" cy="15" r="9" fill="#fd4" opacity="0.5"/></svg>)";

}  // namespace

TEST(BakedPicturesTest, EveryBakedPictureIsWhatTheGameWouldRasterize) {
  std::ifstream list(std::string(WW_SOURCE_ASSETS) + "/../tools/baked_pictures.txt");
  ASSERT_TRUE(list) << "the build's list of pictures to bake";
  BakedPictures baked(BakedDir());
  int checked = 0;
  for (std::string line; std::getline(list, line);) {
    // Blank lines and lines starting with # are skipped; any other line must hold a path, a width
    // and a height.
    if (line.empty() || line[0] == '#') continue;
    std::istringstream in(line);
    std::string path;
    int w = 0, h = 0;
    ASSERT_TRUE(in >> path >> w >> h) << line;
    // The loader needs the current SVG text as well as the path, to tell a stale raster from a
    // fresh one.
    const std::string svg = Resource(path);
    Raster fromBuild, ours;
    ASSERT_TRUE(baked.Load(path, svg, w, h, fromBuild)) << path << " is not baked (or stale) in " << BakedDir();
    ASSERT_TRUE(RasterizeVector(svg, w, h, ours));
    EXPECT_EQ(Differing(fromBuild, ours), 0u) << path;
    ++checked;
  }
  // A list with no entries would otherwise pass without comparing anything.
  EXPECT_GT(checked, 0);
}

TEST(BakedPicturesTest, ARasterIsUsedOnlyForItsOwnSourceSizeAndWholeFile) {
  ScratchDir dir;
  const std::string svg = kSmallSvg, path = "sprites/small.svg";
  Raster raster;
  ASSERT_TRUE(RasterizeVector(svg, 40, 30, raster));
  const std::string good = EncodeBaked(raster, BakeStamp(svg));
  std::string edited = svg;
  // Four characters replace four, so the edited SVG has the same length and only its content gives
  // the change away.
  edited.replace(edited.find("#3a7"), 4, "#3a8");

  struct Case {
    const char* what;
    std::string file, source;
    int w, h;
    bool used;
  } cases[] = {
      {"the same picture", good, svg, 40, 30, true},
      {"its SVG changed since", good, edited, 40, 30, false},
      {"wanted at another size", good, svg, 80, 60, false},
      {"cut short", good.substr(0, good.size() / 2), svg, 40, 30, false},
      {"its end marker lost", good.substr(0, good.size() - 1), svg, 40, 30, false},
      {"not a baked file", std::string(good.size(), 'x'), svg, 40, 30, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The name is built from the size asked for. In the 80 by 60 case the 40 by 30 raster
    // therefore sits exactly where the loader looks, and must be refused for what it holds.
    const std::string file = BakedFileName(dir.str(), path, c.w, c.h);
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    ASSERT_TRUE(WriteFileAtomic(file, c.file));
    Raster got;
    // A new loader for each case, so nothing kept from an earlier file can answer.
    EXPECT_EQ(BakedPictures(dir.str()).Load(path, c.source, c.w, c.h, got), c.used);
    if (c.used) { EXPECT_EQ(Differing(got, raster), 0u); }
    std::filesystem::remove(file);
  }
}

TEST(BakedPicturesTest, EveryKindOfPixelRunSurvivesThePacking) {
  // Flat runs longer than one run code holds, slow gradients (small steps), noise (literal
  // colours), colours seen before (the index) and alpha changes, on odd sizes.
  std::mt19937 rng(5);
  for (auto [w, h] : {std::pair{1, 1}, {3, 200}, {257, 9}, {64, 64}}) {
    Raster r;
    r.w = w;
    r.h = h;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Blocks 7 wide and 5 high, their kinds shifting along the diagonal: x 7, y 5 gives 2,
        // noise. At width 3 the kind changes only every fifth row.
        switch ((x / 7 + y / 5) % 4) {
          case 0: r.argb.push_back(0xff0ac81e); break;
          case 1:
            // Red climbs by 3 and green by 2 per pixel, wrapping at 256, so neighbours differ by
            // small steps except at the wrap.
            r.argb.push_back(0xff000000u | uint32_t(x * 3 % 256) << 16 | uint32_t((x * 2 + y) % 256) << 8 |
                             uint32_t(y % 256));
            break;
          case 2: r.argb.push_back(uint32_t(rng())); break;
          // Black whose alpha grows by 9 a row and wraps: row 0 is fully clear, row 29 has alpha
          // 5.
          default: r.argb.push_back(uint32_t(y * 9 % 256) << 24); break;
        }
      }
    Raster back;
    // The stamp and the size given to the decoder must be those the raster was packed with.
    ASSERT_TRUE(DecodeBaked(EncodeBaked(r, 42), 42, w, h, back)) << w << " x " << h;
    EXPECT_EQ(Differing(back, r), 0u) << w << " x " << h;
  }
}

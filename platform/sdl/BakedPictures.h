#pragma once
// Vector art rasterized ahead of time. A big SVG takes SDL_image's rasterizer 60-200 ms at
// a phone's screen size (its cost is shapes times raster area), and a first frame needs
// several. The build rasterizes the ones the first frames show at the default screen's
// sizes into small lossless files (QOI with a header saying what they were made from),
// which decode in a few milliseconds. A baked raster is only used when it was made from
// the very bytes of the SVG being drawn, at the very size wanted, by the same rasterizer,
// so it is always exactly the picture the game would have rasterized itself.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace ww {

// Pixels as 0xAARRGGBB (the software drawing's ARGB8888), row after row.
struct Raster {
  int w = 0, h = 0;
  std::vector<uint32_t> argb;
};

// The one way the game turns SVG bytes into pixels, at w x h; false (SDL_image's error
// set) when it cannot.
bool RasterizeVector(std::string_view svg, int w, int h, Raster& out);

// What a baked raster was made from: the SVG's bytes and the rasterizer's version.
uint64_t BakeStamp(std::string_view svg);

// The file of a baked raster of resource `path` at w x h, under the folder `dir`.
std::string BakedFileName(const std::string& dir, const std::string& path, int w, int h);

// A baked raster's file: the stamp, then the pixels as a QOI image.
std::string EncodeBaked(const Raster& raster, uint64_t stamp);
// The raster wanted in a w x h box; false when the file is damaged, was made from other
// bytes (`stamp`) or does not fit the box.
bool DecodeBaked(std::string_view file, uint64_t stamp, int w, int h, Raster& out);

// $WW_BAKED, else baked/ beside the executable (where the build puts them); empty where
// there is no such folder (the browser has none).
std::string BakedDir();

// The baked rasters one folder holds, read once.
class BakedPictures {
 public:
  explicit BakedPictures(std::string dir);
  bool Has(const std::string& path, int w, int h) const { return files_.count({path, w, h}) != 0; }
  // True with the raster when a sound one made from these bytes is there.
  bool Load(const std::string& path, std::string_view svg, int w, int h, Raster& out) const;

 private:
  std::string dir_;
  std::set<std::tuple<std::string, int, int>> files_;
};

}  // namespace ww

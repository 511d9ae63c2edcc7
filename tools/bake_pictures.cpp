// bake_pictures: rasterize one SVG at one size into the file the game reads instead of
// rasterizing it itself at start (the build runs it for each line of
// tools/baked_pictures.txt).
//
//   tool_bake_pictures <file.svg> <W> <H> <out.baked>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Storage.h"
#include "platform/sdl/BakedPictures.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s file.svg W H out.baked\n", argv[0]);
    return 2;
  }
  const int w = std::atoi(argv[2]), h = std::atoi(argv[3]);
  std::string svg, error;
  if (w <= 0 || h <= 0 || w > 4096 || h > 4096) {
    std::fprintf(stderr, "bake_pictures: %s x %s is no size to bake\n", argv[2], argv[3]);
    return 2;
  }
  if (!ww::ReadFile(argv[1], svg, &error)) {
    std::fprintf(stderr, "bake_pictures: %s\n", error.c_str());
    return 1;
  }
  ww::Raster raster;
  if (!ww::RasterizeVector(svg, w, h, raster)) {
    std::fprintf(stderr, "bake_pictures: cannot rasterize %s\n", argv[1]);
    return 1;
  }
  std::string baked = ww::EncodeBaked(raster, ww::BakeStamp(svg));
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(argv[4]).parent_path(), ec);
  if (baked.empty() || !ww::WriteFileAtomic(argv[4], baked, &error)) {
    std::fprintf(stderr, "bake_pictures: cannot write %s: %s\n", argv[4], error.c_str());
    return 1;
  }
  return 0;
}

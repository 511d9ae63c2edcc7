#pragma once
// Reading back a written picture, for tests and tools that check screenshots. No SDL types
// here, so callers outside platform/sdl/ can use it.
#include <string>
#include <vector>

#include "platform/Math.h"

namespace ww {

struct PngImage {
  int width = 0, height = 0;
  std::vector<Color> pixels;  // rows from the top, left to right
  Color At(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

// The whole picture; false when the file cannot be read as one.
bool ReadPng(const std::string& path, PngImage& out);
// Colour of one pixel (x right, y down from the top left); false when the file cannot be
// read or the pixel is outside it.
bool ReadPngPixel(const std::string& path, int x, int y, Color& out);

}  // namespace ww

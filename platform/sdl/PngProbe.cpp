/*
 * Decodes an image file into float colours from 0 to 1; a single-pixel read decodes the whole
 * picture too.
 */
#include "platform/sdl/PngProbe.h"

#include <SDL.h>
#include <SDL_image.h>

namespace ww {

bool ReadPng(const std::string& path, PngImage& out) {
  SDL_Surface* raw = IMG_Load(path.c_str());
  if (!raw) return false;
  // RGBA32 fixes the byte order, so p[0] to p[3] are red to alpha on either endianness.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!s) return false;
  out.width = s->w;
  out.height = s->h;
  out.pixels.resize(size_t(s->w) * size_t(s->h));
  for (int y = 0; y < s->h; ++y) {
    // Pitch can exceed w * 4 when rows are padded.
    const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x) {
      const Uint8* p = row + x * 4;
      out.pixels[size_t(y) * size_t(s->w) + size_t(x)] = {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
    }
  }
  SDL_FreeSurface(s);
  return true;
}

bool ReadPngPixel(const std::string& path, int x, int y, Color& out) {
  PngImage img;
  // At checks no bounds, so they are tested here, once ReadPng has set the size.
  if (!ReadPng(path, img) || x < 0 || y < 0 || x >= img.width || y >= img.height) return false;
  out = img.At(x, y);
  return true;
}

}  // namespace ww

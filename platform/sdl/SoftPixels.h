#pragma once
// Where software drawing reaches the pixels SDL keeps: a readable texture's (a software
// renderer's streaming ARGB8888 texture) and an output surface's.
#include <SDL.h>

#include "platform/sdl/Blend.h"

namespace ww {

// A texture's pixels, held locked for as long as this lives.
class TextureRead {
 public:
  explicit TextureRead(SDL_Texture* tex);
  ~TextureRead();
  TextureRead(const TextureRead&) = delete;
  bool ok() const { return tex_ != nullptr; }
  const PixelsIn& pixels() const { return in_; }

 private:
  SDL_Texture* tex_ = nullptr;
  PixelsIn in_;
};

// The pixels a surface holds; false for a format other than ARGB8888 (or XRGB8888) or one
// that must be locked.
bool SurfacePixels(SDL_Surface* s, PixelsOut* out);
// A streaming ARGB8888 texture with a copy of the surface, so its pixels can be read back.
SDL_Texture* ReadableTexture(SDL_Renderer* r, SDL_Surface* surf);

inline PixelRect ToPixelRect(const SDL_Rect& r) { return {r.x, r.y, r.w, r.h}; }

}  // namespace ww

/*
 * Gives software drawing direct access to SDL pixels as 32-bit words, with the row pitch counted
 * in words rather than bytes. Textures are read under a lock, surfaces through their own memory,
 * and a surface can be copied into a texture that the lock path accepts.
 */
#include "platform/sdl/SoftPixels.h"

namespace ww {

TextureRead::TextureRead(SDL_Texture* tex) {
  Uint32 format = 0;
  int access = 0, w = 0, h = 0;
  if (!tex || SDL_QueryTexture(tex, &format, &access, &w, &h) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
      access != SDL_TEXTUREACCESS_STREAMING)
    return;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(tex, nullptr, &pixels, &pitch) != 0) return;
  // Set only once the lock holds, so ok() stays false after any early return and the destructor
  // unlocks just what was locked.
  tex_ = tex;
  in_ = {static_cast<const uint32_t*>(pixels), w, h, pitch / 4};
}

TextureRead::~TextureRead() {
  if (tex_) SDL_UnlockTexture(tex_);
}

bool SurfacePixels(SDL_Surface* s, PixelsOut* out) {
  // A window's surface is often XRGB: the same bytes, its top one unused.
  if (!s || (s->format->format != SDL_PIXELFORMAT_ARGB8888 && s->format->format != SDL_PIXELFORMAT_RGB888) ||
      SDL_MUSTLOCK(s))
    return false;
  *out = {static_cast<uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4};
  return true;
}

SDL_Texture* ReadableTexture(SDL_Renderer* r, SDL_Surface* surf) {
  SDL_Surface* argb = surf->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? surf
                          : SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) return nullptr;
  SDL_Texture* tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, argb->w, argb->h);
  if (tex && SDL_UpdateTexture(tex, nullptr, argb->pixels, argb->pitch) != 0) {
    SDL_DestroyTexture(tex);
    tex = nullptr;
  }
  // Only a converted copy is freed here; surf stays the caller's.
  if (argb != surf) SDL_FreeSurface(argb);
  return tex;
}

}  // namespace ww

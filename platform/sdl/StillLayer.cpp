/*
 * Keeps the unchanging bottom items of a frame as one image, either a render target texture or a
 * plain copy of the output surface's pixels. Reuse decides whether the stored image still holds;
 * when it asks for a build, the caller draws those items and ends with FinishBuilding or Keep.
 * Only those two set a nonzero count_, so an unfinished build leaves no layer to reuse.
 */
#include "platform/sdl/StillLayer.h"

#include <algorithm>
#include <cstring>

namespace ww {

StillLayer::~StillLayer() {
  if (layer_) SDL_DestroyTexture(layer_);
}

size_t StillLayer::Reuse(size_t still, int outW, int outH, size_t* build) {
  *build = 0;
  if (outW != w_ || outH != h_) Drop();
  // The layer may hold fewer items than are still, but not more: with 5 stored, 8 still returns 5,
  // while 4 still starts over with build at 4.
  if (count_ > 0 && count_ <= still) return count_;
  count_ = 0;
  w_ = outW;
  h_ = outH;
  *build = still;
  return 0;
}

size_t StillLayer::Begin(size_t still, int outW, int outH, size_t* build) {
  const size_t kept = Reuse(still, outW, outH, build);
  if (kept > 0) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, layer_, nullptr, nullptr);
  }
  return kept;
}

bool StillLayer::StartBuilding() {
  if (!layer_) {
    layer_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w_, h_);
    if (!layer_) return false;
    SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
  }
  return SDL_SetRenderTarget(renderer_, layer_) == 0;
}

void StillLayer::FinishBuilding(size_t count) {
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_RenderCopy(renderer_, layer_, nullptr, nullptr);
  count_ = count;
}

void StillLayer::Keep(size_t count) {
  if (!output_ || output_->w != w_ || output_->h != h_) return;
  SDL_RenderFlush(renderer_);  // whatever SDL drew of the still items is in the output
  pixels_.resize(size_t(w_) * size_t(h_));
  // Row by row, because the surface's pitch may be wider than its pixels.
  for (int y = 0; y < h_; ++y)
    std::memcpy(pixels_.data() + size_t(y) * size_t(w_),
                static_cast<uint8_t*>(output_->pixels) + size_t(y) * size_t(output_->pitch), size_t(w_) * 4);
  count_ = count;
}

void StillLayer::CopyInto(const PixelRect& r) {
  if (!output_ || count_ == 0) return;
  // Clipped to the layer: x -10 with width 30 copies columns 0 to 19.
  const int x0 = std::max(0, r.x), y0 = std::max(0, r.y);
  const int x1 = std::min(w_, r.x + r.w), y1 = std::min(h_, r.y + r.h);
  for (int y = y0; y < y1; ++y)
    std::memcpy(static_cast<uint8_t*>(output_->pixels) + size_t(y) * size_t(output_->pitch) + size_t(x0) * 4,
                pixels_.data() + size_t(y) * size_t(w_) + x0, size_t(std::max(0, x1 - x0)) * 4);
}

void StillLayer::Drop() {
  if (layer_) SDL_DestroyTexture(layer_);
  layer_ = nullptr;
  pixels_.clear();
  pixels_.shrink_to_fit();
  count_ = 0;
}

}  // namespace ww

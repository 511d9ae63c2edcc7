#include "platform/sdl/StillLayer.h"

#include <cstring>

namespace ww {

namespace {

// Copies whole rows between the output surface and a packed w x h buffer.
void CopyRows(SDL_Surface* s, std::vector<uint32_t>& packed, bool intoSurface) {
  const size_t row = size_t(s->w) * 4;
  for (int y = 0; y < s->h; ++y) {
    auto* line = static_cast<uint8_t*>(s->pixels) + size_t(y) * size_t(s->pitch);
    auto* kept = reinterpret_cast<uint8_t*>(packed.data() + size_t(y) * size_t(s->w));
    if (intoSurface)
      std::memcpy(line, kept, row);
    else
      std::memcpy(kept, line, row);
  }
}

}  // namespace

StillLayer::~StillLayer() {
  if (layer_) SDL_DestroyTexture(layer_);
}

size_t StillLayer::Begin(size_t still, int outW, int outH, size_t* build) {
  *build = 0;
  if (outW != w_ || outH != h_) Drop();
  if (count_ > 0 && count_ <= still) {
    if (output_) {
      CopyRows(output_, pixels_, true);
    } else {
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_RenderCopy(renderer_, layer_, nullptr, nullptr);
    }
    return count_;
  }
  count_ = 0;
  w_ = outW;
  h_ = outH;
  *build = still;
  return 0;
}

bool StillLayer::StartBuilding() {
  if (output_) return output_->w == w_ && output_->h == h_;  // drawn straight into the output, copied after
  if (!layer_) {
    layer_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w_, h_);
    if (!layer_) return false;
    SDL_SetTextureBlendMode(layer_, SDL_BLENDMODE_NONE);
  }
  return SDL_SetRenderTarget(renderer_, layer_) == 0;
}

void StillLayer::FinishBuilding(size_t count) {
  if (output_) {
    SDL_RenderFlush(renderer_);  // whatever SDL drew of the still items is in the output
    pixels_.resize(size_t(w_) * size_t(h_));
    CopyRows(output_, pixels_, false);
  } else {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, layer_, nullptr, nullptr);
  }
  count_ = count;
}

void StillLayer::Drop() {
  if (layer_) SDL_DestroyTexture(layer_);
  layer_ = nullptr;
  pixels_.clear();
  pixels_.shrink_to_fit();
  count_ = 0;
}

}  // namespace ww

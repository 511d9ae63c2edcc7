#include "platform/sdl/StillLayer.h"

namespace ww {

StillLayer::~StillLayer() {
  if (layer_) SDL_DestroyTexture(layer_);
}

size_t StillLayer::Begin(size_t still, int outW, int outH, size_t* build) {
  *build = 0;
  if (outW != w_ || outH != h_) Drop();
  if (count_ > 0 && count_ <= still) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, layer_, nullptr, nullptr);
    return count_;
  }
  count_ = 0;
  w_ = outW;
  h_ = outH;
  *build = still;
  return 0;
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

void StillLayer::Drop() {
  if (layer_) SDL_DestroyTexture(layer_);
  layer_ = nullptr;
  count_ = 0;
}

}  // namespace ww

#pragma once
// The bottom of the picture that has not changed since the last frame (the background, the
// road, the slots and whatever else stands still under what moves), kept as one opaque
// layer: drawn in software it is then one copy instead of a pass per picture.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/sdl/Blend.h"

namespace ww {

class StillLayer {
 public:
  // With `output` (the surface the renderer draws into) the layer is a copy of its pixels
  // taken once the still items are drawn; without, a texture the renderer draws into.
  explicit StillLayer(SDL_Renderer* r, SDL_Surface* output = nullptr) : renderer_(r), output_(output) {}
  ~StillLayer();
  StillLayer(const StillLayer&) = delete;

  // Given how many items from the bottom are as they were last frame: returns how many are
  // already in the layer, or 0 with `build` set to how many items should go into a new
  // layer (0: none; draw everything directly).
  size_t Reuse(size_t still, int outW, int outH, size_t* build);

  // With a texture: Reuse, and when the layer can be used it is copied to the output (only
  // the rest is then to be drawn). Start makes the new layer the drawing target (after
  // Begin asked for one; false when none can be made), Finish goes back to the output with
  // the layer copied into it.
  size_t Begin(size_t still, int outW, int outH, size_t* build);
  bool StartBuilding();
  void FinishBuilding(size_t count);

  // With an output surface: the output as it is now becomes the layer, holding `count`
  // items; and the layer's pixels inside r copied back into the output.
  void Keep(size_t count);
  void CopyInto(const PixelRect& r);

  // Forgets the layer (the output changed under it).
  void Drop();
  // Another output surface (null: the renderer's target, a texture layer).
  void SetOutput(SDL_Surface* output) {
    Drop();
    output_ = output;
  }

 private:
  SDL_Renderer* renderer_;
  SDL_Surface* output_;
  SDL_Texture* layer_ = nullptr;
  std::vector<uint32_t> pixels_;  // the layer, with an output surface
  int w_ = 0, h_ = 0;
  size_t count_ = 0;  // items from the bottom the layer holds (0: no layer)
};

}  // namespace ww

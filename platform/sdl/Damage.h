#pragma once
// The parts of a frame that changed since the last one: the boxes of the items that came,
// went, moved or changed their look, gathered on a grid of tiles and handed back as a few
// rectangles. Drawn in software, only those are painted again; the rest of the last frame
// is still in the output.
#include <cstdint>
#include <vector>

#include "platform/sdl/Blend.h"

namespace ww {

class Damage {
 public:
  static constexpr int kTile = 16;

  // Nothing damaged yet, on a frame of w x h pixels.
  void Reset(int w, int h);
  void Add(const PixelRect& r);
  // Tiles covering the damaged area, each row's runs merged with equal runs below them.
  const std::vector<PixelRect>& Rects();
  // The share of the frame the damaged tiles cover (0..1).
  float Share() const;

 private:
  int w_ = 0, h_ = 0, cols_ = 0, rows_ = 0;
  int marked_ = 0;
  std::vector<uint8_t> tiles_;
  std::vector<PixelRect> rects_;
};

}  // namespace ww

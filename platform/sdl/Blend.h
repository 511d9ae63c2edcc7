#pragma once
// Our own "over" for pictures drawn in software onto an opaque frame. SDL's software blits
// are generic: every tinted or faded copy takes its per-pixel modulate path, and every
// scaled blended copy is stretched into scratch surfaces first. Here a see-through pixel
// is skipped, a solid untinted one copied, and only the soft edges are mixed.
// Pixels are ARGB8888 with straight (not premultiplied) alpha, as SDL keeps them.
#include <cstdint>

namespace ww {

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
};

struct PixelsIn {
  const uint32_t* px = nullptr;
  int w = 0, h = 0, pitchPx = 0;  // pitch in pixels
};

struct PixelsOut {
  uint32_t* px = nullptr;
  int w = 0, h = 0, pitchPx = 0;
};

// A tint multiplied into each source pixel; white and 255 leave it as it is.
struct Tint {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  bool plainColour() const { return (r & g & b) == 255; }
};

// src's rectangle `from` laid at (x, y) unscaled, mirrored left to right when flipX, over
// the target inside clip. The target stays opaque.
void BlendCopy(const PixelsOut& dst, const PixelRect& clip, const PixelsIn& src, const PixelRect& from, int x, int y,
               Tint tint, bool flipX);
// The same, stretched to fill `to`: bilinear on premultiplied colour, so a soft edge fades
// into what lies under it rather than into black.
void BlendScaled(const PixelsOut& dst, const PixelRect& clip, const PixelsIn& src, const PixelRect& from,
                 const PixelRect& to, Tint tint, bool flipX);
// src scaled to w x h pixels, mirrored left to right when flipX, turned by `degrees`
// counter-clockwise as seen about its centre, which lands at (cx, cy): for a picture that
// turns through a new size every frame, where keeping a turned copy would not pay.
// Bilinear on premultiplied colour; outside the picture is nothing, so its edge is soft.
void BlendTurned(const PixelsOut& dst, const PixelRect& clip, const PixelsIn& src, int w, int h, float degrees,
                 float cx, float cy, Tint tint, bool flipX);
// A plain rectangle of one colour (ARGB, its alpha included).
void BlendFill(const PixelsOut& dst, const PixelRect& clip, const PixelRect& to, uint32_t argb);

}  // namespace ww

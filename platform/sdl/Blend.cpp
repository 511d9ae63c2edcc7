#include "platform/sdl/Blend.h"

#include <algorithm>
#include <vector>

namespace ww {

namespace {

// x / 255 rounded, for x up to 255 * 255 (+ a little): exact for every product of two bytes.
inline uint32_t Div255(uint32_t x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

// The same on the red and blue lanes of a pixel at once.
inline uint32_t Div255Lanes(uint32_t x) {
  x += 0x00800080;
  return ((x + ((x >> 8) & 0x00ff00ff)) >> 8) & 0x00ff00ff;
}

// Colour c (straight) with alpha a over an opaque d.
inline uint32_t Over(uint32_t c, uint32_t a, uint32_t d) {
  const uint32_t ia = 255 - a;
  uint32_t rb = Div255Lanes((c & 0x00ff00ff) * a + (d & 0x00ff00ff) * ia);
  uint32_t g = Div255(((c >> 8) & 0xff) * a + ((d >> 8) & 0xff) * ia);
  return 0xff000000 | rb | g << 8;
}

inline uint32_t Tinted(uint32_t s, const Tint& t) {
  uint32_t r = Div255(((s >> 16) & 0xff) * t.r), g = Div255(((s >> 8) & 0xff) * t.g), b = Div255((s & 0xff) * t.b);
  return (s & 0xff000000) | r << 16 | g << 8 | b;
}

bool Intersect(const PixelRect& a, const PixelRect& b, PixelRect* out) {
  const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  *out = {x0, y0, x1 - x0, y1 - y0};
  return x1 > x0 && y1 > y0;
}

// The part of `r` inside both the clip and the target.
bool Clip(const PixelsOut& dst, const PixelRect& clip, const PixelRect& r, PixelRect* out) {
  PixelRect inside;
  return Intersect(clip, {0, 0, dst.w, dst.h}, &inside) && Intersect(r, inside, out);
}

template <bool kTinted, bool kFaded>
void CopyRow(uint32_t* d, const uint32_t* s, int n, int step, const Tint& t) {
  for (int i = 0; i < n; ++i, s += step) {
    uint32_t p = *s, a = p >> 24;
    if (a == 0) continue;
    if constexpr (kFaded) a = Div255(a * t.a);
    if constexpr (kTinted) p = Tinted(p, t);
    d[i] = a == 255 ? p | 0xff000000 : Over(p, a, d[i]);
  }
}

}  // namespace

void BlendCopy(const PixelsOut& dst, const PixelRect& clip, const PixelsIn& src, const PixelRect& from, int x, int y,
               Tint tint, bool flipX) {
  if (tint.a == 0) return;
  PixelRect part;
  if (!Intersect(from, {0, 0, src.w, src.h}, &part)) return;
  // Mirrored, the source's left edge lands on the right: keep the placement of `from`.
  PixelRect to{x + (flipX ? from.x + from.w - (part.x + part.w) : part.x - from.x), y + part.y - from.y, part.w,
               part.h};
  PixelRect drawn;
  if (!Clip(dst, clip, to, &drawn)) return;
  const int step = flipX ? -1 : 1;
  const bool tinted = !tint.plainColour(), faded = tint.a != 255;
  for (int row = 0; row < drawn.h; ++row) {
    const int sy = part.y + (drawn.y - to.y) + row;
    const int sx = flipX ? part.x + part.w - 1 - (drawn.x - to.x) : part.x + (drawn.x - to.x);
    const uint32_t* s = src.px + size_t(sy) * size_t(src.pitchPx) + sx;
    uint32_t* d = dst.px + size_t(drawn.y + row) * size_t(dst.pitchPx) + drawn.x;
    if (tinted)
      faded ? CopyRow<true, true>(d, s, drawn.w, step, tint) : CopyRow<true, false>(d, s, drawn.w, step, tint);
    else
      faded ? CopyRow<false, true>(d, s, drawn.w, step, tint) : CopyRow<false, false>(d, s, drawn.w, step, tint);
  }
}

void BlendScaled(const PixelsOut& dst, const PixelRect& clip, const PixelsIn& src, const PixelRect& from,
                 const PixelRect& to, Tint tint, bool flipX) {
  if (tint.a == 0 || to.w <= 0 || to.h <= 0) return;
  PixelRect part;
  if (!Intersect(from, {0, 0, src.w, src.h}, &part) || part.w != from.w || part.h != from.h) return;
  PixelRect drawn;
  if (!Clip(dst, clip, to, &drawn)) return;
  // Taps and 7-bit weights per column and per row, clamped to the source's edge as SDL's
  // linear stretch is, so a picture that fills its box keeps a hard outer edge.
  struct Tap {
    int i0, i1;
    uint32_t w1;  // weight of i1, 0..128
  };
  auto taps = [](int n, int srcN, int offset, int at, int count) {
    std::vector<Tap> out(static_cast<size_t>(count));
    const float k = float(srcN) / float(n);
    for (int i = 0; i < count; ++i) {
      float f = (float(at + i) + 0.5f) * k - 0.5f;
      f = std::clamp(f, 0.f, float(srcN - 1));
      int i0 = int(f);
      int i1 = std::min(i0 + 1, srcN - 1);
      out[size_t(i)] = {offset + i0, offset + i1, uint32_t((f - float(i0)) * 128.f + 0.5f)};
    }
    return out;
  };
  std::vector<Tap> cols = taps(to.w, from.w, from.x, drawn.x - to.x, drawn.w);
  const std::vector<Tap> rows = taps(to.h, from.h, from.y, drawn.y - to.y, drawn.h);
  if (flipX)
    for (Tap& c : cols) c = {from.x + from.x + from.w - 1 - c.i1, from.x + from.x + from.w - 1 - c.i0, 128 - c.w1};
  const bool tinted = !tint.plainColour(), faded = tint.a != 255;
  for (int row = 0; row < drawn.h; ++row) {
    const Tap& ty = rows[size_t(row)];
    const uint32_t* r0 = src.px + size_t(ty.i0) * size_t(src.pitchPx);
    const uint32_t* r1 = src.px + size_t(ty.i1) * size_t(src.pitchPx);
    const uint32_t wy1 = ty.w1, wy0 = 128 - wy1;
    uint32_t* d = dst.px + size_t(drawn.y + row) * size_t(dst.pitchPx) + drawn.x;
    for (int col = 0; col < drawn.w; ++col) {
      const Tap& tx = cols[size_t(col)];
      const uint32_t wx1 = tx.w1, wx0 = 128 - wx1;
      const uint32_t p[4] = {r0[tx.i0], r0[tx.i1], r1[tx.i0], r1[tx.i1]};
      const uint32_t w[4] = {wx0 * wy0, wx1 * wy0, wx0 * wy1, wx1 * wy1};  // sum 16384
      uint32_t sa = 0, sr = 0, sg = 0, sb = 0;
      for (int k = 0; k < 4; ++k) {
        const uint32_t a = p[k] >> 24, wa = w[k] * a;  // premultiplied: colour weighed by alpha too
        sa += wa;
        sr += ((p[k] >> 16) & 0xff) * wa >> 8;
        sg += ((p[k] >> 8) & 0xff) * wa >> 8;
        sb += (p[k] & 0xff) * wa >> 8;
      }
      if (sa < 8192) continue;  // under half a step of alpha: nothing shows
      // sa / 16384 is alpha in 0..255; sr / 64 is premultiplied red in 0..255 * 255.
      uint32_t a = (sa + 8192) >> 14;
      uint32_t pr = (sr + 32) >> 6, pg = (sg + 32) >> 6, pb = (sb + 32) >> 6;
      if (tinted)
        pr = Div255(Div255(pr) * tint.r) * 255, pg = Div255(Div255(pg) * tint.g) * 255,
        pb = Div255(Div255(pb) * tint.b) * 255;
      if (faded) {
        a = Div255(a * tint.a);
        pr = Div255(pr) * tint.a, pg = Div255(pg) * tint.a, pb = Div255(pb) * tint.a;
      }
      if (a == 0) continue;
      const uint32_t dv = d[col], ia = 255 - a;
      auto ch = [&](uint32_t pc, int shift) {
        return std::min<uint32_t>(255, Div255(pc + ((dv >> shift) & 0xff) * ia));
      };
      d[col] = 0xff000000 | ch(pr, 16) << 16 | ch(pg, 8) << 8 | ch(pb, 0);
    }
  }
}

void BlendFill(const PixelsOut& dst, const PixelRect& clip, const PixelRect& to, uint32_t argb) {
  const uint32_t alpha = argb >> 24, colour = argb & 0x00ffffff;
  if (alpha == 0) return;
  PixelRect drawn;
  if (!Clip(dst, clip, to, &drawn)) return;
  for (int row = 0; row < drawn.h; ++row) {
    uint32_t* d = dst.px + size_t(drawn.y + row) * size_t(dst.pitchPx) + drawn.x;
    if (alpha == 255)
      std::fill(d, d + drawn.w, colour | 0xff000000);
    else
      for (int i = 0; i < drawn.w; ++i) d[i] = Over(colour, alpha, d[i]);
  }
}

}  // namespace ww

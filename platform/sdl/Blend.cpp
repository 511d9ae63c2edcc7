#include "platform/sdl/Blend.h"

#include <algorithm>
#include <cmath>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Four bilinear taps (straight colour) weighed by w, which add up to 16384, mixed on
// premultiplied colour, tinted and laid over d.
inline uint32_t OverTaps(const uint32_t p[4], const uint32_t w[4], const Tint& tint, bool tinted, bool faded,
                         uint32_t d) {
  if (((p[0] | p[1] | p[2] | p[3]) >> 24) == 0) return d;  // the see-through margin round a sprite
  // sa: alpha times 16384; sr, sg, sb: colour times alpha times 64.
  uint32_t sa = 0, sr = 0, sg = 0, sb = 0;
  for (int k = 0; k < 4; ++k) {
    const uint32_t wa = w[k] * (p[k] >> 24);
    sa += wa;
    sr += ((p[k] >> 16) & 0xff) * wa >> 8;
    sg += ((p[k] >> 8) & 0xff) * wa >> 8;
    sb += (p[k] & 0xff) * wa >> 8;
  }
  if (sa < 8192) return d;  // under half a step of alpha: nothing shows
  uint32_t a = (sa + 8192) >> 14;
  uint32_t pr = (sr + 32) >> 6, pg = (sg + 32) >> 6, pb = (sb + 32) >> 6;  // premultiplied, 0..255 * 255
  if (tinted) {
    pr = Div255(Div255(pr) * tint.r) * 255;
    pg = Div255(Div255(pg) * tint.g) * 255;
    pb = Div255(Div255(pb) * tint.b) * 255;
  }
  if (faded) {
    a = Div255(a * tint.a);
    pr = Div255(pr) * tint.a, pg = Div255(pg) * tint.a, pb = Div255(pb) * tint.a;
  }
  if (a == 0) return d;
  const uint32_t ia = 255 - a;
  auto ch = [&](uint32_t pc, int shift) { return std::min<uint32_t>(255, Div255(pc + ((d >> shift) & 0xff) * ia)); };
  return 0xff000000 | ch(pr, 16) << 16 | ch(pg, 8) << 8 | ch(pb, 0);
}

#if defined(__SSE2__)
// Four pixels at a time: most of a sprite is wholly see-through or wholly solid, and those
// fours are skipped or (untinted) stored as they are; the rest are mixed on 16-bit lanes.
template <bool kTinted, bool kFaded>
int CopyFours(uint32_t* d, const uint32_t* s, int n, int step, const Tint& t) {
  const __m128i zero = _mm_setzero_si128(), opaque = _mm_set1_epi32(int(0xff000000)), k255 = _mm_set1_epi16(255);
  const __m128i k128 = _mm_set1_epi16(128), fade = _mm_set1_epi32(t.a);
  const __m128i tint = _mm_set_epi16(255, t.r, t.g, t.b, 255, t.r, t.g, t.b);  // two pixels' B G R A lanes
  auto div255 = [&](__m128i x) {
    x = _mm_add_epi16(x, k128);
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
  };
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    __m128i src = step > 0 ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i))
                           : _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s - i - 3)), 0x1b);
    __m128i a = _mm_srli_epi32(src, 24);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) == 0xffff) continue;
    if constexpr (kFaded) {
      a = _mm_add_epi32(_mm_mullo_epi16(a, fade), _mm_set1_epi32(128));
      a = _mm_srli_epi32(_mm_add_epi32(a, _mm_srli_epi32(a, 8)), 8);
    } else if (!kTinted && _mm_movemask_epi8(_mm_cmpeq_epi32(a, _mm_set1_epi32(255))) == 0xffff) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), src);
      continue;
    }
    // Each pixel's alpha in all four of its bytes, then widened beside its colour.
    __m128i a4 = _mm_or_si128(a, _mm_slli_epi32(a, 8));
    a4 = _mm_or_si128(a4, _mm_slli_epi32(a4, 16));
    __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
    auto mix = [&](__m128i sv, __m128i dv, __m128i av) {
      if constexpr (kTinted) sv = div255(_mm_mullo_epi16(sv, tint));
      return div255(_mm_add_epi16(_mm_mullo_epi16(sv, av), _mm_mullo_epi16(dv, _mm_sub_epi16(k255, av))));
    };
    __m128i lo = mix(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(dst, zero), _mm_unpacklo_epi8(a4, zero));
    __m128i hi = mix(_mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi8(dst, zero), _mm_unpackhi_epi8(a4, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_or_si128(_mm_packus_epi16(lo, hi), opaque));
  }
  return i;
}
#endif

template <bool kTinted, bool kFaded>
void CopyRow(uint32_t* d, const uint32_t* s, int n, int step, const Tint& t) {
  int i = 0;
#if defined(__SSE2__)
  i = CopyFours<kTinted, kFaded>(d, s, n, step, t);
#endif
  for (s += i * step; i < n; ++i, s += step) {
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
      d[col] = OverTaps(p, w, tint, tinted, faded, d[col]);
    }
  }
}

void BlendTurned(const PixelsOut& dst, const PixelRect& clip, const PixelsIn& src, int w, int h, float degrees,
                 float cx, float cy, Tint tint, bool flipX) {
  if (tint.a == 0 || w <= 0 || h <= 0 || src.w <= 0 || src.h <= 0) return;
  const float a = degrees * 3.14159265358979f / 180.f, c = std::cos(a), s = std::sin(a);
  const float ex = (std::fabs(w * c) + std::fabs(h * s)) / 2 + 1, ey = (std::fabs(w * s) + std::fabs(h * c)) / 2 + 1;
  const int x0 = int(std::floor(cx - ex)), y0 = int(std::floor(cy - ey));
  PixelRect drawn;
  if (!Clip(dst, clip, {x0, y0, int(std::ceil(cx + ex)) - x0, int(std::ceil(cy + ey)) - y0}, &drawn)) return;
  // From an output pixel's centre back to the upright picture: y is down and the turn is
  // counter-clockwise as seen, so undoing it is a clockwise turn in these axes. u and v
  // step evenly along a row, in texels of the source.
  const float ku = float(src.w) / float(w), kv = float(src.h) / float(h);
  const float du = c * ku * (flipX ? -1.f : 1.f), dv = s * kv;
  const bool tinted = !tint.plainColour(), faded = tint.a != 255;
  auto texel = [&](int x, int y) -> uint32_t {
    return x < 0 || y < 0 || x >= src.w || y >= src.h ? 0u : src.px[size_t(y) * size_t(src.pitchPx) + size_t(x)];
  };
  for (int row = 0; row < drawn.h; ++row) {
    const float py = float(drawn.y + row) + 0.5f - cy, px0 = float(drawn.x) + 0.5f - cx;
    float lx = px0 * c - py * s + w / 2.f, ly = px0 * s + py * c + h / 2.f;
    if (flipX) lx = float(w) - lx;
    float u = lx * ku - 0.5f, v = ly * kv - 0.5f;
    uint32_t* d = dst.px + size_t(drawn.y + row) * size_t(dst.pitchPx) + drawn.x;
    for (int col = 0; col < drawn.w; ++col, u += du, v += dv) {
      if (u <= -1 || v <= -1 || u >= float(src.w) || v >= float(src.h)) continue;
      const int ix = int(std::floor(u)), iy = int(std::floor(v));
      const uint32_t wx1 = uint32_t((u - float(ix)) * 128.f + 0.5f), wy1 = uint32_t((v - float(iy)) * 128.f + 0.5f);
      const uint32_t wx0 = 128 - wx1, wy0 = 128 - wy1;
      const uint32_t p[4] = {texel(ix, iy), texel(ix + 1, iy), texel(ix, iy + 1), texel(ix + 1, iy + 1)};
      const uint32_t wt[4] = {wx0 * wy0, wx1 * wy0, wx0 * wy1, wx1 * wy1};
      d[col] = OverTaps(p, wt, tint, tinted, faded, d[col]);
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

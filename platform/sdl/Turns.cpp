/*
 * Rotates pictures in software and caches the results as textures, keyed by path, size, 5 degree
 * step and mirroring. Find only looks up a copy and notes the request; Get makes a missing one by
 * locking the source, resampling it with TurnPixels and uploading the result. The caller's frame
 * number stamps each use and Trim judges age by it, so it has to grow from frame to frame.
 */
#include "platform/sdl/Turns.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/sdl/SoftPixels.h"

namespace ww {

namespace {

// 12 MiB of turned pixels; the total may pass this until the next Trim.
constexpr size_t kBudgetBytes = size_t(12) << 20;
constexpr float kDegToRad = 3.14159265358979f / 180.f;
constexpr int kSteps = int(360 / TurnCache::kStepDegrees);

struct Premultiplied {
  float a = 0, r = 0, g = 0, b = 0;
};

// One texel in premultiplied form; outside the picture is nothing at all.
inline Premultiplied Texel(const uint32_t* src, int w, int h, int pitchPx, int x, int y) {
  if (x < 0 || y < 0 || x >= w || y >= h) return {};
  uint32_t p = src[size_t(y) * size_t(pitchPx) + size_t(x)];
  float a = float(p >> 24) / 255.f;
  // Colour stays on the 0..255 scale while alpha is 0..1: 0x80FF0000 becomes a = 0.502, r = 128.
  return {a, float((p >> 16) & 255) * a, float((p >> 8) & 255) * a, float(p & 255) * a};
}

inline Premultiplied Bilinear(const uint32_t* src, int w, int h, int pitchPx, float u, float v) {
  // Texel centres lie at half coordinates, so u = 0.5 lands exactly on column 0, while u = 0 mixes
  // it half and half with the empty column -1, which softens the picture's edge. The floor below
  // matters because a plain cast would turn -0.5 into 0.
  float fx = u - 0.5f, fy = v - 0.5f;
  int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
  float tx = fx - float(x0), ty = fy - float(y0);
  Premultiplied p00 = Texel(src, w, h, pitchPx, x0, y0), p10 = Texel(src, w, h, pitchPx, x0 + 1, y0);
  Premultiplied p01 = Texel(src, w, h, pitchPx, x0, y0 + 1), p11 = Texel(src, w, h, pitchPx, x0 + 1, y0 + 1);
  auto mix = [&](float a, float b, float c, float d) {
    return (a * (1 - tx) + b * tx) * (1 - ty) + (c * (1 - tx) + d * tx) * ty;
  };
  return {mix(p00.a, p10.a, p01.a, p11.a), mix(p00.r, p10.r, p01.r, p11.r), mix(p00.g, p10.g, p01.g, p11.g),
          mix(p00.b, p10.b, p01.b, p11.b)};
}

inline uint32_t Straight(const Premultiplied& p) {
  // Below half an alpha level the result would round to zero anyway, and dividing by so small a
  // number would blow up the colour.
  if (p.a <= 0.5f / 255.f) return 0;
  auto channel = [&](float c) { return uint32_t(std::clamp(std::lround(c / p.a), 0l, 255l)); };
  uint32_t a = uint32_t(std::clamp(std::lround(p.a * 255.f), 0l, 255l));
  return a << 24 | channel(p.r) << 16 | channel(p.g) << 8 | channel(p.b);
}

}  // namespace

SDL_Surface* TurnPixels(const uint32_t* src, int srcW, int srcH, int srcPitch, int w, int h, float degrees,
                        bool flipX) {
  const float a = degrees * kDegToRad, c = std::cos(a), s = std::sin(a);
  // The bounding box of the turned rectangle: 100 x 50 at 90 degrees gives 50 x 100. The 0.01
  // taken off keeps float residue in the cosine from rounding up to an extra column or row.
  const int boxW = std::max(1, int(std::ceil(std::fabs(w * c) + std::fabs(h * s) - 0.01f)));
  const int boxH = std::max(1, int(std::ceil(std::fabs(w * s) + std::fabs(h * c) - 0.01f)));
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, boxW, boxH, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  const int pitchPx = srcPitch / 4;
  const float toU = float(srcW) / float(std::max(1, w)), toV = float(srcH) / float(std::max(1, h));
  // A source much larger than its box is averaged over a few taps per pixel, not skipped.
  const int taps = std::clamp(int(std::ceil(std::max(toU, toV) / 1.5f)), 1, 4);
  // At 4 source pixels per output pixel, 4 / 1.5 rounds up to 3 taps a side, so nine samples each
  // weigh 1/9.
  const float inv = 1.f / float(taps * taps);
  auto* dst = static_cast<uint32_t*>(out->pixels);
  const int outPitch = out->pitch / 4;
  for (int y = 0; y < boxH; ++y) {
    for (int x = 0; x < boxW; ++x) {
      Premultiplied sum;
      for (int j = 0; j < taps; ++j) {
        for (int i = 0; i < taps; ++i) {
          // Back from the turned box to the upright picture: y is down and the turn is
          // counter-clockwise as seen, so undoing it is a clockwise turn in these axes.
          float dx = x + (i + 0.5f) / taps - boxW / 2.f, dy = y + (j + 0.5f) / taps - boxH / 2.f;
          float lx = dx * c - dy * s + w / 2.f, ly = dx * s + dy * c + h / 2.f;
          // Mirrored in the upright picture's coordinates, so the flip comes before the turn.
          if (flipX) lx = w - lx;
          Premultiplied p = Bilinear(src, srcW, srcH, pitchPx, lx * toU, ly * toV);
          sum.a += p.a, sum.r += p.r, sum.g += p.g, sum.b += p.b;
        }
      }
      sum.a *= inv, sum.r *= inv, sum.g *= inv, sum.b *= inv;
      dst[size_t(y) * size_t(outPitch) + size_t(x)] = Straight(sum);
    }
  }
  return out;
}

TurnCache::~TurnCache() {
  // The textures belong to the renderer, so the cache has to go before it does.
  for (auto& [k, e] : turned_) SDL_DestroyTexture(e.tex);
}

bool TurnCache::Readable(SDL_Renderer* r) {
  SDL_RendererInfo info;
  return r && SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

int TurnCache::StepOf(float degrees) {
  // Rounds to the nearest step and wraps: 358 degrees gives 72 and so 0, -7 gives -1 and so 71.
  int step = int(std::lround(degrees / kStepDegrees)) % kSteps;
  return step < 0 ? step + kSteps : step;
}

SDL_Texture* TurnCache::Find(const std::string& path, int w, int h, float degrees, bool flipX, uint64_t frame,
                             int* boxW, int* boxH, bool* again) {
  Key key{path, w, h, StepOf(degrees), flipX};
  if (auto it = turned_.find(key); it != turned_.end()) {
    it->second.lastUsed = frame;
    *boxW = it->second.w;
    *boxH = it->second.h;
    *again = true;
    return it->second.tex;
  }
  // A first request is only recorded. After one in frame 10, a request in frame 12 counts as
  // again, but one in frame 13 does not.
  auto [it, first] = asked_.try_emplace(std::move(key), frame);
  // Asked for in the last frame drawn, or the one before: it is holding still.
  *again = !first && it->second + 2 >= frame;
  it->second = frame;
  return nullptr;
}

SDL_Texture* TurnCache::Get(const std::string& path, SDL_Texture* source, int w, int h, float degrees, bool flipX,
                            uint64_t frame, int* boxW, int* boxH) {
  Key key{path, w, h, StepOf(degrees), flipX};
  if (auto it = turned_.find(key); it != turned_.end()) {
    it->second.lastUsed = frame;
    *boxW = it->second.w;
    *boxH = it->second.h;
    return it->second.tex;
  }
  // Built from the rounded step rather than the caller's degrees, so the copy serves every angle
  // that shares its key.
  SDL_Texture* tex = Make(source, w, h, key.step, flipX, boxW, boxH);
  if (!tex) return nullptr;
  size_t bytes = size_t(*boxW) * size_t(*boxH) * 4;
  turned_[key] = {tex, *boxW, *boxH, bytes, frame};
  bytes_ += bytes;
  return tex;
}

SDL_Texture* TurnCache::Make(SDL_Texture* source, int w, int h, int step, bool flip, int* boxW, int* boxH) {
  Uint32 format = 0;
  int access = 0, sw = 0, sh = 0;
  if (SDL_QueryTexture(source, &format, &access, &sw, &sh) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
      access != SDL_TEXTUREACCESS_STREAMING)
    return nullptr;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(source, nullptr, &pixels, &pitch) != 0) return nullptr;
  SDL_Surface* turned =
      TurnPixels(static_cast<const uint32_t*>(pixels), sw, sh, pitch, w, h, step * kStepDegrees, flip);
  SDL_UnlockTexture(source);
  if (!turned) return nullptr;
  SDL_Texture* tex = ReadableTexture(renderer_, turned);  // read back when blended in software
  *boxW = turned->w;
  *boxH = turned->h;
  SDL_FreeSurface(turned);
  if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  return tex;
}

void TurnCache::Trim(uint64_t frame) {
  // These entries are already too old for Find to report as asked again, so dropping them changes
  // no answer.
  if (asked_.size() > 256) std::erase_if(asked_, [frame](const auto& kv) { return kv.second + 2 < frame; });
  if (bytes_ <= kBudgetBytes) return;
  // Oldest first, down to three quarters of the budget, so trimming is not a per-frame cost.
  std::vector<std::map<Key, Entry>::iterator> order;
  // Copies stamped with the current frame are passed over, so the total can stay above the budget.
  for (auto it = turned_.begin(); it != turned_.end(); ++it)
    if (it->second.lastUsed < frame) order.push_back(it);
  std::sort(order.begin(), order.end(), [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
  for (auto it : order) {
    if (bytes_ <= kBudgetBytes / 4 * 3) break;
    SDL_DestroyTexture(it->second.tex);
    bytes_ -= it->second.bytes;
    // Erasing from a map leaves the other iterators in the list valid.
    turned_.erase(it);
  }
}

}  // namespace ww

#include "platform/sdl/Pictures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/Log.h"
#include "platform/Storage.h"
#include "platform/sdl/BakedPictures.h"
#include "platform/sdl/SoftPixels.h"
#include "platform/sdl/Turns.h"

namespace ww {

namespace {

// The window's whole budget is 120 MB. Three minutes of the busiest board keep about 24 MB
// of rasters in use and the rest of the process needs about 50 MB, so this, the turned
// copies' 12 MB and the labels' 8 MB add up to what a phone can spare even at their worst.
constexpr size_t kBudgetBytes = size_t(40) << 20;
constexpr int kMaxSide = 4096;
// A bucket wanted this many times while a bigger texture stood in gets its own raster:
// long enough that a tween passing through does not cause one, short enough that a
// picture that has come to rest is sharp within a fraction of a second.
constexpr int kSettleFrames = 12;

// Four steps per octave (1, 1.25, 1.5, 1.75 x 2^k): a raster is at most 25% larger than
// the box it fills.
int Bucket(float px) {
  if (px <= 8) return 8;
  int p = 8;
  while (p * 2 < px) p *= 2;
  for (int q : {p * 5 / 4, p * 3 / 2, p * 7 / 4, p * 2})
    if (q >= px) return std::min(q, kMaxSide);
  return std::min(p * 2, kMaxSide);
}

// $WW_PICTURE_LOG names a file that gets a line "path w h" for every vector raster made
// (with "baked" when read from the build's): how the sizes in tools/baked_pictures.txt are
// found again after a layout change.
void NoteRaster(const std::string& path, int w, int h, bool baked) {
  static const char* const log = std::getenv("WW_PICTURE_LOG");
  if (!log || !*log) return;
  if (std::FILE* f = std::fopen(log, "a")) {
    std::fprintf(f, "%s %d %d%s\n", path.c_str(), w, h, baked ? " baked" : "");
    std::fclose(f);
  }
}

bool EndsWithNoCase(const std::string& s, const std::string& tail) {
  if (s.size() < tail.size()) return false;
  for (size_t i = 0; i < tail.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[s.size() - tail.size() + i])) != tail[i]) return false;
  return true;
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* r) : renderer_(r), readable_(TurnCache::Readable(r)), baked_(BakedDir()) {}

PictureCache::~PictureCache() {
  for (auto& [k, e] : textures_) SDL_DestroyTexture(e.tex);
}

const PictureCache::Source* PictureCache::Load(const std::string& path) {
  if (auto it = sources_.find(path); it != sources_.end()) return &it->second;
  if (missing_.count(path)) return nullptr;
  Source src;
  if (!ReadResource(path, src.bytes)) {
    missing_.insert(path);
    Log::Error("Missing picture \"" + path + "\"; drawing a placeholder in its place.");
    return nullptr;
  }
  src.vector = EndsWithNoCase(path, ".svg");
  return &sources_.emplace(path, std::move(src)).first->second;
}

SDL_Texture* PictureCache::Make(const Source& src, const std::string& path, int w, int h) {
  Raster raster;  // a vector picture's pixels, which its surface only borrows
  SDL_Surface* surf = nullptr;
  if (src.vector) {
    const bool baked = baked_.Load(path, src.bytes, w, h, raster);
    if (baked)
      ++bakedUses_;
    else if (!RasterizeVector(src.bytes, w, h, raster))
      raster = {};
    NoteRaster(path, w, h, baked);
    if (!raster.argb.empty())
      surf = SDL_CreateRGBSurfaceWithFormatFrom(raster.argb.data(), raster.w, raster.h, 32, raster.w * 4,
                                                SDL_PIXELFORMAT_ARGB8888);
  } else {
    surf = IMG_Load_RW(SDL_RWFromConstMem(src.bytes.data(), int(src.bytes.size())), 1);
  }
  SDL_Texture* tex =
      surf ? (readable_ ? ReadableTexture(renderer_, surf) : SDL_CreateTextureFromSurface(renderer_, surf)) : nullptr;
  if (!tex) {
    Log::Error("Cannot read picture \"" + path + "\" (" + IMG_GetError() + "); drawing a placeholder in its place.");
    missing_.insert(path);
    sources_.erase(path);
    if (surf) SDL_FreeSurface(surf);
    return nullptr;
  }
  ++rasterizations_;
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  size_t bytes = size_t(surf->w) * size_t(surf->h) * 4;
  SDL_FreeSurface(surf);
  textures_[{path, src.vector ? w : 0, src.vector ? h : 0}] = {tex, bytes, 0};
  bytes_ += bytes;
  return tex;
}

SDL_Texture* PictureCache::Get(const std::string& path, float w, float h, uint64_t frame) {
  const Source* src = Load(path);
  if (!src) return nullptr;
  auto use = [&](Entry& e) {
    e.lastUsed = frame;
    return e.tex;
  };
  if (!src->vector) {
    if (auto it = textures_.find({path, 0, 0}); it != textures_.end()) return use(it->second);
    SDL_Texture* t = Make(*src, path, 0, 0);
    return t ? use(textures_[{path, 0, 0}]) : nullptr;
  }
  // A raster baked at the very size wanted beats any bucket, on either path.
  if (!readable_ && w > 0 && h > 0) {
    Key exact{path, int(std::lround(w)), int(std::lround(h))};
    if (auto it = textures_.find(exact); it != textures_.end()) return use(it->second);
    auto any = textures_.lower_bound({path, INT_MIN, INT_MIN});
    const bool firstSight = any == textures_.end() || any->first.path != path;
    if (firstSight && baked_.Has(path, exact.w, exact.h))
      return Make(*src, path, exact.w, exact.h) ? use(textures_[exact]) : nullptr;
  }
  if (readable_) {
    // Drawn in software, a picture at its raster's own size is a plain copy instead of a
    // scaled one: once it has kept one size for a moment, it gets a raster of that size.
    // A picture shown for the first time gets it at once: a scene's first frame shows
    // everything for the first time, and a stand-in raster then would be rasterized again
    // at the exact size a fifth of a second later (a big background costs tens of ms each).
    Key exact{path, int(std::lround(w)), int(std::lround(h))};
    if (auto it = textures_.find(exact); it != textures_.end()) return use(it->second);
    auto any = textures_.lower_bound({path, INT_MIN, INT_MIN});
    const bool firstSight = any == textures_.end() || any->first.path != path;
    Steady& st = steady_[exact];
    st.frames = st.lastFrame + 1 >= frame ? st.frames + 1 : 1;
    st.lastFrame = frame;
    if ((firstSight || st.frames >= kSettleFrames) && exact.w > 0 && exact.h > 0 && exact.w <= kMaxSide &&
        exact.h <= kMaxSide) {
      steady_.erase(exact);
      return Make(*src, path, exact.w, exact.h) ? use(textures_[exact]) : nullptr;
    }
  }
  Key want{path, Bucket(w), Bucket(h)};
  if (auto it = textures_.find(want); it != textures_.end()) return use(it->second);

  // Another raster of the same picture: the smallest one big enough stands in, and any
  // smaller one means the picture is growing (a pop-in), so jump ahead an octave instead
  // of rasterizing every step of the tween.
  Entry* bigger = nullptr;
  long biggerArea = LONG_MAX;
  bool smaller = false;
  for (auto it = textures_.lower_bound({path, INT_MIN, INT_MIN}); it != textures_.end() && it->first.path == path;
       ++it) {
    if (it->first.w >= want.w && it->first.h >= want.h) {
      long area = long(it->first.w) * it->first.h;
      if (area < biggerArea) {
        biggerArea = area;
        bigger = &it->second;
      }
    } else {
      smaller = true;
    }
  }
  if (bigger) {
    if (++settle_[want] < kSettleFrames) return use(*bigger);
    settle_.erase(want);
  } else if (smaller) {
    want.w = Bucket(w * 2);
    want.h = Bucket(h * 2);
    if (auto it = textures_.find(want); it != textures_.end()) return use(it->second);
  }
  SDL_Texture* t = Make(*src, path, want.w, want.h);
  return t ? use(textures_[want]) : nullptr;
}

void PictureCache::Trim(uint64_t frame) {
  std::erase_if(steady_, [frame](const auto& kv) { return kv.second.lastFrame < frame; });  // a size not kept
  while (bytes_ > kBudgetBytes) {
    auto oldest = textures_.end();
    for (auto it = textures_.begin(); it != textures_.end(); ++it)
      if (it->second.lastUsed < frame && (oldest == textures_.end() || it->second.lastUsed < oldest->second.lastUsed))
        oldest = it;
    if (oldest == textures_.end()) return;  // everything is on screen now
    SDL_DestroyTexture(oldest->second.tex);
    bytes_ -= oldest->second.bytes;
    textures_.erase(oldest);
  }
}

}  // namespace ww

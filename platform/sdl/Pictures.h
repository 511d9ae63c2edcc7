#pragma once
// Pictures by resource path as textures. Vector art is rasterized at (about) the size it is
// shown, so it stays sharp on any window; each size is a bucket so a picture shown at a
// steady size is rasterized once. Missing files are reported once and then remembered.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "platform/sdl/BakedPictures.h"

namespace ww {

class PictureCache {
 public:
  explicit PictureCache(SDL_Renderer* r);
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;

  // The texture to draw `path` into a box of w x h pixels, or nullptr when the picture
  // cannot be had (logged once per path).
  SDL_Texture* Get(const std::string& path, float w, float h, uint64_t frame);
  // Drops textures unused for a while once the cache is over its memory budget.
  void Trim(uint64_t frame);

  size_t textureCount() const { return textures_.size(); }
  int rasterizations() const { return rasterizations_; }
  int bakedUses() const { return bakedUses_; }  // rasters read from the build's baked files

 private:
  struct Key {
    std::string path;
    int w, h;  // 0 x 0 for bitmaps, which have one natural size
    // Not a defaulted <=>: the browser's libc++ has no three-way comparison for strings.
    bool operator<(const Key& o) const { return std::tie(path, w, h) < std::tie(o.path, o.w, o.h); }
  };
  struct Entry {
    SDL_Texture* tex;
    size_t bytes;
    uint64_t lastUsed;
  };
  struct Source {
    std::string bytes;
    bool vector;
  };
  const Source* Load(const std::string& path);
  SDL_Texture* Make(const Source& src, const std::string& path, int w, int h);

  SDL_Renderer* renderer_;
  bool readable_;
  BakedPictures baked_;
  std::map<std::string, Source> sources_;
  std::set<std::string> missing_;
  std::map<Key, Entry> textures_;
  std::map<Key, int> settle_;  // frames a bucket was wanted while a bigger one stood in
  struct Steady {
    int frames = 0;
    uint64_t lastFrame = 0;
  };
  std::map<Key, Steady> steady_;  // software drawing: frames in a row a picture kept one size
  size_t bytes_ = 0;
  int rasterizations_ = 0;
  int bakedUses_ = 0;
};

}  // namespace ww

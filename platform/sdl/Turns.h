#pragma once
// Turned pictures for a renderer that draws in software. Turning a picture there costs a
// fresh rotation of its pixels on every draw, so each picture is turned once per size and
// 5 degree step and kept; the turned copy is then a plain blit. Turning works on
// premultiplied colour, so a picture's see-through edge blends into nothing instead of
// into black (no dark fringe around a turned sprite).
#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

namespace ww {

class TurnCache {
 public:
  static constexpr float kStepDegrees = 5;

  explicit TurnCache(SDL_Renderer* r) : renderer_(r) {}
  ~TurnCache();
  TurnCache(const TurnCache&) = delete;

  // A texture holding `source` (a readable ARGB picture, see Readable) turned by `degrees`
  // counter-clockwise, scaled to w x h pixels before the turn and mirrored when flipX; *box
  // gets the turned copy's size. nullptr when the source cannot be read.
  SDL_Texture* Get(const std::string& path, SDL_Texture* source, int w, int h, float degrees, bool flipX,
                   uint64_t frame, int* boxW, int* boxH);
  // The copy Get would give when there is one kept; otherwise nullptr, with *again telling
  // whether the same copy was asked for lately: a picture that holds its turn is worth a
  // copy, one that spins and grows through a new size every frame is not.
  SDL_Texture* Find(const std::string& path, int w, int h, float degrees, bool flipX, uint64_t frame, int* boxW,
                    int* boxH, bool* again);
  // The 5 degree step a turn is drawn at, 0..71 (0: upright).
  static int StepOf(float degrees);
  // Drops copies unused for a while once over the memory budget.
  void Trim(uint64_t frame);

  // Whether textures made for this renderer can be read back (a software renderer's
  // streaming textures are its own pixels).
  static bool Readable(SDL_Renderer* r);

  size_t size() const { return turned_.size(); }

 private:
  struct Key {
    std::string path;
    int w, h, step;
    bool flip;
    bool operator<(const Key& o) const {  // the browser's libc++ has no string <=>
      return std::tie(path, w, h, step, flip) < std::tie(o.path, o.w, o.h, o.step, o.flip);
    }
  };
  struct Entry {
    SDL_Texture* tex;
    int w, h;
    size_t bytes;
    uint64_t lastUsed;
  };
  SDL_Texture* Make(SDL_Texture* source, int w, int h, int step, bool flip, int* boxW, int* boxH);

  SDL_Renderer* renderer_;
  std::map<Key, Entry> turned_;
  std::map<Key, uint64_t> asked_;  // copies asked for and not made, by the frame they were last asked for
  size_t bytes_ = 0;
};

// Rotates src (ARGB, straight alpha) scaled to w x h by `degrees` counter-clockwise (y
// down, as seen) into a new ARGB surface just big enough for it; bilinear on premultiplied
// colour. The caller frees the result.
SDL_Surface* TurnPixels(const uint32_t* src, int srcW, int srcH, int srcPitch, int w, int h, float degrees, bool flipX);

}  // namespace ww

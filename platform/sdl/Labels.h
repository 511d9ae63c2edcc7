#pragma once
// Labels rendered by SDL_ttf into textures. Each font file is opened once (once more for
// outlines) and set to the size each label asks for: a face of the CJK font costs more
// than a megabyte, and a label that pops in passes through a dozen sizes. Finished labels
// are kept by everything that changes their pixels, most recently used first, so a label
// that does not change is rendered once.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/UI.h"

namespace ww {

struct LabelStyle {
  std::string text;
  FontRef font;
  int px = 48;  // font size in output pixels
  bool bold = false;
  int outlinePx = 0;
  SDL_Color fill{255, 255, 255, 255};  // alpha is applied when drawn, not baked in
  SDL_Color outline{0, 0, 0, 0};
  TextAlign align = TextAlign::Center;
};

class LabelCache {
 public:
  explicit LabelCache(SDL_Renderer* r);
  ~LabelCache();
  LabelCache(const LabelCache&) = delete;

  struct Rendered {
    SDL_Texture* tex;
    int w, h;
  };
  // nullptr for empty text or when no font can be had (logged once).
  const Rendered* Get(const LabelStyle& style);
  // The largest size from style.px down to minPx at which the text fits a box of
  // maxW x maxH pixels (a single line: its width only); minPx when none does.
  int FitPx(const LabelStyle& style, int maxW, int maxH, int minPx);

  size_t labelCount() const { return labels_.size(); }
  int renders() const { return renders_; }

 private:
  struct OpenFont {
    TTF_Font* font;
    int px;       // the size it is set to now
    int outline;  // the outline it is set to now
  };
  // The file to open for a label's font; empty when there is none at all.
  std::string ResolveFile(const FontRef& ref, bool bold, bool* synthBold);
  TTF_Font* Font(const FontRef& ref, int px, bool bold, int outline);
  SDL_Surface* Compose(const LabelStyle& s, TTF_Font* fill, TTF_Font* outline);

  SDL_Renderer* renderer_;
  bool readable_;  // software drawing reads the labels' pixels back
  // By file, face, synthesized bold and whether it draws outlines.
  std::map<std::tuple<std::string, int, bool, bool>, OpenFont> fonts_;
  std::set<std::string> reported_;
  std::string fallback_;
  bool fallbackSearched_ = false;

  struct Entry {
    std::string key;
    Rendered r;
    size_t bytes;
  };
  std::unordered_map<std::string, int> fitted_;  // FitPx's answers
  std::list<Entry> labels_;                      // front = most recently used
  std::unordered_map<std::string, std::list<Entry>::iterator> index_;
  size_t bytes_ = 0;
  int renders_ = 0;
};

}  // namespace ww

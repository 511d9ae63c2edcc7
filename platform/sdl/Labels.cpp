/*
 * Turns a styled piece of text into a texture, or finds the one made earlier. Get builds a key
 * from the style; on a miss, Font supplies a fill handle and perhaps an outline handle, Compose
 * lays the lines out on one surface, and the result becomes a texture at the front of an LRU list.
 * FitPx measures through the same Font handles to choose a size before Get is called. Font resizes
 * shared handles in place, so a handle must be requested again before each use at a given size.
 */
#include "platform/sdl/Labels.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Storage.h"
#include "platform/sdl/SoftPixels.h"
#include "platform/sdl/Turns.h"

namespace ww {

namespace {

constexpr size_t kMaxLabels = 512;
// The busiest board fills the 512 labels with about 5.5 MB: the cap on their number binds
// first, and this one keeps a screen of large lettering from growing past it.
constexpr size_t kLabelBudgetBytes = size_t(8) << 20;

// Faces that cover Korean, Japanese, Chinese and Latin, where the desktop and phones keep them.
const char* const kFallbacks[] = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
    "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/google-noto-cjk/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc",
    "/system/fonts/NotoSansCJK-Regular.ttc",
};

// Tries the listed paths in order, then walks the font directories and takes the first file whose
// name starts with either prefix, whatever its weight. The error_code overloads keep a missing or
// unreadable directory from throwing. Returns an empty string when nothing matches.
std::string FindFallback() {
  for (const char* f : kFallbacks)
    if (FileExists(f)) return f;
  // Any other Noto CJK face on the system.
  std::error_code ec;
  for (const char* dir : {"/usr/share/fonts", "/system/fonts"}) {
    if (!std::filesystem::is_directory(dir, ec)) continue;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (ec) break;
      std::string name = it->path().filename().string();
      if (name.rfind("NotoSansCJK", 0) == 0 || name.rfind("NotoSerifCJK", 0) == 0) return it->path().string();
    }
  }
  return {};
}

std::string AssetsBase() {
  const std::string& configured = App::Get().assetsDir;
  return configured.empty() ? AssetsDir() : configured;
}

// The Bold sibling of a "...Regular..." font file, if there is one.
std::string BoldSibling(const std::string& path) {
  // The last "Regular" is replaced, so a folder of that name earlier in the path is left alone
  // when the file name has the word too: "fonts/Regular/X-Regular.ttc" becomes
  // "fonts/Regular/X-Bold.ttc". The 7 below is the length of "Regular".
  auto at = path.rfind("Regular");
  if (at == std::string::npos) return {};
  std::string bold = path;
  bold.replace(at, 7, "Bold");
  return FileExists(bold) ? bold : std::string{};
}

// Splits on '\n' and drops a '\r' before it: "a\r\n\nb" gives "a", "" and "b". Blank lines are
// kept because Compose and FitPx count them towards the height. The result has at least one entry,
// even for empty text.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t nl = text.find('\n', start);
    std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return lines;
}

// Non-premultiplied "over" of src onto dst at (dx, dy), both ARGB8888, src alpha scaled
// by alphaMul. SDL's own blit darkens the soft edges of text laid on a transparent
// surface, which shows as a grey fringe once the label is drawn over the game.
void Over(SDL_Surface* dst, SDL_Surface* src, int dx, int dy, float alphaMul) {
  // A source in another format is converted to a temporary surface, which is freed at the end; if
  // the conversion fails, dst stays as it was. dst itself is not converted and must already be
  // ARGB8888.
  SDL_Surface* s = src->format->format == SDL_PIXELFORMAT_ARGB8888
                       ? src
                       : SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!s) return;
  SDL_LockSurface(s);
  SDL_LockSurface(dst);
  for (int y = 0; y < s->h; ++y) {
    int ty = y + dy;
    if (ty < 0 || ty >= dst->h) continue;
    const Uint32* sp = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    Uint32* dp = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + ty * dst->pitch);
    for (int x = 0; x < s->w; ++x) {
      int tx = x + dx;
      if (tx < 0 || tx >= dst->w) continue;
      Uint32 sv = sp[x];
      float sa = float(sv >> 24) / 255.f * alphaMul;
      if (sa <= 0) continue;
      Uint32 dv = dp[tx];
      float da = float(dv >> 24) / 255.f;
      // Half-opaque 200 over half-opaque 100 gives oa = 0.5 + 0.5 * 0.5 = 0.75, and the channel
      // becomes (200 * 0.5 + 100 * 0.5 * 0.5) / 0.75, about 167. oa is at least sa, which is above
      // zero here, so the division holds.
      float oa = sa + da * (1 - sa);
      auto ch = [&](int shift) {
        float sc = float((sv >> shift) & 0xff), dc = float((dv >> shift) & 0xff);
        return Uint32(std::clamp((sc * sa + dc * da * (1 - sa)) / oa + 0.5f, 0.f, 255.f));
      };
      dp[tx] = (Uint32(oa * 255.f + 0.5f) << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
    }
  }
  SDL_UnlockSurface(dst);
  SDL_UnlockSurface(s);
  if (s != src) SDL_FreeSurface(s);
}

}  // namespace

LabelCache::LabelCache(SDL_Renderer* r) : renderer_(r), readable_(TurnCache::Readable(r)) {}

// Textures belong to the renderer and fonts to SDL_ttf, so the cache has to be destroyed before
// either of them is shut down.
LabelCache::~LabelCache() {
  for (auto& e : labels_) SDL_DestroyTexture(e.r.tex);
  for (auto& [k, f] : fonts_) TTF_CloseFont(f.font);
}

// Picks the requested file, else the fallback, then its bold sibling if bold is wanted. The
// fallback search runs once, even when it finds nothing, because it may walk whole directory
// trees. synthBold is written only when a path is found, so the caller must initialise it.
std::string LabelCache::ResolveFile(const FontRef& ref, bool bold, bool* synthBold) {
  if (!fallbackSearched_) {
    fallbackSearched_ = true;
    fallback_ = FindFallback();
  }
  std::string path;
  if (!ref.file.empty()) {
    std::filesystem::path p(ref.file);
    if (p.is_absolute() && FileExists(ref.file))
      path = ref.file;
    else if (!p.is_absolute() && FileExists(AssetsBase() + "/" + ref.file))
      path = AssetsBase() + "/" + ref.file;
    // insert().second is true only the first time a name is seen, which limits the log to one line
    // per missing font although this runs for each label lookup.
    if (path.empty() && reported_.insert(ref.file).second)
      Log::Error("Missing font \"" + ref.file + "\"; using " + (fallback_.empty() ? "no font" : fallback_) +
                 " instead.");
  }
  if (path.empty()) path = fallback_;
  if (path.empty()) {
    if (reported_.insert("").second) Log::Error("No font found for labels; they are not drawn.");
    return {};
  }
  *synthBold = false;
  if (bold) {
    std::string b = BoldSibling(path);
    if (b.empty())
      *synthBold = true;
    else
      path = b;
  }
  return path;
}

// Returns a handle owned by fonts_, set to the requested size and outline. The handle is shared,
// so the next call with the same file, face and style may resize it. Fill and outline differ in
// the key's last field, which lets Get hold both at once.
TTF_Font* LabelCache::Font(const FontRef& ref, int px, bool bold, int outline) {
  bool synth = false;
  std::string path = ResolveFile(ref, bold, &synth);
  if (path.empty()) return nullptr;
  auto key = std::make_tuple(path, ref.face, synth, outline > 0);
  auto it = fonts_.find(key);
  if (it == fonts_.end()) {
    TTF_Font* f = TTF_OpenFontIndex(path.c_str(), px, ref.face);
    // A face index the file lacks falls back to face 0. The handle is stored under the requested
    // face, so the failed open is not repeated.
    if (!f && ref.face != 0) f = TTF_OpenFontIndex(path.c_str(), px, 0);
    if (!f) {
      if (reported_.insert(path + "#open").second) Log::Error("Cannot open font " + path + ": " + TTF_GetError());
      return nullptr;
    }
    if (synth) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    it = fonts_.emplace(key, OpenFont{f, px, 0}).first;
  }
  OpenFont& open = it->second;
  if (open.px != px) {
    // open.px is updated after the size change succeeds, so a failure is tried again on the next
    // call instead of being taken for the new size.
    if (TTF_SetFontSize(open.font, px) != 0) return nullptr;
    open.px = px;
  }
  if (open.outline != outline) {
    TTF_SetFontOutline(open.font, outline);
    open.outline = outline;
  }
  return open.font;
}

// Renders each line separately and stacks them one line skip apart. The caller owns the returned
// surface; it is null when no line produced pixels or the surface could not be created.
SDL_Surface* LabelCache::Compose(const LabelStyle& s, TTF_Font* fill, TTF_Font* outline) {
  std::vector<std::string> lines = SplitLines(s.text);
  const int o = outline ? s.outlinePx : 0;
  const int skip = TTF_FontLineSkip(fill);
  SDL_Color fg{s.fill.r, s.fill.g, s.fill.b, 255};
  SDL_Color og{s.outline.r, s.outline.g, s.outline.b, 255};
  std::vector<SDL_Surface*> fills, outlines;
  int width = 0;
  for (auto& line : lines) {
    SDL_Surface* f = line.empty() ? nullptr : TTF_RenderUTF8_Blended(fill, line.c_str(), fg);
    SDL_Surface* l = (line.empty() || !outline) ? nullptr : TTF_RenderUTF8_Blended(outline, line.c_str(), og);
    fills.push_back(f);
    outlines.push_back(l);
    if (f) width = std::max(width, f->w + 2 * o);
  }
  SDL_Surface* out = nullptr;
  if (width > 0) {
    int height = int(lines.size()) * skip + 2 * o;
    out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    if (out && fills[i]) {
      int lineW = fills[i]->w + 2 * o;
      // With an outline of 3 and a widest line of 100, the surface is 106 wide. A line of 60 takes
      // 66, so it starts at 0, 20 or 40 for left, centre or right.
      int x = s.align == TextAlign::Left ? 0 : s.align == TextAlign::Right ? width - lineW : (width - lineW) / 2;
      int y = int(i) * skip;
      // The outline glyphs reach o pixels beyond the fill on each side, so they start at (x, y)
      // and the fill goes over them at (x + o, y + o). They were rendered opaque; the outline's
      // alpha is applied here.
      if (outlines[i]) Over(out, outlines[i], x, y, s.outline.a / 255.f);
      Over(out, fills[i], x + o, y + o, 1.f);
    }
    if (fills[i]) SDL_FreeSurface(fills[i]);
    if (outlines[i]) SDL_FreeSurface(outlines[i]);
  }
  return out;
}

int LabelCache::FitPx(const LabelStyle& s, int maxW, int maxH, int minPx) {
  minPx = std::max(1, std::min(minPx, s.px));
  if (s.text.empty() || s.px <= minPx) return s.px;
  // Colours and alignment are left out of the key because they do not change the measured size.
  std::string key = s.text + '\x1f' + s.font.file + '#' + std::to_string(s.font.face) + '#' + std::to_string(s.px) +
                    (s.bold ? "b#" : "r#") + std::to_string(s.outlinePx) + '#' + std::to_string(maxW) + 'x' +
                    std::to_string(maxH) + '#' + std::to_string(minPx);
  if (auto it = fitted_.find(key); it != fitted_.end()) return it->second;
  const std::vector<std::string> lines = SplitLines(s.text);
  // Width and height over factor of the box at `px` (1 or less fits).
  auto over = [&](int px) {
    TTF_Font* f = Font(s.font, px, s.bold, 0);
    // Without a font the factor is 0, which counts as fitting, so the requested size comes back
    // unchanged.
    if (!f) return 0.f;
    int width = 0;
    for (const std::string& line : lines) {
      int w = 0, h = 0;
      if (!line.empty() && TTF_SizeUTF8(f, line.c_str(), &w, &h) == 0) width = std::max(width, w);
    }
    float o = float(width + 2 * s.outlinePx) / float(std::max(maxW, 1));
    if (lines.size() > 1)
      o = std::max(o, float(int(lines.size()) * TTF_FontLineSkip(f) + 2 * s.outlinePx) / float(std::max(maxH, 1)));
    return o;
  };
  int px = s.px;
  // Lettering grows almost in step with its size: one guess, then a step or two down.
  if (float o = over(px); o > 1) {
    // At 48 px, text 150 wide in a box of 100 gives a factor of 1.5 and a first guess of 32. The
    // loop then steps down while the text is still too large, stopping at minPx.
    px = std::max(minPx, int(float(px) / o));
    while (px > minPx && over(px) > 1) --px;
  }
  if (fitted_.size() > 4096) fitted_.clear();
  fitted_[key] = px;
  return px;
}

// The returned pointer belongs to the cache and holds until its entry is evicted, which a later
// Get may do, so use it before asking for many more labels.
const LabelCache::Rendered* LabelCache::Get(const LabelStyle& s) {
  if (s.text.empty() || s.px < 1) return nullptr;
  std::string key = s.text;
  key += '\x1f';
  key += s.font.file + '#' + std::to_string(s.font.face) + '#' + std::to_string(s.px) + (s.bold ? "b" : "r") + '#' +
         std::to_string(s.outlinePx) + '#' + std::to_string(int(s.align));
  // The fill's alpha is part of the key although Compose ignores it. A caller that fades a label
  // should keep that alpha constant, or each step renders the same pixels again.
  for (const SDL_Color& c : {s.fill, s.outline})
    key += '#' + std::to_string((Uint32(c.r) << 24) | (Uint32(c.g) << 16) | (Uint32(c.b) << 8) | c.a);
  if (s.outlinePx == 0 || s.outline.a == 0) key += "#plain";
  if (auto it = index_.find(key); it != index_.end()) {
    // splice moves the node without invalidating list iterators, so index_ needs no update.
    labels_.splice(labels_.begin(), labels_, it->second);
    return &it->second->r;
  }
  TTF_Font* fill = Font(s.font, s.px, s.bold, 0);
  if (!fill) return nullptr;
  bool outlined = s.outlinePx > 0 && s.outline.a > 0;
  TTF_Font* outline = outlined ? Font(s.font, s.px, s.bold, s.outlinePx) : nullptr;
  if (outlined && !outline) return nullptr;
  SDL_Surface* surf = Compose(s, fill, outline);
  if (!surf) return nullptr;
  SDL_Texture* tex = readable_ ? ReadableTexture(renderer_, surf) : SDL_CreateTextureFromSurface(renderer_, surf);
  Rendered r{tex, surf->w, surf->h};
  size_t bytes = size_t(surf->w) * size_t(surf->h) * 4;
  SDL_FreeSurface(surf);
  if (!tex) return nullptr;
  ++renders_;
  SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
  labels_.push_front({key, r, bytes});
  index_[key] = labels_.begin();
  bytes_ += bytes;
  // Evicts from the least recently used end while either limit is exceeded. Stopping at one entry
  // protects the label just added, whose address is returned below, even if it alone is over the
  // byte budget.
  while (labels_.size() > 1 && (labels_.size() > kMaxLabels || bytes_ > kLabelBudgetBytes)) {
    Entry& old = labels_.back();
    SDL_DestroyTexture(old.r.tex);
    bytes_ -= old.bytes;
    index_.erase(old.key);
    labels_.pop_back();
  }
  return &labels_.front().r;
}

}  // namespace ww

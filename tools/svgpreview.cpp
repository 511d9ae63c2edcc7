// svgpreview: look at the game's vector art exactly as the game will see it.
//
// The game rasterizes its sprites with SDL_image's built-in SVG reader, which
// understands only part of SVG. Viewing the files in a browser hides what that
// reader drops, so the artist previews through the very same call here.
//
//   tool_svgpreview render [--size WxH | --scale S] <out.png | outdir/> file.svg...
//       One PNG per file. With a single input and an out path ending in .png the
//       picture goes there; otherwise each file becomes outdir/<name>.png.
//       Default size is the file's own width/height.
//
//   tool_svgpreview sheet [--cell N] [--cols C] [--bg checker|dark|light]
//                         [--nolabels] <out.png> file.svg...
//       A contact sheet: every file fitted into an N x N cell (aspect kept) on a
//       checker background, with its name underneath when a font is available.
//       PNG inputs are accepted too, so mock screens can be laid side by side.
//
//   tool_svgpreview compose <out.png> <W> <H> <layout.txt>
//       A mock screen: each layout line "file.svg cx cy w h [angle]" draws that
//       picture centred at (cx, cy) in a W x H canvas, fitted into w x h.
//       Lines starting with # are ignored. Use it to judge sprites together
//       (cats on slots over a background) at the sizes the game draws them.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

bool IsPng(const std::string& path) { return path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0; }

// Loads a PNG (earlier previews, mock screens) scaled into the requested box.
SDL_Surface* LoadPng(const std::string& path, int w, int h) {
  SDL_Surface* raw = IMG_Load(path.c_str());
  if (!raw) {
    std::fprintf(stderr, "[error] cannot read %s: %s\n", path.c_str(), IMG_GetError());
    return nullptr;
  }
  SDL_Surface* src = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (!src || (w <= 0 && h <= 0) || (w == src->w && h == src->h)) return src;
  double f = std::min(w > 0 ? (double)w / src->w : 1e9, h > 0 ? (double)h / src->h : 1e9);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, (int)(src->w * f)), std::max(1, (int)(src->h * f)),
                                                    32, SDL_PIXELFORMAT_RGBA32);
  SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
  SDL_BlitScaled(src, nullptr, out, nullptr);
  SDL_FreeSurface(src);
  return out;
}

// Loads an SVG at the requested box (0 = natural size on that axis).
SDL_Surface* LoadSvg(const std::string& path, int w, int h) {
  if (IsPng(path)) return LoadPng(path, w, h);
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) {
    std::fprintf(stderr, "[error] cannot open %s: %s\n", path.c_str(), SDL_GetError());
    return nullptr;
  }
  SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  if (!s) {
    std::fprintf(stderr, "[error] cannot read %s: %s\n", path.c_str(), IMG_GetError());
    return nullptr;
  }
  SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  return conv;
}

// Natural size of an SVG as the reader sees it (its width/height attributes).
bool NaturalSize(const std::string& path, int& w, int& h) {
  SDL_Surface* s = LoadSvg(path, 0, 0);
  if (!s) return false;
  w = s->w;
  h = s->h;
  SDL_FreeSurface(s);
  return true;
}

std::string BaseName(const std::string& path) {
  size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

SDL_Surface* NewCanvas(int w, int h) { return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32); }

void FillChecker(SDL_Surface* dst, const std::string& bg) {
  Uint32 a, b;
  if (bg == "dark") {
    a = SDL_MapRGBA(dst->format, 40, 36, 48, 255);
    b = SDL_MapRGBA(dst->format, 52, 48, 60, 255);
  } else if (bg == "light") {
    a = SDL_MapRGBA(dst->format, 250, 248, 240, 255);
    b = SDL_MapRGBA(dst->format, 250, 248, 240, 255);
  } else {
    a = SDL_MapRGBA(dst->format, 200, 200, 206, 255);
    b = SDL_MapRGBA(dst->format, 232, 232, 238, 255);
  }
  const int sq = 16;
  for (int y = 0; y < dst->h; y += sq) {
    for (int x = 0; x < dst->w; x += sq) {
      SDL_Rect r{x, y, sq, sq};
      SDL_FillRect(dst, &r, ((x / sq + y / sq) & 1) ? a : b);
    }
  }
}

// Alpha-blends src onto dst with its top-left at (x, y).
void Blit(SDL_Surface* src, SDL_Surface* dst, int x, int y) {
  SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
  SDL_Rect r{x, y, src->w, src->h};
  SDL_BlitSurface(src, nullptr, dst, &r);
}

// Rotates an RGBA surface about its centre (nearest sample; previews only).
SDL_Surface* Rotate(SDL_Surface* src, double degrees) {
  double rad = degrees * M_PI / 180.0;
  double c = std::cos(rad), s = std::sin(rad);
  int w = (int)std::ceil(std::fabs(src->w * c) + std::fabs(src->h * s));
  int h = (int)std::ceil(std::fabs(src->w * s) + std::fabs(src->h * c));
  SDL_Surface* out = NewCanvas(w, h);
  SDL_FillRect(out, nullptr, 0);
  SDL_LockSurface(src);
  SDL_LockSurface(out);
  const Uint32* sp = static_cast<const Uint32*>(src->pixels);
  Uint32* op = static_cast<Uint32*>(out->pixels);
  int sPitch = src->pitch / 4, oPitch = out->pitch / 4;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      double dx = x - w / 2.0, dy = y - h / 2.0;
      int sx = (int)std::floor(c * dx + s * dy + src->w / 2.0);
      int sy = (int)std::floor(-s * dx + c * dy + src->h / 2.0);
      if (sx >= 0 && sy >= 0 && sx < src->w && sy < src->h) op[y * oPitch + x] = sp[sy * sPitch + sx];
    }
  }
  SDL_UnlockSurface(out);
  SDL_UnlockSurface(src);
  return out;
}

TTF_Font* OpenLabelFont(int size) {
  const char* candidates[] = {
      "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
  };
  for (const char* c : candidates) {
    if (TTF_Font* f = TTF_OpenFont(c, size)) return f;
  }
  return nullptr;
}

bool SavePng(SDL_Surface* s, const std::string& out) {
  if (IMG_SavePNG(s, out.c_str()) != 0) {
    std::fprintf(stderr, "[error] cannot write %s: %s\n", out.c_str(), IMG_GetError());
    return false;
  }
  return true;
}

int Usage() {
  std::fprintf(stderr,
               "usage:\n"
               "  tool_svgpreview render [--size WxH | --scale S] <out.png|outdir/> file.svg...\n"
               "  tool_svgpreview sheet [--cell N] [--cols C] [--bg checker|dark|light] [--nolabels]"
               " <out.png> file.svg...\n"
               "  tool_svgpreview compose <out.png> <W> <H> <layout.txt>\n");
  return 2;
}

int Render(std::vector<std::string> args) {
  int w = 0, h = 0;
  double scale = 0;
  size_t i = 0;
  for (; i < args.size() && args[i].rfind("--", 0) == 0; ++i) {
    if (args[i] == "--size" && i + 1 < args.size()) {
      if (std::sscanf(args[++i].c_str(), "%dx%d", &w, &h) < 1) return Usage();
    } else if (args[i] == "--scale" && i + 1 < args.size()) {
      scale = std::atof(args[++i].c_str());
    } else {
      return Usage();
    }
  }
  if (args.size() < i + 2) return Usage();
  std::string out = args[i++];
  bool single = args.size() == i + 1 && out.size() > 4 && out.substr(out.size() - 4) == ".png";
  int failures = 0;
  for (; i < args.size(); ++i) {
    int rw = w, rh = h;
    if (scale > 0) {
      int nw, nh;
      if (!NaturalSize(args[i], nw, nh)) {
        ++failures;
        continue;
      }
      rw = (int)std::lround(nw * scale);
      rh = (int)std::lround(nh * scale);
    }
    SDL_Surface* s = LoadSvg(args[i], rw, rh);
    if (!s) {
      ++failures;
      continue;
    }
    std::string path = single ? out : out + (out.back() == '/' ? "" : "/") + BaseName(args[i]) + ".png";
    if (!SavePng(s, path))
      ++failures;
    else
      std::printf("%s %dx%d\n", path.c_str(), s->w, s->h);
    SDL_FreeSurface(s);
  }
  return failures ? 1 : 0;
}

int Sheet(std::vector<std::string> args) {
  int cell = 160, cols = 0;
  bool labels = true;
  std::string bg = "checker";
  size_t i = 0;
  for (; i < args.size() && args[i].rfind("--", 0) == 0; ++i) {
    if (args[i] == "--cell" && i + 1 < args.size())
      cell = std::atoi(args[++i].c_str());
    else if (args[i] == "--cols" && i + 1 < args.size())
      cols = std::atoi(args[++i].c_str());
    else if (args[i] == "--bg" && i + 1 < args.size())
      bg = args[++i];
    else if (args[i] == "--nolabels")
      labels = false;
    else
      return Usage();
  }
  if (args.size() < i + 2 || cell < 8) return Usage();
  std::string out = args[i++];
  std::vector<std::string> files(args.begin() + (long)i, args.end());
  int n = (int)files.size();
  if (cols <= 0) cols = std::max(1, (int)std::ceil(std::sqrt((double)n)));
  int rows = (n + cols - 1) / cols;
  const int pad = 8;
  TTF_Font* font = labels ? OpenLabelFont(std::max(10, cell / 11)) : nullptr;
  int labelH = font ? TTF_FontHeight(font) + 2 : 0;
  int cw = cell + pad * 2, ch = cell + pad * 2 + labelH;
  SDL_Surface* sheet = NewCanvas(cols * cw, rows * ch);
  FillChecker(sheet, bg);
  int failures = 0;
  for (int k = 0; k < n; ++k) {
    int cx = (k % cols) * cw, cy = (k / cols) * ch;
    int nw, nh;
    if (!NaturalSize(files[k], nw, nh)) {
      ++failures;
      continue;
    }
    double f = std::min((double)cell / nw, (double)cell / nh);
    SDL_Surface* s = LoadSvg(files[k], std::max(1, (int)(nw * f)), std::max(1, (int)(nh * f)));
    if (!s) {
      ++failures;
      continue;
    }
    Blit(s, sheet, cx + pad + (cell - s->w) / 2, cy + pad + (cell - s->h) / 2);
    SDL_FreeSurface(s);
    if (font) {
      SDL_Color ink = bg == "dark" ? SDL_Color{240, 240, 240, 255} : SDL_Color{30, 24, 20, 255};
      if (SDL_Surface* t = TTF_RenderUTF8_Blended(font, BaseName(files[k]).c_str(), ink)) {
        Blit(t, sheet, cx + (cw - t->w) / 2, cy + pad * 2 + cell - 4);
        SDL_FreeSurface(t);
      }
    }
  }
  if (font) TTF_CloseFont(font);
  bool ok = SavePng(sheet, out);
  if (ok) std::printf("%s %dx%d (%d files)\n", out.c_str(), sheet->w, sheet->h, n);
  SDL_FreeSurface(sheet);
  return (ok && !failures) ? 0 : 1;
}

int Compose(std::vector<std::string> args) {
  if (args.size() != 4) return Usage();
  std::string out = args[0];
  int W = std::atoi(args[1].c_str()), H = std::atoi(args[2].c_str());
  std::ifstream in(args[3]);
  if (!in || W <= 0 || H <= 0) return Usage();
  size_t slash = args[3].find_last_of('/');
  SDL_Surface* canvas = NewCanvas(W, H);
  FillChecker(canvas, "checker");
  std::string line;
  int failures = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream ls(line);
    std::string file;
    double cx, cy, w, h, angle = 0;
    if (!(ls >> file >> cx >> cy >> w >> h)) continue;
    ls >> angle;
    if (file[0] != '/' && slash != std::string::npos && access(file.c_str(), 0) != 0)
      file = args[3].substr(0, slash + 1) + file;
    SDL_Surface* s = LoadSvg(file, (int)w, (int)h);
    if (!s) {
      ++failures;
      continue;
    }
    if (angle != 0) {
      SDL_Surface* r = Rotate(s, angle);
      SDL_FreeSurface(s);
      s = r;
    }
    Blit(s, canvas, (int)std::lround(cx - s->w / 2.0), (int)std::lround(cy - s->h / 2.0));
    SDL_FreeSurface(s);
  }
  bool ok = SavePng(canvas, out);
  if (ok) std::printf("%s %dx%d\n", out.c_str(), W, H);
  SDL_FreeSurface(canvas);
  return (ok && !failures) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  // No window is ever opened; the dummy driver lets this run on a headless box.
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
  if (SDL_Init(0) != 0) {
    std::fprintf(stderr, "[error] SDL_Init: %s\n", SDL_GetError());
    return 1;
  }
  IMG_Init(IMG_INIT_PNG);
  TTF_Init();
  std::string mode = argv[1];
  std::vector<std::string> args(argv + 2, argv + argc);
  int rc;
  if (mode == "render")
    rc = Render(args);
  else if (mode == "sheet")
    rc = Sheet(args);
  else if (mode == "compose")
    rc = Compose(args);
  else
    rc = Usage();
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  return rc;
}

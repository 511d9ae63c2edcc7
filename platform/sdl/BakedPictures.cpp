/*
 * Rasterizes SVG pictures to ARGB pixels and keeps such rasters in files, so that a later load can
 * skip the rasterizing. A baked file is a magic, a stamp and the pixels in QOI form; EncodeBaked
 * writes it and DecodeBaked checks and unpacks it. The stamp comes from BakeStamp over the SVG
 * bytes and the SDL_image version, so a raster made from other input is refused. BakedPictures
 * lists the files of one directory when it is constructed, and Load answers from that list.
 */
#include "platform/sdl/BakedPictures.h"

#include <SDL_image.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/Storage.h"

namespace ww {

namespace fs = std::filesystem;

namespace {

constexpr char kMagic[4] = {'w', 'w', 'b', 'k'};
constexpr size_t kHeader = 4 + 8;  // magic, stamp
constexpr char kSuffix[] = ".baked";

// QOI's operations and its running index of 64 recent colours.
constexpr uint8_t kOpIndex = 0x00, kOpDiff = 0x40, kOpLuma = 0x80, kOpRun = 0xc0, kOpRgb = 0xfe, kOpRgba = 0xff;
constexpr uint8_t kEnd[8] = {0, 0, 0, 0, 0, 0, 0, 1};

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Rgba&) const = default;
  // The slot follows from the colour alone, so encoder and decoder fill their tables alike and no
  // slot is sent with a new colour. Opaque black gives 255 * 11 % 64 = 53.
  int Slot() const { return (r * 3 + g * 5 + b * 7 + a * 11) % 64; }
};

void PutBigEndian(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(char(v >> shift));
}

uint32_t BigEndian(const uint8_t* p) {
  return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

void EncodeQoi(std::string& out, const Raster& s) {
  out += "qoif";
  PutBigEndian(out, uint32_t(s.w));
  PutBigEndian(out, uint32_t(s.h));
  out.push_back(4);  // RGBA
  out.push_back(0);  // sRGB with linear alpha
  std::array<Rgba, 64> seen{};
  Rgba prev;
  int run = 0;
  auto endRun = [&] {
    if (run > 0) out.push_back(char(kOpRun | (run - 1)));
    run = 0;
  };
  for (uint32_t c : s.argb) {
    Rgba px{uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), uint8_t(c >> 24)};
    if (px == prev) {
      // A run stops at 62 because its length is stored less one in six bits: 62 gives 0xfd, while
      // 63 and 64 would give 0xfe and 0xff, the codes of kOpRgb and kOpRgba.
      if (++run == 62) endRun();
      continue;
    }
    endRun();
    const int slot = px.Slot();
    if (seen[size_t(slot)] == px) {
      out.push_back(char(kOpIndex | slot));
    } else if (px.a != prev.a) {
      out.push_back(char(kOpRgba));
      out.append({char(px.r), char(px.g), char(px.b), char(px.a)});
    } else {
      // Differences wrap at a byte, so a step from 255 to 0 counts as +1 and still fits the short
      // form. The decoder's casts to uint8_t wrap it back.
      const int dr = int8_t(px.r - prev.r), dg = int8_t(px.g - prev.g), db = int8_t(px.b - prev.b);
      const int dgr = dr - dg, dgb = db - dg;
      if (dr >= -2 && dr <= 1 && dg >= -2 && dg <= 1 && db >= -2 && db <= 1) {
        // Each difference is stored plus 2 to make it unsigned: -1, 0, 1 become 1, 2, 3 and the
        // byte is 0x5b.
        out.push_back(char(kOpDiff | (dr + 2) << 4 | (dg + 2) << 2 | (db + 2)));
      } else if (dg >= -32 && dg <= 31 && dgr >= -8 && dgr <= 7 && dgb >= -8 && dgb <= 7) {
        // Red and blue are stored relative to green's change. For differences 5, 10, 12 the bytes
        // are 0xaa (10 + 32) and 0x3a (-5 + 8, 2 + 8).
        out.push_back(char(kOpLuma | (dg + 32)));
        out.push_back(char((dgr + 8) << 4 | (dgb + 8)));
      } else {
        out.push_back(char(kOpRgb));
        out.append({char(px.r), char(px.g), char(px.b)});
      }
    }
    seen[size_t(slot)] = px;
    prev = px;
  }
  endRun();
  out.append(reinterpret_cast<const char*>(kEnd), sizeof kEnd);
}

bool DecodeQoi(const uint8_t* p, const uint8_t* end, Raster& s) {
  std::array<Rgba, 64> seen{};
  Rgba px;
  int run = 0;
  // The raster's size sets how many pixels are read, so the caller must size argb first; a stream
  // that runs out early fails.
  for (uint32_t& out : s.argb) {
    if (run > 0) {
      --run;
    } else {
      if (p >= end) return false;
      const uint8_t op = *p++;
      // These two codes must be tested before the two-bit tags, since they share their top bits
      // with kOpRun.
      if (op == kOpRgb || op == kOpRgba) {
        const size_t bytes = op == kOpRgb ? 3 : 4;
        if (size_t(end - p) < bytes) return false;
        px.r = p[0];
        px.g = p[1];
        px.b = p[2];
        if (op == kOpRgba) px.a = p[3];
        p += bytes;
      } else if ((op & 0xc0) == kOpIndex) {
        px = seen[op];
      } else if ((op & 0xc0) == kOpDiff) {
        px.r = uint8_t(px.r + ((op >> 4) & 3) - 2);
        px.g = uint8_t(px.g + ((op >> 2) & 3) - 2);
        px.b = uint8_t(px.b + (op & 3) - 2);
      } else if ((op & 0xc0) == kOpLuma) {
        if (p >= end) return false;
        const int dg = (op & 0x3f) - 32, next = *p++;
        px.r = uint8_t(px.r + dg + ((next >> 4) & 0xf) - 8);
        px.g = uint8_t(px.g + dg);
        px.b = uint8_t(px.b + dg + (next & 0xf) - 8);
      } else {
        // Holds the length less one, because this pass already writes the first pixel of the run.
        run = op & 0x3f;
      }
      seen[size_t(px.Slot())] = px;
    }
    out = uint32_t(px.a) << 24 | uint32_t(px.r) << 16 | uint32_t(px.g) << 8 | px.b;
  }
  // A run reaching beyond the last pixel means that the stream and the size disagree.
  return run == 0;
}

}  // namespace

bool RasterizeVector(std::string_view svg, int w, int h, Raster& out) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
  SDL_Surface* surf = nullptr;
#if SDL_IMAGE_VERSION_ATLEAST(2, 6, 0)
  surf = IMG_LoadSizedSVG_RW(rw, w, h);
#else
  surf = IMG_Load_RW(rw, 0);
#endif
  // Neither loader closes the stream: IMG_Load_RW is told not to by its 0, and the sized loader
  // leaves it to the caller.
  SDL_RWclose(rw);
  if (!surf) return false;
  // The size comes from the surface, not from w and h, as the picture may not fill the box asked
  // for.
  out.w = surf->w;
  out.h = surf->h;
  out.argb.assign(size_t(out.w) * size_t(out.h), 0);
  bool ok = SDL_ConvertPixels(out.w, out.h, surf->format->format, surf->pixels, surf->pitch, SDL_PIXELFORMAT_ARGB8888,
                              out.argb.data(), out.w * 4) == 0;
  SDL_FreeSurface(surf);
  return ok;
}

uint64_t BakeStamp(std::string_view svg) {
  // FNV-1a over the rasterizer's version and the bytes: a changed picture or a new
  // SDL_image both make every old raster stale.
  uint64_t h = 14695981039346656037ull;
  auto mix = [&h](uint8_t byte) {
    h ^= byte;
    h *= 1099511628211ull;
  };
  // The version of the library loaded at run time, not that of the headers, since that is the code
  // that draws.
  const SDL_version* v = IMG_Linked_Version();
  for (uint8_t b : {v->major, v->minor, v->patch}) mix(b);
  for (char c : svg) mix(uint8_t(c));
  return h;
}

std::string BakedFileName(const std::string& dir, const std::string& path, int w, int h) {
  return dir + "/" + path + "." + std::to_string(w) + "x" + std::to_string(h) + kSuffix;
}

std::string EncodeBaked(const Raster& raster, uint64_t stamp) {
  std::string out(kMagic, sizeof kMagic);
  // The stamp is written lowest byte first, unlike the sizes in the QOI header; DecodeBaked reads
  // it in the same order.
  for (int i = 0; i < 8; ++i) out.push_back(char(stamp >> (8 * i)));
  out.reserve(out.size() + raster.argb.size() / 4);
  EncodeQoi(out, raster);
  return out;
}

bool DecodeBaked(std::string_view file, uint64_t stamp, int w, int h, Raster& out) {
  const auto* p = reinterpret_cast<const uint8_t*>(file.data());
  const uint8_t* end = p + file.size();
  // 14 is the QOI header: name 4, sizes 8, channels and colour space 2. With at least 34 bytes,
  // the fixed reads below stay inside the file.
  if (file.size() < kHeader + 14 + sizeof kEnd || std::memcmp(p, kMagic, sizeof kMagic) != 0) return false;
  uint64_t made = 0;
  for (int i = 0; i < 8; ++i) made |= uint64_t(p[4 + i]) << (8 * i);
  p += kHeader;
  if (made != stamp || std::memcmp(p, "qoif", 4) != 0) return false;
  // The rasterizer keeps a picture's proportions inside the box it was asked to fill: the
  // raster meets the box on one side and may fall short on the other.
  const uint32_t rw = BigEndian(p + 4), rh = BigEndian(p + 8), bw = uint32_t(w), bh = uint32_t(h);
  // For a box of 200 x 100, 200 x 80 and 150 x 100 pass but 150 x 80 does not. This also keeps a
  // damaged header from asking for more memory than the box needs.
  if (rw == 0 || rh == 0 || !((rw == bw && rh <= bh) || (rh == bh && rw <= bw))) return false;
  // Decoded into a local, so out is untouched unless the whole file is good.
  Raster r;
  r.w = int(rw);
  r.h = int(rh);
  r.argb.resize(size_t(rw) * size_t(rh));
  if (std::memcmp(end - sizeof kEnd, kEnd, sizeof kEnd) != 0 || !DecodeQoi(p + 14, end - sizeof kEnd, r)) return false;
  out = std::move(r);
  return true;
}

std::string BakedDir() {
  // The variable wins over the folder beside the program and is returned without a check that it
  // exists; an empty value counts as unset.
  if (const char* env = std::getenv("WW_BAKED"); env && *env) return env;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // Where this link cannot be read the result is empty, which the constructor takes as having no
  // baked pictures.
  if (ec) return {};
  fs::path dir = exe.parent_path() / "baked";
  return fs::is_directory(dir, ec) ? dir.string() : std::string();
}

BakedPictures::BakedPictures(std::string dir) : dir_(std::move(dir)) {
  if (dir_.empty()) return;
  std::error_code ec;
  const fs::path root(dir_);
  const std::string suffix = kSuffix;
  // An error ends the walk without throwing, and the files found until then stay listed.
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    std::string rel = it->path().lexically_relative(root).generic_string();
    if (rel.size() <= suffix.size() || rel.compare(rel.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
    rel.resize(rel.size() - suffix.size());
    // Undoes BakedFileName from the right, as the path has dots of its own:
    // sprites/cat_0.svg.128x64 splits into sprites/cat_0.svg, 128 and 64. An x found only before
    // the last dot is part of the path, so that name is skipped.
    size_t dot = rel.rfind('.'), cross = rel.rfind('x');
    if (dot == std::string::npos || cross == std::string::npos || cross < dot) continue;
    int w = std::atoi(rel.c_str() + dot + 1), h = std::atoi(rel.c_str() + cross + 1);
    if (w > 0 && h > 0) files_.insert({rel.substr(0, dot), w, h});
  }
}

bool BakedPictures::Load(const std::string& path, std::string_view svg, int w, int h, Raster& out) const {
  std::string bytes;
  // Cheapest test first: the file is read only if it is listed, and the SVG is hashed only once
  // the file has been read.
  return Has(path, w, h) && ReadFile(BakedFileName(dir_, path, w, h), bytes) &&
         DecodeBaked(bytes, BakeStamp(svg), w, h, out);
}

}  // namespace ww

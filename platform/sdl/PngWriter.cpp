#include "platform/sdl/PngWriter.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#ifndef __EMSCRIPTEN__
#include <zlib.h>
#endif

namespace ww {

namespace {

#ifdef __EMSCRIPTEN__
// The browser build has no zlib: the two checksums are done here.
using uInt = size_t;
uint32_t crc32(uint32_t crc, const unsigned char* data, size_t size) {
  static uint32_t table[256];
  if (!table[1]) {
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
  }
  crc = ~crc;
  for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 255] ^ (crc >> 8);
  return ~crc;
}

uint32_t adler32(uint32_t adler, const unsigned char* data, size_t size) {
  uint32_t a = adler & 0xffff, b = adler >> 16;
  while (size > 0) {
    size_t n = std::min<size_t>(size, 5552);  // the most bytes before the sums can overflow
    size -= n;
    for (; n > 0; --n) {
      a += *data++;
      b += a;
    }
    a %= 65521;
    b %= 65521;
  }
  return b << 16 | a;
}
#endif

// Bits go out least significant first, as deflate wants them, into room made beforehand
// for the worst case.
class BitWriter {
 public:
  explicit BitWriter(unsigned char* at) : at_(at) {}
  void Put(uint32_t bits, int count) {
    acc_ |= uint64_t(bits) << used_;
    used_ += count;
    if (used_ >= 32) {
      for (int i = 0; i < 4; ++i) *at_++ = (unsigned char)(acc_ >> (8 * i));
      acc_ >>= 32;
      used_ -= 32;
    }
  }
  unsigned char* Finish() {
    for (; used_ > 0; used_ -= 8, acc_ >>= 8) *at_++ = (unsigned char)acc_;
    used_ = 0;
    return at_;
  }

 private:
  unsigned char* at_;
  uint64_t acc_ = 0;
  int used_ = 0;
};

struct Code {
  uint32_t bits;  // already reversed, extra bits included
  int count;
};

uint32_t Reversed(uint32_t code, int count) {
  uint32_t r = 0;
  for (int i = 0; i < count; ++i) r |= ((code >> i) & 1) << (count - 1 - i);
  return r;
}

// Deflate's fixed literal/length code for a symbol (0-287).
Code FixedSymbol(int sym) {
  if (sym < 144) return {Reversed(0x30 + uint32_t(sym), 8), 8};
  if (sym < 256) return {Reversed(0x190 + uint32_t(sym - 144), 9), 9};
  if (sym < 280) return {Reversed(uint32_t(sym - 256), 7), 7};
  return {Reversed(0xc0 + uint32_t(sym - 280), 8), 8};
}

constexpr int kMinMatch = 3, kMaxMatch = 258, kMaxDistance = 32768;

struct FixedCodes {
  std::array<Code, 256> literal;
  std::array<Code, kMaxMatch + 1> length;  // symbol and extra bits of each match length
  Code end;
  FixedCodes() {
    static const int base[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static const int extra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    for (int i = 0; i < 256; ++i) literal[size_t(i)] = FixedSymbol(i);
    end = FixedSymbol(256);
    for (int len = kMinMatch; len <= kMaxMatch; ++len) {
      int k = 28;
      while (base[k] > len) --k;
      Code c = FixedSymbol(257 + k);
      c.bits |= uint32_t(len - base[k]) << c.count;
      c.count += extra[k];
      length[size_t(len)] = c;
    }
  }
};

// Distance code and extra bits (distances 1 to 32768).
Code DistanceCode(int distance) {
  int k = 0, base = 1, extra = 0;
  for (int code = 0; code < 30; ++code) {
    int e = code < 4 ? 0 : code / 2 - 1;
    int b = code < 4 ? code + 1 : (1 << (e + 1)) + 1 + (code % 2) * (1 << e);
    if (b > distance) break;
    k = code;
    base = b;
    extra = e;
  }
  Code c{Reversed(uint32_t(k), 5), 5};
  c.bits |= uint32_t(distance - base) << c.count;
  c.count += extra;
  return c;
}

size_t MatchLength(const unsigned char* data, size_t at, size_t size, size_t distance) {
  const size_t limit = std::min<size_t>(kMaxMatch, size - at);
  size_t n = 0;
  while (n + 8 <= limit) {
    uint64_t a, b;
    std::memcpy(&a, data + at + n, 8);
    std::memcpy(&b, data + at + n - distance, 8);
    if (a != b) return n + size_t(__builtin_ctzll(a ^ b) / 8);
    n += 8;
  }
  while (n < limit && data[at + n] == data[at + n - distance]) ++n;
  return n;
}

// A zlib stream of `raw`: after the sub filter, game art is mostly runs of zero (flat
// colour) and rows repeating the row above, so a match is looked for at just those two
// distances and written with deflate's fixed codes. No search and no tables to build: about
// twice as fast as zlib's fastest level, for files about half again as large.
std::vector<unsigned char> Deflate(const std::vector<unsigned char>& raw, size_t rowBytes) {
  static const FixedCodes codes;
  // Two header bytes, at most nine bits a byte, the end code and the checksum.
  std::vector<unsigned char> out(2 + raw.size() * 9 / 8 + 16);
  out[0] = 0x78;
  out[1] = 0x01;
  BitWriter bits(out.data() + 2);
  bits.Put(1 | (1 << 1), 3);  // the only block, fixed codes
  const size_t up = rowBytes <= size_t(kMaxDistance) ? rowBytes : 0;
  const Code nextTo = DistanceCode(1), above = DistanceCode(int(std::max<size_t>(up, 1)));
  const unsigned char* data = raw.data();
  const size_t size = raw.size();
  size_t i = 0;
  while (i < size) {
    // Most bytes of a busy picture start no match at all: one look at each distance says so.
    const unsigned char b = data[i];
    const bool mayRun = i >= 1 && data[i - 1] == b, mayRepeat = up && i >= up && data[i - up] == b;
    size_t run = mayRun ? MatchLength(data, i, size, 1) : 0;
    size_t same = mayRepeat && run < size_t(kMaxMatch) ? MatchLength(data, i, size, up) : 0;
    size_t len = std::max(run, same);
    if (len < size_t(kMinMatch)) {
      const Code& c = codes.literal[b];
      bits.Put(c.bits, c.count);
      ++i;
      continue;
    }
    const Code& l = codes.length[len];
    const Code& d = run >= same ? nextTo : above;
    bits.Put(l.bits, l.count);
    bits.Put(d.bits, d.count);
    i += len;
  }
  bits.Put(codes.end.bits, codes.end.count);
  out.resize(size_t(bits.Finish() - out.data()));
  uint32_t adler = uint32_t(adler32(1, raw.data(), uInt(raw.size())));
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back((unsigned char)(adler >> shift));
  return out;
}

void Put32(std::vector<unsigned char>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back((unsigned char)(v >> shift));
}

void Chunk(std::vector<unsigned char>& out, const char type[4], const unsigned char* data, size_t size) {
  Put32(out, uint32_t(size));
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data, data + size);
  Put32(out, uint32_t(crc32(0, out.data() + start, uInt(out.size() - start))));
}

}  // namespace

bool EncodeOpaquePng(const uint32_t* pixels, int width, int height, int pitch, std::string& out) {
  out.clear();
  if (width <= 0 || height <= 0) return false;

  // Each row: the filter byte, then each byte less the same channel of the pixel before.
  const size_t rowBytes = 1 + size_t(width) * 3;
  std::vector<unsigned char> raw(rowBytes * size_t(height));
  for (int y = 0; y < height; ++y) {
    const uint32_t* row =
        reinterpret_cast<const uint32_t*>(reinterpret_cast<const unsigned char*>(pixels) + size_t(y) * size_t(pitch));
    unsigned char* out = raw.data() + size_t(y) * rowBytes;
    *out++ = 1;  // sub
    unsigned char pr = 0, pg = 0, pb = 0;
    for (int x = 0; x < width; ++x) {
      uint32_t p = row[x];
      unsigned char r = (unsigned char)(p >> 16), g = (unsigned char)(p >> 8), b = (unsigned char)p;
      *out++ = (unsigned char)(r - pr);
      *out++ = (unsigned char)(g - pg);
      *out++ = (unsigned char)(b - pb);
      pr = r;
      pg = g;
      pb = b;
    }
  }
  const std::vector<unsigned char> packed = Deflate(raw, rowBytes);

  std::vector<unsigned char> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  file.reserve(packed.size() + 64);
  unsigned char header[13];
  for (int i = 0; i < 4; ++i) {
    header[i] = (unsigned char)(uint32_t(width) >> (24 - 8 * i));
    header[4 + i] = (unsigned char)(uint32_t(height) >> (24 - 8 * i));
  }
  header[8] = 8;   // bits per channel
  header[9] = 2;   // RGB
  header[10] = 0;  // deflate
  header[11] = 0;  // adaptive filters
  header[12] = 0;  // not interlaced
  Chunk(file, "IHDR", header, sizeof header);
  Chunk(file, "IDAT", packed.data(), packed.size());
  Chunk(file, "IEND", nullptr, 0);

  out.assign(file.begin(), file.end());
  return true;
}

}  // namespace ww

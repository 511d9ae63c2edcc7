#include "platform/sdl/PngWriter.h"

#include <algorithm>
#include <vector>

#ifndef __EMSCRIPTEN__
#include <zlib.h>
#endif

namespace ww {

namespace {

#ifdef __EMSCRIPTEN__
// The browser build has no zlib: its pictures go out as stored deflate blocks, with the
// two checksums done here.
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

std::vector<unsigned char> Stored(const std::vector<unsigned char>& raw) {
  std::vector<unsigned char> out{0x78, 0x01};
  size_t at = 0;
  do {
    size_t n = std::min<size_t>(65535, raw.size() - at);
    out.push_back(at + n == raw.size() ? 1 : 0);
    out.insert(out.end(), {(unsigned char)n, (unsigned char)(n >> 8), (unsigned char)~n, (unsigned char)(~n >> 8)});
    out.insert(out.end(), raw.begin() + long(at), raw.begin() + long(at + n));
    at += n;
  } while (at < raw.size());
  uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  uint32_t adler = b << 16 | a;
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back((unsigned char)(adler >> shift));
  return out;
}
#endif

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

#ifdef __EMSCRIPTEN__
  std::vector<unsigned char> packed = Stored(raw);
  size_t packedSize = packed.size();
#else
  z_stream z{};
  if (deflateInit(&z, 1) != Z_OK) return false;
  std::vector<unsigned char> packed(deflateBound(&z, uLong(raw.size())));
  z.next_in = raw.data();
  z.avail_in = uInt(raw.size());
  z.next_out = packed.data();
  z.avail_out = uInt(packed.size());
  int rc = deflate(&z, Z_FINISH);
  size_t packedSize = z.total_out;
  deflateEnd(&z);
  if (rc != Z_STREAM_END) return false;

#endif

  std::vector<unsigned char> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  file.reserve(packedSize + 64);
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
  Chunk(file, "IDAT", packed.data(), packedSize);
  Chunk(file, "IEND", nullptr, 0);

  out.assign(file.begin(), file.end());
  return true;
}

}  // namespace ww

/*
 * Reads, writes, checks and repairs UTF-8 text. SequenceAt alone decides what is well formed:
 * IsValid and NextCodePoint step through the bytes by the lengths it returns. Sanitize pairs
 * NextCodePoint with Append to rebuild a text that IsValid refuses.
 */
#include "platform/Utf8.h"
#include <cstdint>

namespace ww::Utf8 {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of the well-formed sequence starting at `pos`, or 0 when it is malformed.
size_t SequenceAt(std::string_view s, size_t pos, char32_t& cp) {
  auto byte = [&](size_t i) { return uint8_t(s[i]); };
  uint8_t b0 = byte(pos);
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  }
  size_t len;
  // The smallest code point that needs this length. The bytes C0 80 decode to 0, below 0x80, so
  // the overlong form is refused.
  char32_t min;
  if ((b0 & 0xE0) == 0xC0) {
    len = 2, min = 0x80, cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3, min = 0x800, cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4, min = 0x10000, cp = b0 & 0x07;
  } else {
    return 0;
  }
  // Must come before the loop, which would otherwise read past the end of a text cut off in
  // mid-sequence.
  if (pos + len > s.size()) return 0;
  for (size_t i = 1; i < len; ++i) {
    uint8_t b = byte(pos + i);
    if ((b & 0xC0) != 0x80) return 0;
    cp = cp << 6 | (b & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

}  // namespace

bool IsValid(std::string_view bytes) {
  size_t pos = 0;
  char32_t cp;
  while (pos < bytes.size()) {
    size_t len = SequenceAt(bytes, pos, cp);
    if (len == 0) return false;
    pos += len;
  }
  return true;
}

bool NextCodePoint(std::string_view bytes, size_t& pos, char32_t& cp) {
  cp = 0;
  if (pos >= bytes.size()) return false;
  size_t len = SequenceAt(bytes, pos, cp);
  if (len == 0) {
    cp = kReplacement;
    // Only one byte is skipped, so good text after a broken lead survives: E2 41 gives U+FFFD,
    // then A.
    pos += 1;
    return false;
  }
  pos += len;
  return true;
}

void Append(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

std::string Sanitize(std::string_view bytes) {
  if (IsValid(bytes)) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size() + 8);
  size_t pos = 0;
  char32_t cp;
  while (pos < bytes.size()) {
    // The result can be ignored: pos is short of the end here, so each call moves it by at least
    // one byte and the loop ends.
    NextCodePoint(bytes, pos, cp);
    Append(out, cp);
  }
  return out;
}

}  // namespace ww::Utf8

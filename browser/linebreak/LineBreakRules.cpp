/*
 * Fills the array of break marks in one forward pass over UTF-8 text. Every character is decoded
 * and sorted into a Kind, and that Kind together with the one before it decides the mark between
 * the two. The mark goes to the earlier character's last byte, so it is written one step late, and
 * the final character gets its mark after the loop.
 */
#include "linebreak.h"

#include <string_view>

namespace {

enum class Kind { Letter, Space, Newline, Opening, Closing, Hyphen, Wide };

bool In(char32_t cp, std::u32string_view set) { return set.find(cp) != std::u32string_view::npos; }

Kind KindOf(char32_t cp) {
  if (cp == '\n' || cp == '\r' || cp == 0x85 || cp == 0x2028 || cp == 0x2029) return Kind::Newline;
  if (cp == ' ' || cp == '\t' || cp == 0x3000) return Kind::Space;
  if (In(cp, U"([{\u00ab\u00bf\u00a1\u2018\u201c\u3008\u300a\u300c\u300e\u3010\u3014\uff08\uff3b\uff5b"))
    return Kind::Opening;
  if (In(cp,
         U")]}!?,.:;%\u00bb\u2019\u201d\u2026\u3001\u3002\u3009\u300b\u300d\u300f\u3011\u3015"
         U"\uff01\uff09\uff0c\uff0e\uff1a\uff1b\uff1f\uff3d\uff5d\u30fb\u301c\uff5e"))
    return Kind::Closing;
  if (cp == '-' || cp == 0x2010 || cp == 0x2013) return Kind::Hyphen;
  // Tested after the punctuation sets because U+3001 and U+300C also lie between 0x2E80 and
  // 0xA4CF; tested earlier, they would break like ideographs.
  if ((cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
      (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFF60) || (cp >= 0x20000 && cp <= 0x3FFFD))
    return Kind::Wide;
  return Kind::Letter;
}

// The character starting at text[at] and its length in bytes; a byte that starts no
// character stands for itself.
char32_t Decode(const utf8_t* text, size_t length, size_t at, size_t* size) {
  utf8_t b = text[at];
  size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
  if (at + n > length) n = 1;
  // Keeps the lead byte's payload bits: for 0xE3, n is 3, the mask is 0x0F and 3 remains.
  char32_t cp = n == 1 ? b : b & (0x7F >> n);
  for (size_t i = 1; i < n; ++i) {
    // A broken sequence uses up its lead byte alone, so the byte that broke it is decoded afresh
    // on the next turn.
    if ((text[at + i] & 0xC0) != 0x80) {
      *size = 1;
      return b;
    }
    cp = (cp << 6) | (text[at + i] & 0x3F);
  }
  *size = n;
  return cp;
}

char Between(Kind a, Kind b) {
  if (a == Kind::Newline) return LINEBREAK_MUSTBREAK;
  // Stands before the space test, so in a run of spaces only the last one can allow a break, and a
  // closing mark after a space stays on the line.
  if (b == Kind::Closing || b == Kind::Space || b == Kind::Newline || a == Kind::Opening) return LINEBREAK_NOBREAK;
  if (a == Kind::Space || a == Kind::Hyphen) return LINEBREAK_ALLOWBREAK;
  if (a == Kind::Wide || b == Kind::Wide) return LINEBREAK_ALLOWBREAK;
  if (a == Kind::Closing && b != Kind::Letter) return LINEBREAK_ALLOWBREAK;
  return LINEBREAK_NOBREAK;
}

}  // namespace

void init_linebreak() {}

void set_linebreaks_utf8(const utf8_t* text, size_t length, const char*, char* breaks) {
  size_t at = 0, size = 0;
  Kind last = Kind::Letter;
  size_t lastEnd = 0;
  bool first = true;
  while (at < length) {
    Kind kind = KindOf(Decode(text, length, at, &size));
    // "\r\n" is one line end.
    if (!first && !(last == Kind::Newline && text[lastEnd - 1] == '\r' && text[at] == '\n'))
      breaks[lastEnd - 1] = Between(last, kind);
    else if (!first)
      breaks[lastEnd - 1] = LINEBREAK_NOBREAK;
    for (size_t i = at; i + 1 < at + size; ++i) breaks[i] = LINEBREAK_INSIDEACHAR;
    last = kind;
    first = false;
    at += size;
    lastEnd = at;
  }
  if (lastEnd > 0) breaks[lastEnd - 1] = LINEBREAK_MUSTBREAK;
}

/*
 * Turns bytes into text, three bytes to four characters, and back again. Both directions share one
 * alphabet: the reverse table is built from it at compile time, so the two cannot drift apart.
 * Decoding checks length, characters and fill, and collects its bytes aside until the whole text
 * has passed.
 */
#include "platform/Base64.h"
#include <array>
#include <cstdint>

namespace ww::Base64 {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Characters outside the alphabet keep -1, which Decode rejects; a default of 0 would make them
// read as 'A'.
constexpr std::array<int8_t, 256> MakeReverse() {
  std::array<int8_t, 256> table{};
  for (auto& v : table) v = -1;
  for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = int8_t(i);
  return table;
}
constexpr auto kReverse = MakeReverse();

}  // namespace

std::string Encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    uint32_t v =
        uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8 | uint32_t(uint8_t(bytes[i + 2]));
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  size_t rest = bytes.size() - i;
  // A lone byte 'A' (65) has top six bits 16 and low two bits 01, which zeros widen to 16 again,
  // so the text is "QQ==".
  if (rest == 1) {
    uint32_t v = uint32_t(uint8_t(bytes[i])) << 16;
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += "==";
  } else if (rest == 2) {
    uint32_t v = uint32_t(uint8_t(bytes[i])) << 16 | uint32_t(uint8_t(bytes[i + 1])) << 8;
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += '=';
  }
  return out;
}

bool Decode(std::string_view text, std::string& out) {
  if (text.size() % 4 != 0) return false;
  size_t fill = 0;
  // A non-empty text has at least four characters here, so the second-last one exists.
  if (!text.empty() && text.back() == '=') fill = (text[text.size() - 2] == '=') ? 2 : 1;

  std::string bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    bool last = i + 4 == text.size();
    uint32_t v = 0;
    for (size_t j = 0; j < 4; ++j) {
      char c = text[i + j];
      int8_t d;
      if (c == '=') {
        // Fill belongs only in the trailing positions of the final group.
        if (!last || j < 4 - fill) return false;
        d = 0;
      } else {
        d = kReverse[static_cast<unsigned char>(c)];
        if (d < 0) return false;
      }
      v = v << 6 | uint32_t(d);
    }
    bytes += char(v >> 16);
    if (!last || fill < 2) bytes += char((v >> 8) & 0xff);
    if (!last || fill < 1) bytes += char(v & 0xff);
  }
  // Assigned only after the last group passed, which keeps `out` intact on failure.
  out = std::move(bytes);
  return true;
}

}  // namespace ww::Base64

#pragma once
// UTF-8 checks for text that crosses a file boundary (the save file, language files).
#include <string>
#include <string_view>

namespace ww::Utf8 {

// Well-formed UTF-8: shortest forms only, no surrogate halves, nothing above U+10FFFF.
bool IsValid(std::string_view bytes);

// Reads the code point at `pos` and moves `pos` past it. A malformed sequence yields
// U+FFFD, consumes one byte and returns false; at the end of the text returns false with
// `pos` unchanged and `cp` 0.
bool NextCodePoint(std::string_view bytes, size_t& pos, char32_t& cp);

// Appends the UTF-8 form of `cp` (U+FFFD for a value that is not a scalar value).
void Append(std::string& out, char32_t cp);

// The text with every malformed sequence replaced by U+FFFD; valid text comes back as is.
std::string Sanitize(std::string_view bytes);

}  // namespace ww::Utf8

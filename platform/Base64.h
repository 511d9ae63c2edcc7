#pragma once
// Base64 with the standard alphabet and "=" fill, as the save file stores it.
#include <string>
#include <string_view>

namespace ww::Base64 {

std::string Encode(std::string_view bytes);

// Strict: the text must be whole groups of four characters from the alphabet, with at most
// two "=" and only at the very end. Whitespace is not skipped. On false `out` is unchanged.
bool Decode(std::string_view text, std::string& out);

}  // namespace ww::Base64

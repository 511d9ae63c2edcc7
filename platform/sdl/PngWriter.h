#pragma once
// Screenshots as PNG files, written for speed: opaque RGB rows with the "sub" filter and
// zlib's fastest level. A 540 x 960 frame takes a few milliseconds where a general encoder
// at its default level takes tens; the file is a third larger, and still lossless.
#include <cstdint>
#include <string>

namespace ww {

// The bytes of a PNG file of the picture. Pixels are 32-bit 0xAARRGGBB words, `pitch`
// bytes from one row to the next; alpha is dropped (a screenshot is opaque). False (with
// nothing in `out`) for an empty picture or when zlib fails.
bool EncodeOpaquePng(const uint32_t* pixels, int width, int height, int pitch, std::string& out);

}  // namespace ww

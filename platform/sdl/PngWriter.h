#pragma once
// Screenshots as PNG files, written for speed: opaque RGB rows with the "sub" filter, packed
// by a deflate of our own that looks for matches only where game art has them (a run of one
// colour, a row repeating the one above) and writes deflate's fixed codes. A 540 x 960 frame
// takes about half of what zlib's fastest level takes, in a file about half again as large,
// still lossless; the browser build, which has no zlib, gets the same files.
#include <cstdint>
#include <string>

namespace ww {

// The bytes of a PNG file of the picture. Pixels are 32-bit 0xAARRGGBB words, `pitch`
// bytes from one row to the next; alpha is dropped (a screenshot is opaque). False (with
// nothing in `out`) for an empty picture.
bool EncodeOpaquePng(const uint32_t* pixels, int width, int height, int pitch, std::string& out);

}  // namespace ww

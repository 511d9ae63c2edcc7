#pragma once
// The browser build's line breaking. The desktop links Debian's libunibreak; its source
// package cannot be fetched here, so the browser build carries this small routine with the
// same calls instead. It keeps the rules the game's texts meet: a break after spaces and
// hyphens, between ideographs, kana and Hangul letters and the words beside them, never
// before closing punctuation nor after an opening bracket, and a forced break at a newline.
#include <cstddef>

using utf8_t = unsigned char;

enum : char {
  LINEBREAK_MUSTBREAK = 0,   // a line must end after this byte's character
  LINEBREAK_ALLOWBREAK = 1,  // a line may end after it
  LINEBREAK_NOBREAK = 2,     // the next character stays on the line
  LINEBREAK_INSIDEACHAR = 3  // a byte inside a character
};

void init_linebreak();
// One entry per byte of `text`: what may follow the character that byte ends.
void set_linebreaks_utf8(const utf8_t* text, size_t length, const char* language, char* breaks);

#pragma once
// Paragraphs broken into lines where the Unicode line-breaking rules (UAX #14, through
// libunibreak) allow it: at spaces in most languages, between any two letters in Chinese
// and Japanese, but never before closing punctuation (。、」）！？ and the like) nor after an
// opening bracket. Korean breaks at its spaces, as its readers expect; a word longer than
// the line is cut where it must. Labels draw one line per "\n", so every label that holds
// more than a line of words gets them through here.
//
// Widths are estimated from the font size (CJK letters one em, Latin letters a little over
// half), which is close enough for centred paragraphs; labels that shrink to fit take up
// what is left.
#include <string>

#include "core/TextManager.h"
#include "platform/UI.h"

namespace panelui {

// The text with a "\n" at each chosen break, lines about `width` canvas units wide at
// `fontSize`. Breaks already in the text stay.
std::string WrapToWidth(const std::string& text, float fontSize, float width, Language language);
// The same in the language the player reads now.
std::string WrapToWidth(const std::string& text, float fontSize, float width);

// Estimated width of one line in ems.
float LineEms(const std::string& line);

// The same in as many lines, each as short as it can be: lines of like length.
std::string BalancedWrap(const std::string& text, float fontSize, float width, Language language);

// Sets a label's words broken into balanced lines that fill its box: the largest size,
// from its font size down to its smallest, at which the lines fit the box's height.
void SayWrapped(ww::Text* label, const std::string& text);

}  // namespace panelui

#pragma once
// The local network's video card belongs to the platform, which knows no languages; the
// game hands it the player's words each time a card opens, and its lettering whenever the
// language changes.
#include "platform/AdVideoCard.h"

class TextManager;
namespace ww {
class LocalAdNetwork;
}

// The card's words from the "advert" section; an entry the file lacks keeps its English.
ww::AdCardWords AdCardWordsFrom(const TextManager& text);

// The network asks the text service for its words at every card from now on, and draws
// them in the font of the language loaded now: run again whenever a language loads.
void SpeakThePlayersLanguage(ww::LocalAdNetwork& network);

#pragma once
// The local store belongs to the platform, which knows no languages or products: the game
// hands it each product's name, price label and picture, and the sheet's words, in the
// player's language each time it asks, and its lettering whenever the language changes.
namespace ww {
class LocalStore;
}

// Run again whenever a language loads (the lettering is taken then).
void SpeakToTheStore(ww::LocalStore& store);

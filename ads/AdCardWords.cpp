/*
 * Builds the advert card's words from the text service and hands the network a font and a callback
 * for them.
 */
#include "ads/AdCardWords.h"

#include "core/TextManager.h"
#include "platform/LocalAdNetwork.h"

ww::AdCardWords AdCardWordsFrom(const TextManager& text) {
  ww::AdCardWords words;
  auto take = [&](int index, std::string& into) {
    std::string w = text.Get("advert", index);
    if (!w.empty()) into = std::move(w);
  };
  take(0, words.sponsor);
  take(1, words.rewardIn);
  take(2, words.skip);
  take(3, words.close);
  take(4, words.rewarded);
  return words;
}

void SpeakThePlayersLanguage(ww::LocalAdNetwork& network) {
  if (const TextManager* text = TextManager::Instance) network.SetFont(text->m_font);
  // The instance is looked up at call time, so with none present the card gets the default words.
  network.SetWords([] { return TextManager::Instance ? AdCardWordsFrom(*TextManager::Instance) : ww::AdCardWords{}; });
}

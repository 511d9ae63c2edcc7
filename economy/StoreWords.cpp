/*
 * Hands the local store a font and two callbacks. The callbacks look their texts up when called,
 * so they follow the language, but the font is fixed until SpeakToTheStore runs again.
 */
#include "economy/StoreWords.h"

#include "core/TextManager.h"
#include "economy/StoreProducts.h"
#include "platform/LocalStore.h"

void SpeakToTheStore(ww::LocalStore& store) {
  if (const TextManager* text = TextManager::Instance) store.SetFont(text->m_font);
  store.SetCatalogue([](const std::string& id) -> ww::LocalStore::Listing {
    const StoreProductInfo* p = FindStoreProduct(id);
    // An unknown id gets an empty listing.
    if (!p) return {};
    return {StoreProductName(*p), StoreProductPrice(*p), p->icon};
  });
  store.SetWords([] {
    ww::StoreCardWords words;
    const TextManager* t = TextManager::Instance;
    if (!t) return words;
    auto take = [&](int index, std::string& into) {
      std::string w = t->Get("store", index);
      // An empty text leaves the word that StoreCardWords started with.
      if (!w.empty()) into = std::move(w);
    };
    take(0, words.heading);
    take(1, words.buy);
    take(2, words.cancel);
    take(3, words.note);
    return words;
  });
}

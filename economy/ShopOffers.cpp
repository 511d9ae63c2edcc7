/*
 * Turns the "shop" member of game.json into offers and wait times with defaults already filled in.
 * ShopSection picks the member out, and its result is what the other functions take. A missing or
 * wrongly typed value falls back to a default, but an offer without an itemID is logged and
 * dropped.
 */
#include "economy/ShopOffers.h"

#include <algorithm>

#include "platform/Log.h"

namespace {

// A fraction or a quoted number counts as missing: 2.5 and "3" both give the fallback.
int IntOr(const ww::Json& j, const char* key, int fallback) {
  auto it = j.find(key);
  return it != j.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

std::string TextOr(const ww::Json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

const ww::Json& ShopSection(const ww::Json& gameJson) {
  // Static, because the function returns a reference that must outlive the call.
  static const ww::Json none;
  if (!gameJson.is_object()) return none;
  auto it = gameJson.find("shop");
  return it == gameJson.end() ? none : *it;
}

std::vector<ShopOffer> ReadShopOffers(const ww::Json& shop) {
  std::vector<ShopOffer> offers;
  auto list = shop.is_object() ? shop.find("offers") : shop.end();
  if (!shop.is_object() || list == shop.end() || !list->is_array()) {
    ww::Log::Error("game.json: \"shop\" has no list of \"offers\"; the shop's boxes and stars are missing");
    return offers;
  }
  for (size_t i = 0; i < list->size(); ++i) {
    const ww::Json& e = (*list)[i];
    ShopOffer o;
    if (e.is_object()) {
      o.itemID = TextOr(e, "itemID");
      o.key = TextOr(e, "key");
    }
    if (o.itemID.empty()) {
      // i is the place in the file's list, counted from 0, so it still fits after earlier entries
      // were dropped.
      ww::Log::Error(fmt::format("game.json: shop offer {} has no \"itemID\"; left out", i));
      continue;
    }
    if (o.key.empty()) o.key = o.itemID;
    o.cnt = IntOr(e, "cnt", 1);
    o.price = IntOr(e, "price", 0);
    o.priceType = IntOr(e, "priceType", 0);
    o.nameEntry = IntOr(e, "name", 0);
    o.tab = IntOr(e, "tab", 1);
    o.dayid = IntOr(e, "dayid", -1);
    o.sprite = TextOr(e, "sprite");
    o.badge = TextOr(e, "badge");
    offers.push_back(o);
  }
  return offers;
}

int DayShopRerollSeconds(const ww::Json& shop) {
  // A negative wait becomes 0, while a missing one becomes 300.
  return shop.is_object() ? std::max(0, IntOr(shop, "rerollSeconds", 300)) : 300;
}

int FreeBoxSeconds(const ww::Json& shop) {
  return shop.is_object() ? std::max(0, IntOr(shop, "freeBoxSeconds", 600)) : 600;
}

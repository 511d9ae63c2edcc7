#pragma once
// The shop's fixed offers (the boxes, the free box and the stars) as the level designer
// lists them under "shop" in assets/config/game.json:
//   {"key": "gold", "itemID": "gold", "cnt": 1, "price": 100, "name": 1, "tab": 1,
//    "sprite": "sprites/box_1.svg"}
// key names the offer's button ("BuyPanel[gold]"); name is its "shopProduct" entry; an
// offer with "dayid" belongs to the daily shop's record (the free box is entry 4).
#include <string>
#include <vector>

#include "platform/Json.h"

struct ShopOffer {
  std::string key;
  std::string itemID;
  int cnt = 1;
  int price = 0;
  int priceType = 0;  // 0: diamonds
  int nameEntry = 0;
  int tab = 1;
  int dayid = -1;  // -1: not a daily-shop entry
  std::string sprite;
  std::string badge;  // "popular", "best" or empty
};

// The "shop" member of the whole game.json (null when missing).
const ww::Json& ShopSection(const ww::Json& gameJson);
// The offers of `shop` (the "shop" member of game.json), in list order. Entries that
// cannot be read are logged and left out.
std::vector<ShopOffer> ReadShopOffers(const ww::Json& shop);
// The reroll's and the free box's waits, in seconds (5 and 10 minutes by default).
int DayShopRerollSeconds(const ww::Json& shop);
int FreeBoxSeconds(const ww::Json& shop);

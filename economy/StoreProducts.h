#pragma once
// The ten products the game sells for real money, all used up once granted: six amounts
// of diamonds and the four one-time packages of the event shop. The store's own ids are
// part of the store listing and must never change.
#include <array>
#include <string>
#include <string_view>

struct StoreProductInfo {
  const char* id;
  int diamonds;    // granted at once; 0 for a package
  int package;     // the event shop's package, or -1
  int nameEntry;   // "shopProduct" entry of its name
  int priceEntry;  // "price" entry of its price label
  const char* icon;
};

inline constexpr std::array<StoreProductInfo, 10> kStoreProducts{{
    {"qv_dia_100", 100, -1, 4, 0, "sprites/shop_dia_0.svg"},
    {"qv_dia_550", 550, -1, 5, 1, "sprites/shop_dia_1.svg"},
    {"qv_dia_1200", 1200, -1, 6, 2, "sprites/shop_dia_2.svg"},
    {"qv_dia_2600", 2600, -1, 7, 3, "sprites/shop_dia_3.svg"},
    {"qv_dia_8000", 8000, -1, 8, 4, "sprites/shop_dia_4.svg"},
    {"qv_dia_14000", 14000, -1, 9, 5, "sprites/shop_dia_5.svg"},
    {"qv_goldpack", 0, 0, 10, 0, "sprites/shop_pack_0.svg"},
    {"qv_diapack", 0, 1, 11, 1, "sprites/shop_pack_1.svg"},
    {"qv_legendpack1", 0, 2, 12, 2, "sprites/shop_pack_2.svg"},
    {"qv_legendpack2", 0, 3, 12, 9, "sprites/shop_pack_3.svg"},
}};
inline constexpr int kDiamondProducts = 6;  // the first six

// The entry of that id, or nullptr.
const StoreProductInfo* FindStoreProduct(std::string_view id);
// The product that sells package `id` (0 to 3), or nullptr.
const StoreProductInfo* PackageProduct(int id);
// Its name and price label in the player's language ("Legend Pack 2" for the last package).
std::string StoreProductName(const StoreProductInfo& p);
std::string StoreProductPrice(const StoreProductInfo& p);

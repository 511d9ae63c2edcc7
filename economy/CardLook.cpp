#include "economy/CardLook.h"

std::string CardSprite(int id) {
  if (id >= 0 && id < 24) return "sprites/cat_" + std::to_string(id) + ".svg";
  if (id >= 24 && id < 30) return "sprites/item_" + std::to_string(id) + ".svg";
  return kDiamondSprite;
}

ww::Color RarityColor(int rarity) {
  switch (rarity) {
    case 1: return {0.45f, 0.78f, 1, 1};
    case 2: return {0.86f, 0.55f, 1, 1};
    case 3: return {1, 0.82f, 0.25f, 1};
    default: return {0.92f, 0.92f, 0.92f, 1};
  }
}

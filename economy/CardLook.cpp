/*
 * Turns a card id into its picture's path and a rarity number into a tint, falling back to the
 * diamond icon and a near-white.
 */
#include "economy/CardLook.h"

#include "core/Cards.h"

std::string CardSprite(int id) {
  if (IsCatCard(id)) return "sprites/cat_" + std::to_string(id) + ".svg";
  if (IsItemCard(id)) return "sprites/item_" + std::to_string(id) + ".svg";
  return kDiamondSprite;
}

ww::Color RarityColor(int rarity) {
  switch (Rarity(rarity)) {
    case Rarity::Rare: return {0.45f, 0.78f, 1, 1};
    case Rarity::Epic: return {0.86f, 0.55f, 1, 1};
    case Rarity::Legend: return {1, 0.82f, 0.25f, 1};
    default: return {0.92f, 0.92f, 0.92f, 1};
  }
}

#pragma once
// How a card is drawn wherever prizes appear: its picture and the colour of its rarity.
#include <string>

#include "platform/Math.h"

// "sprites/cat_<id>.svg" for cats 0 to 23, "sprites/item_<id>.svg" for 24 to 29.
std::string CardSprite(int id);
inline const char* kDiamondSprite = "sprites/icon_diamond.svg";
ww::Color RarityColor(int rarity);

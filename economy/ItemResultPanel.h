#pragma once
// One prize card: under the current draw of the box panel, and in its summary grid.
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/Tween.h"
#include "platform/UI.h"

class ItemResultPanel : public ww::Behaviour {
 public:
  ww::Text* cntText = nullptr;
  ww::Text* nameText = nullptr;
  ww::Text* rarityText = nullptr;
  ww::Text* okText = nullptr;
  ww::Image* itemImage = nullptr;
  ww::Image* rarityImage = nullptr;  // card frame by rarity
  ww::Image* lightImage = nullptr;   // glow
  ww::Ease openEase = ww::Ease::OutBack;
  ww::Ease closeEase = ww::Ease::InSine;
  bool isClick = false;
  ww::GameObject* itemmaskObj = nullptr;
  ww::GameObject* mask = nullptr;
  ww::GameObject* newObj = nullptr;  // new-card mark
  std::vector<std::string> raritySprites;
  bool isSound = true;  // true: no sound when shown

  void OnEnable() override;
  void OnDisable() override;
  void XBtnClick();
};

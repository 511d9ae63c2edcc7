#pragma once
// One card's tile in a collection grid: its level, its copies towards the next level and
// an up arrow once a level can be bought; grey while the card is not owned.
#include <string>

#include "core/MyInfo.h"
#include "platform/Object.h"
#include "platform/UI.h"

namespace ww {
class Scene;
}

class CardPanel : public ww::Behaviour {
 public:
  int id = 0;
  int curCnt = 0, maxCnt = 0;  // as last shown
  CardData* data = nullptr;
  ww::Image* fillImage = nullptr;
  ww::Image* upArrowImage = nullptr;
  ww::Image* backImage = nullptr;
  ww::Image* maskImage = nullptr;  // the grey cover of a card not owned
  ww::Text* levelText = nullptr;
  ww::Text* cntText = nullptr;
  ww::Button* button = nullptr;

  void OnEnable() override { Refresh(); }
  void Update() override { Refresh(); }
  void Refresh();

 private:
  int shownLevel_ = -1;
  bool shownOwned_ = false;
};

// A tile: the card on its rarity's backdrop and frame, its level, the copies bar and the
// up arrow, as the button "<owner>.cardPanels[<index>]". Laid out at the cat collection's
// size; `scale` fits it elsewhere.
CardPanel* BuildCardTile(ww::Scene& s, ww::GameObject* parent, const std::string& owner, int index, int id,
                         ww::Vec2 pos, float scale);

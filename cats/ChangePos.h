#pragma once
// One squad position in the squad change panel: its member's picture, white when the
// incoming card may take it, grey when not.
#include "platform/Object.h"
#include "platform/UI.h"

class CatChangePanel;
class CatPanel;

class ChangePos : public ww::Behaviour {
 public:
  int id = 0;        // the card at this position now
  int selectid = 0;  // the card to bring in
  int posid = 0;     // this position's index, 0 to 3
  bool changeable = false;
  ww::Image* image = nullptr;
  CatPanel* catPanel = nullptr;
  CatChangePanel* panel = nullptr;
  ww::Button* button = nullptr;  // "CatChangePanel.useCats[<posid>]"

  void Awake() override;
  void Change();
};

#pragma once
// A pulse for badges that want a look: down to 0.9, then between 1.1 and 0.9 for as long
// as the badge shows.
#include "platform/Object.h"

class Bounce : public ww::Behaviour {
 public:
  // A mark on the board's own menu holds still while a panel stops play, as the board
  // does: nothing behind the panel then moves, and nothing is drawn again.
  bool holdsWithPlay = false;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  bool Held() const;
  void Pulse();
  bool held_ = false;
};

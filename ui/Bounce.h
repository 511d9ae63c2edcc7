#pragma once
// A pulse for badges that want a look: down to 0.9, then between 1.1 and 0.9 for as long
// as the badge shows.
#include "platform/Object.h"

class Bounce : public ww::Behaviour {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

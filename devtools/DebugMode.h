#pragma once
// Shows the developer's buttons once the game scene runs. Only a game started with --dev
// has them at all (devtools/DevScene.cpp).
#include "platform/Object.h"

class DebugMode : public ww::Behaviour {
 public:
  ww::GameObject* debugBtn = nullptr;  // the drawer of every command
  ww::GameObject* skipBtn = nullptr;   // the few used while playing: clear, skip boxes, speed

  void Start() override;
  void Update() override;  // the status line
};

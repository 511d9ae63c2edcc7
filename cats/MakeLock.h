#pragma once
// The padlock the make button wears while a lesson keeps it shut, so a press that does
// nothing does not look like a broken button.
#include "platform/Object.h"

class MakeLock : public ww::Behaviour {
 public:
  ww::GameObject* lockObj = nullptr;  // cover and padlock over the button

  void Update() override;
};

// Builds the lock over the make button (hidden until a lesson shuts it).
MakeLock* BuildMakeLock(ww::Scene& s, ww::GameObject* makeBtn);

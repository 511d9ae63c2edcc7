#pragma once
// Says once what the recycle bin is for, the first time it takes the make button's place.
// That it was said is kept in the settings store, beside the language: it is about this
// device's player having seen it, not part of the game's progress.
#include "platform/Object.h"
#include "platform/UI.h"

class RecycleTip : public ww::Behaviour {
 public:
  static constexpr const char* kSeenKey = "recycleTip";
  static constexpr float kReadTime = 2.5f;  // seconds shown before it counts as read

  ww::GameObject* plate = nullptr;
  ww::Text* text = nullptr;

  void Update() override;

 private:
  float shownFor_ = 0;
  bool remembered_ = false;  // read long enough, and written down
  bool done_ = false;
};

RecycleTip* BuildRecycleTip(ww::Scene& s, int sortingOrder);

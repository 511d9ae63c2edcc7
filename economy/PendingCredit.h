#pragma once
// A credit still owed by an animation (a flying icon, a plus text). When the object is
// taken for a new animation before the old one ended, the old credit is paid first, so a
// reward is paid exactly once however animations overlap.
#include <functional>
#include <utility>

#include "platform/Object.h"

class PendingCredit : public ww::Component {
 public:
  std::function<void()> credit;
  void Pay() {
    auto f = std::exchange(credit, nullptr);
    if (f) f();
  }
};

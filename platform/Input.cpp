#include "platform/Input.h"

namespace ww {

void Input::PressFinger(Vec2 p) { pending_.push_back({0, p}); }
void Input::MoveFinger(Vec2 p) { pending_.push_back({1, p}); }
void Input::ReleaseFinger(Vec2 p) { pending_.push_back({2, p}); }

void Input::BeginFrame() {
  touches.clear();
  backKeyDown = pendingBack_;
  pendingBack_ = false;
  // One finger. A press and a release each end the frame's events, so a quick tap still
  // shows a Began frame and then an Ended frame; moves in between merge into one.
  bool any = down_;
  TouchPhase phase = TouchPhase::Stationary;
  size_t used = 0;
  while (used < pending_.size()) {
    const Event e = pending_[used];
    if (e.kind == 0 && !down_) {
      down_ = true;
      pos_ = e.p;
      phase = TouchPhase::Began;
      any = true;
      ++used;
      break;
    }
    if (e.kind == 2 && down_) {
      down_ = false;
      pos_ = e.p;
      phase = TouchPhase::Ended;
      any = true;
      ++used;
      break;
    }
    if (down_) {
      pos_ = e.p;
      phase = TouchPhase::Moved;
    }
    ++used;
  }
  pending_.erase(pending_.begin(), pending_.begin() + long(used));
  if (any) touches.push_back({0, phase, pos_});
}

}  // namespace ww

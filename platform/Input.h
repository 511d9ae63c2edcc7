#pragma once
// The finger and the back key as the game sees them. Positions are in reference canvas
// units (1080 x 1920, origin top left, y down).
#include <vector>

#include "platform/Math.h"

namespace ww {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
};

class Input {
 public:
  // This frame's state, filled by the backend before the frame runs.
  std::vector<Touch> touches;
  bool backKeyDown = false;

  int touchCount() const { return int(touches.size()); }
  const Touch& GetTouch(int i) const { return touches[i]; }
  bool GetBackKeyDown() const { return backKeyDown; }

  // Backends report raw events; the scene turns them into one frame's touches.
  void PressFinger(Vec2 p);
  void MoveFinger(Vec2 p);
  void ReleaseFinger(Vec2 p);
  void PressBack() { pendingBack_ = true; }
  void BeginFrame();  // latches the events reported since the last frame

  bool fingerDown() const { return down_; }
  // Events reported that no frame has latched yet.
  bool HasPending() const { return !pending_.empty() || pendingBack_; }
  Vec2 fingerPosition() const { return pos_; }

 private:
  struct Event {
    int kind;
    Vec2 p;
  };
  std::vector<Event> pending_;
  bool pendingBack_ = false;
  bool down_ = false;
  Vec2 pos_;
};

}  // namespace ww

#pragma once
// Our tween engine: float seconds, loops, kill by target. Eases come from tweeny.
//
//   scene.tweens.Scale(panel, {1, 1, 1}, 0.3f).SetEase(Ease::OutBack).OnComplete([]{...});
//   scene.tweens.Kill(panel);
//   scene.tweens.DelayedCall(owner, 3.f, [] {...});
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace ww {

class GameObject;

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce
};
// "OutBack", "InSine", ... ; Linear for an unknown name (and ok=false).
Ease EaseFromName(const std::string& name, bool* ok = nullptr);
const char* EaseName(Ease e);
// Progress p in [0, 1] through the ease; may overshoot for back and elastic.
float Evaluate(Ease e, float p);
// The same curve as Evaluate(e, p), looked up once so a running tween skips the choice.
using EaseFn = float (*)(float p);
EaseFn EaseFunction(Ease e);

enum class LoopType { Restart, Yoyo, Incremental };

enum class TweenProp { Position, LocalPosition, PositionX, PositionY, Scale, Rotation, Shake, Alpha, Fill, Custom };

// The settings are read when the tween first steps, so they are chained as it is made.
class Tween {
 public:
  Tween& SetEase(Ease e) {
    ease = e;
    return *this;
  }
  Tween& SetEase(const std::string& name) {
    ease = EaseFromName(name);
    return *this;
  }
  Tween& SetDelay(float s) {
    delay = s;
    return *this;
  }
  // loops = -1 repeats forever; 1 plays once.
  Tween& SetLoops(int n, LoopType t = LoopType::Restart) {
    loops = n;
    loopType = t;
    return *this;
  }
  Tween& SetRealTime(bool real = true) {
    realTime = real;
    return *this;
  }
  Tween& SetRelative(bool rel = true) {
    relative = rel;
    return *this;
  }
  Tween& OnComplete(std::function<void()> f) {
    onComplete = std::move(f);
    return *this;
  }

  uint64_t id = 0;
  GameObject* target = nullptr;
  TweenProp prop = TweenProp::Custom;
  Vec3 from, to;  // for one-axis and scalar props only x is used
  bool fromSet = false;
  float duration = 0;
  float delay = 0;
  Ease ease = Ease::OutQuad;  // the default ease of the facility
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool realTime = false;
  bool relative = false;
  float strength = 0;                 // shake
  int vibrato = 10;                   // shake
  std::function<void(float)> custom;  // Custom: receives the eased value from from.x to to.x
  std::function<void()> onComplete;

 private:
  friend class TweenEngine;
  Vec3 shakeOrigin;  // where a shake swings around: kept cold, shakes are rare
};

class TweenEngine {
 public:
  // Absolute world move, relative move, one-axis world moves.
  Tween& Move(GameObject* t, Vec3 to, float duration);
  Tween& MoveLocal(GameObject* t, Vec3 to, float duration);
  Tween& MoveBy(GameObject* t, Vec3 by, float duration);
  Tween& MoveX(GameObject* t, float x, float duration);
  Tween& MoveY(GameObject* t, float y, float duration);
  Tween& Scale(GameObject* t, Vec3 to, float duration);
  Tween& Rotate(GameObject* t, float degrees, float duration);
  // Shakes the local position around where it is now, ending where it began.
  Tween& Shake(GameObject* t, float duration, float strength, int vibrato = 10);
  // Alpha of the target's sprite, picture or label.
  Tween& Fade(GameObject* t, float alpha, float duration);
  // Fill amount of the target's picture.
  Tween& Fill(GameObject* t, float amount, float duration);
  // Any float; the setter receives the eased value each step.
  Tween& Value(GameObject* owner, float from, float to, float duration, std::function<void(float)> set);

  // Stops every tween of the target; completes them first when complete is set.
  int Kill(GameObject* target, bool complete = false);
  void KillId(uint64_t id);
  void KillAll();
  bool IsTweening(GameObject* target) const;
  int Count() const;

  // Delayed calls: run f after seconds of game (or real) time; cancel all calls of one owner.
  uint64_t DelayedCall(const void* owner, float seconds, std::function<void()> f, bool realTime = false);
  int CancelDelayed(const void* owner);
  int DelayedCount(const void* owner) const;

  // A new frame has begun: what is made from now on was made in it, and its time starts
  // counting with the frame after, as a wait started in this frame does.
  void BeginFrame() { ++frame_; }
  // Advances everything by one frame's game and real seconds.
  void Step(float dt, float unscaledDt);
  // Forget every tween of an object about to be destroyed (no callbacks).
  void ForgetTarget(GameObject* target);

 private:
  // What the step reads of a live tween each frame, kept side by side in the order the
  // tweens were made: the walk is one pass over this array, and the record (what the game
  // chains on, the callbacks) is read only when the tween starts, ends or calls back.
  struct Live {
    GameObject* target;
    Tween* rec;  // given back (null) once the tween has ended and been swept
    uint64_t id;
    uint64_t bornFrame;
    double elapsed;  // in double so that long tweens end on the frame their time is up;
                     // while a delay is still running, the time waited so far
    Vec3 from, to;   // for one-axis and scalar props only x is used
    float duration;
    float delay;  // still to wait; 0 once waited out
    EaseFn ease;
    // What a fade or fill drives, found once: an object only ever gains components, so a
    // change in their count is when to look again.
    float* driven;
    size_t drivenAmong;
    int loops;
    int completedLoops;
    float progress;  // worked out ahead for a steady tween
    bool steady;     // under way before this step and after it
    TweenProp prop;
    LoopType loopType;
    bool realTime;
    bool killed;
    bool taken;    // the record's settings are copied in (they are chained after making)
    bool started;  // the start values are read (when the delay is over)
  };

  Tween& Add(GameObject* t, TweenProp p, Vec3 to, float duration);
  void TakeIn(Live& e);
  // Every tween ends through here, so each target's count of live tweens stays true.
  void MarkKilled(Live& e);
  // Gives the records of ended tweens back; closes the gaps, keeping the order, once
  // there are enough of them.
  void Sweep();
  void Apply(Live& e, float eased);
  float* Driven(Live& e);
  void Begin(Live& e);
  Vec3 Current(const Live& e) const;

  // A delayed call is kept in three arrays at one index: its owner (what a cancel compares,
  // so the scan reads 8 bytes a call), its time, and its callable.
  struct Due {
    double remaining;
    uint64_t bornFrame;
    bool realTime;
  };
  // The owner a run or cancelled call is left with until the sweep: no caller's address.
  static const void* Gone();
  // Closes the gaps of run and cancelled calls, keeping the order.
  void SweepDelayed();
  // Records never move (a deque grows at the end only), so a Tween& handed out stays good
  // while callbacks start more; ended ones are reused, so a busy board allocates none.
  std::deque<Tween> store_;
  std::vector<Tween*> spare_;
  std::vector<Live> live_;           // in the order the tweens were made: the order they are applied
  std::vector<uint32_t> endedAt_;    // where the tweens ended since the last sweep are in live_
  size_t dead_ = 0;                  // ended entries with their records given back, left in live_
  std::vector<const void*> owners_;  // delayed calls in the order they were made
  std::vector<Due> dues_;
  std::vector<std::function<void()>> calls_;
  size_t cancelled_ = 0;  // run or cancelled calls still in the arrays
  uint64_t nextId_ = 1;
  uint64_t frame_ = 0;
};

}  // namespace ww

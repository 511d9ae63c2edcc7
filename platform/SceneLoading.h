#pragma once
// Loading a scene in the background, the way a phone game keeps its title screen alive
// while the game is read in. There are no threads (the browser build has none): the scene
// is built a piece a frame by a builder written as a coroutine that hands control back
// after each piece with how far it has got:
//
//   ww::SceneBuild BuildGameSceneSteps(ww::Scene& s) {
//     ...services...;   co_yield 0.3f;
//     ...the world...;  co_yield ww::SceneBuild::kReady;  // all there, nothing started
//     ...start the objects...
//   }
//
// A load asked for with App::LoadSceneAsync stops at kReady (0.9) until its operation's
// allowSceneActivation is set; the rest of the builder then runs and the new scene
// replaces the one on screen. A builder run at once (RunToEnd) never stops.
#include <exception>
#include <utility>
#include "platform/Coroutine.h"

namespace ww {

// What the caller of App::LoadSceneAsync watches and steers.
struct AsyncOperation {
  float progress = 0;                // 0 to 0.9 while loading, 1 once the scene is active
  bool isDone = false;               // the new scene is the one on screen
  bool allowSceneActivation = true;  // false holds the load at 0.9
};

class SceneBuild {
 public:
  static constexpr float kReady = 0.9f;

  struct promise_type {
    float progress = 0;
    SceneBuild get_return_object() { return SceneBuild(Handle::from_promise(*this)); }
    co::suspend_always initial_suspend() noexcept { return {}; }
    co::suspend_always final_suspend() noexcept { return {}; }
    co::suspend_always yield_value(float p) noexcept {
      progress = p;
      return {};
    }
    void return_void() { progress = 1; }
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = co::coroutine_handle<promise_type>;

  SceneBuild() = default;
  explicit SceneBuild(Handle h) : h_(h) {}
  SceneBuild(SceneBuild&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  SceneBuild& operator=(SceneBuild&& o) noexcept {
    if (this != &o) {
      Reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  SceneBuild(const SceneBuild&) = delete;
  ~SceneBuild() { Reset(); }

  // Builds the next piece; false once the builder has finished.
  bool Step() {
    if (done()) return false;
    h_.resume();
    return !done();
  }
  void RunToEnd() {
    while (Step()) {}
  }
  bool done() const { return !h_ || h_.done(); }
  // Of the last piece built; 1 when finished, 0 before the first.
  float progress() const { return !h_ ? 1.f : h_.promise().progress; }
  // Every piece before the activation is built.
  bool ready() const { return done() || progress() >= kReady; }

 private:
  void Reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

}  // namespace ww

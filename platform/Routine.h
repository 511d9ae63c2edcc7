#pragma once
// Timed routines: C++20 coroutines the scene resumes once per frame at most.
//
//   Routine Blink() { while (true) { co_await WaitSeconds(0.5f); Toggle(); } }
//   auto h = StartRoutine(Blink());   // runs at once up to the first wait
//   StopRoutine(h);
//
// A routine belongs to the behaviour that started it; disabling that behaviour's object
// ends it. Awaiting another Routine runs it to its end first.
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include "platform/Coroutine.h"

namespace ww {

struct WaitState {
  enum Kind { None, Seconds, RealSeconds, NextFrame, EndOfFrame, Until, Child } kind = None;
  double until = 0;                 // target time for Seconds / RealSeconds
  std::function<bool()> predicate;  // for Until
  uint64_t child = 0;               // routine id for Child
};

class Routine {
 public:
  struct promise_type {
    WaitState wait;
    Routine get_return_object() { return Routine(co::coroutine_handle<promise_type>::from_promise(*this)); }
    co::suspend_always initial_suspend() noexcept { return {}; }
    co::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
    // Awaiting a routine: it is started beside this one and this one waits for it.
    struct ChildAwaiter {
      co::coroutine_handle<promise_type> child;
      ChildAwaiter(co::coroutine_handle<promise_type> c) : child(c) {}
      ChildAwaiter(ChildAwaiter&& o) noexcept : child(std::exchange(o.child, {})) {}
      ~ChildAwaiter() {
        if (child) child.destroy();
      }
      bool await_ready() const noexcept { return !child; }
      bool await_suspend(co::coroutine_handle<promise_type> h);
      void await_resume() const noexcept {}
    };
    ChildAwaiter await_transform(Routine&& r);
    template <class A>
    A&& await_transform(A&& a) {
      return std::forward<A>(a);
    }
  };
  using Handle = co::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() { reset(); }
  Handle release() { return std::exchange(h_, {}); }
  explicit operator bool() const { return bool(h_); }

 private:
  void reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

// Handle of a started routine; 0 is no routine.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

inline Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine&& r) {
  return ChildAwaiter(r.release());
}

// Game seconds (scaled by the time scale).
struct WaitSeconds {
  float seconds;
  explicit WaitSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
// Real seconds, unaffected by the time scale.
struct WaitRealSeconds {
  float seconds;
  explicit WaitRealSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
// Resumes after every routine, tween and delayed call of this frame, before drawing.
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};
struct WaitUntil {
  std::function<bool()> predicate;
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  bool await_ready() const { return predicate(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

}  // namespace ww

// A disable skips the search for routines when the behaviour has none left, which leans on
// a count kept through every way a routine ends. A count that ran low would leave a
// routine running on a switched-off object.
#include <gtest/gtest.h>

#include "platform/Scene.h"

using namespace ww;

namespace {

constexpr float kFrame = 1.f / 60.f;

struct Owner : Behaviour {
  int wakes = 0;
  Routine Forever() {
    while (true) {
      co_await NextFrame();
      ++wakes;
    }
  }
  Routine Ends() { co_await NextFrame(); }
  Routine SwitchesOffItsObject() {
    co_await NextFrame();
    gameObject->SetActive(false);
  }
  Routine Child() { co_await WaitSeconds(10); }
  Routine AwaitsAChild() { co_await Child(); }
};

}  // namespace

TEST(RoutineOwners, DisablingStopsWhatIsLeftWhateverEndedBefore) {
  struct Case {
    const char* what;
    void (*before)(Owner& o, Scene& s);  // what ends before the forever routine is started
  };
  const Case cases[] = {
      {"nothing ended", [](Owner&, Scene&) {}},
      {"one ended by itself",
       [](Owner& o, Scene& s) {
         o.StartRoutine(o.Ends());
         s.Step(kFrame);
         s.Step(kFrame);
       }},
      {"one stopped, then stopped again",
       [](Owner& o, Scene&) {
         RoutineHandle h = o.StartRoutine(o.Ends());
         o.StopRoutine(h);
         o.StopRoutine(h);
       }},
      {"one that switched its own object off as it ended",
       [](Owner& o, Scene& s) {
         o.StartRoutine(o.SwitchesOffItsObject());
         s.Step(kFrame);
         s.Step(kFrame);
         o.gameObject->SetActive(true);
       }},
      {"a parent stopped while awaiting its child",
       [](Owner& o, Scene& s) {
         RoutineHandle h = o.StartRoutine(o.AwaitsAChild());
         s.Step(kFrame);
         o.StopRoutine(h);
       }},
      {"every routine stopped by a disable",
       [](Owner& o, Scene&) {
         o.StartRoutine(o.AwaitsAChild());
         o.StartRoutine(o.Forever());
         o.gameObject->SetActive(false);
         o.gameObject->SetActive(true);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    GameObject* go = s.CreateObject("owner");
    auto* o = go->AddComponent<Owner>();
    c.before(*o, s);
    RoutineHandle forever = o->StartRoutine(o->Forever());
    o->wakes = 0;
    s.Step(kFrame);
    EXPECT_EQ(o->wakes, 1);
    go->SetActive(false);
    EXPECT_FALSE(s.routines().IsRunning(forever));
    EXPECT_EQ(s.routines().Count(), 0);
    go->SetActive(true);
    s.Step(kFrame);
    EXPECT_EQ(o->wakes, 1);
  }
}

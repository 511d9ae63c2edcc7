// Tweens, delayed calls and routines keep their records apart from their order and reuse
// ended ones: what runs in a frame, and in what order, must not depend on where a record
// happens to sit.
#include <gtest/gtest.h>

#include <cctype>
#include <map>

#include "platform/Scene.h"

using namespace ww;

namespace {

constexpr float kFrame = 1.f / 60.f;

// One step of a script. Tween and call names are letters: a tween writes its name each
// time it is applied and the name in capitals when it completes; a delayed call writes
// its name when it runs.
struct Op {
  char op;      // 'v' start a tween, 'k' kill the target's tweens, 'K' kill completing them,
                // 'x' forget the target (as a destroy does), 'd' delayed call, 'c' cancel the
                // target's delayed calls, 'f' run frames
  char name;    // the tween's or call's name
  char target;  // the object it belongs to
  int frames;   // its length, or how many frames to run
};

struct TweenCase {
  const char* what;
  std::vector<Op> ops;
  std::vector<std::string> frames;  // what each frame wrote, with what came between before it
  int liveAtEnd;
};

std::vector<std::string> Play(const TweenCase& c, int* live) {
  Scene s;
  std::map<char, GameObject*> objects;
  auto object = [&](char name) {
    auto& o = objects[name];
    if (!o) o = s.CreateObject(std::string(1, name));
    return o;
  };
  std::string log;
  std::vector<std::string> frames;
  for (const Op& op : c.ops) {
    const char n = op.name;
    switch (op.op) {
      case 'v':
        s.tweens.Value(object(op.target), 0, 1, float(op.frames) * kFrame, [&log, n](float) { log += n; })
            .SetEase(Ease::Linear)
            .OnComplete([&log, n] { log += char(std::toupper(n)); });
        break;
      case 'k': s.tweens.Kill(object(op.target)); break;
      case 'K': s.tweens.Kill(object(op.target), true); break;
      case 'x': s.tweens.ForgetTarget(object(op.target)); break;
      case 'd': s.tweens.DelayedCall(object(op.target), float(op.frames) * kFrame, [&log, n] { log += n; }); break;
      case 'c': s.tweens.CancelDelayed(object(op.target)); break;
      case 'f':
        for (int i = 0; i < op.frames; ++i) {
          s.Step(kFrame);
          frames.push_back(std::exchange(log, {}));
        }
        break;
    }
  }
  *live = s.tweens.Count();
  return frames;
}

}  // namespace

TEST(FrameOrder, TweensAndDelayedCallsRunInTheOrderTheyWereMade) {
  const TweenCase cases[] = {
      {"a reused record still runs after the older tweens",
       {{'v', 'b', 'b', 1}, {'v', 'a', 'a', 3}, {'f', 0, 0, 1}, {'v', 'c', 'c', 2}, {'f', 0, 0, 2}},
       {"bBa", "ac", "aAcC"},
       0},
      {"records reused twice over keep the order of making",
       {{'v', 'p', 'p', 1},
        {'v', 'q', 'q', 1},
        {'v', 'a', 'a', 4},
        {'f', 0, 0, 1},
        {'v', 'r', 'r', 1},
        {'v', 's', 's', 2},
        {'f', 0, 0, 1},
        {'v', 't', 't', 1},
        {'f', 0, 0, 2}},
       {"pPqQa", "arRs", "asStT", "aA"},
       0},
      {"killing with completion finishes the target's tweens in the order made",
       {{'v', 'p', 'a', 4}, {'v', 'q', 'b', 4}, {'v', 'r', 'a', 4}, {'f', 0, 0, 1}, {'K', 0, 'a', 0}, {'f', 0, 0, 1}},
       {"pqr", "pPrRq"},
       1},
      {"a killed tween's place goes to no one: a new one comes last",
       {{'v', 'p', 'a', 3},
        {'v', 'q', 'b', 3},
        {'f', 0, 0, 1},
        {'k', 0, 'a', 0},
        {'v', 's', 'a', 2},
        {'f', 0, 0, 1},
        {'v', 'u', 'c', 1},
        {'f', 0, 0, 2}},
       {"pq", "qs", "qQsSuU", ""},
       0},
      {"a forgotten target's tweens end without their callbacks",
       {{'v', 'p', 'a', 3}, {'v', 'q', 'b', 3}, {'f', 0, 0, 1}, {'x', 0, 'a', 0}, {'v', 'r', 'c', 1}, {'f', 0, 0, 2}},
       {"pq", "qrR", "qQ"},
       0},
      {"delayed calls run in the order made, cancelled ones never",
       {{'d', '1', 'a', 2},
        {'d', '2', 'b', 1},
        {'d', '3', 'a', 3},
        {'d', '5', 'b', 2},
        {'f', 0, 0, 1},
        {'c', 0, 'a', 0},
        {'d', '4', 'a', 1},
        {'d', '6', 'c', 1},
        {'f', 0, 0, 3}},
       {"2", "546", "", ""},
       0},
      {"tweens and delayed calls of one frame: the tweens first",
       {{'d', '1', 'a', 1}, {'v', 'p', 'a', 1}, {'f', 0, 0, 1}, {'c', 0, 'a', 0}, {'k', 0, 'a', 0}, {'f', 0, 0, 1}},
       {"pP1", ""},
       0},
  };
  for (const TweenCase& c : cases) {
    SCOPED_TRACE(c.what);
    int live = -1;
    EXPECT_EQ(Play(c, &live), c.frames);
    EXPECT_EQ(live, c.liveAtEnd);
  }
}

namespace {

struct Runner : Behaviour {
  std::string log;
  Routine Loop(char name) {
    while (true) {
      log += name;
      co_await NextFrame();
    }
  }
  // Writes its name for each of `frames` frames, then its name in capitals as it ends.
  Routine Once(char name, int frames) {
    for (int i = 0; i < frames; ++i) {
      log += name;
      co_await NextFrame();
    }
    log += char(std::toupper(name));
  }
};

struct RoutineCase {
  const char* what;
  std::vector<Op> ops;  // 'v' starts a loop ('o' one of `frames` frames), 'x' stops it, 'f' runs frames
  std::vector<std::string> frames;
  std::string running;  // the routines whose handles say they run at the end
};

}  // namespace

TEST(FrameOrder, RoutinesResumeInTheOrderStartedWhateverEndedBefore) {
  const RoutineCase cases[] = {
      {"a stopped routine's place goes to no one",
       {{'v', 'a', 0, 0},
        {'v', 'b', 0, 0},
        {'v', 'c', 0, 0},
        {'f', 0, 0, 1},
        {'x', 'b', 0, 0},
        {'v', 'd', 0, 0},
        {'f', 0, 0, 1}},
       {"abcabc", "dacd"},
       "acd"},
      {"one that ended is not resumed again, the next started comes last",
       {{'o', 'p', 0, 1},
        {'v', 'q', 0, 0},
        {'f', 0, 0, 1},
        {'v', 'r', 0, 0},
        {'f', 0, 0, 1},
        {'o', 's', 0, 2},
        {'x', 'q', 0, 0},
        {'f', 0, 0, 3}},
       {"pqPq", "rqr", "srs", "rS", "r"},
       "r"},
      {"stopping every routine and starting again",
       {{'v', 'a', 0, 0},
        {'v', 'b', 0, 0},
        {'f', 0, 0, 1},
        {'x', 'a', 0, 0},
        {'x', 'b', 0, 0},
        {'f', 0, 0, 1},
        {'v', 'c', 0, 0},
        {'v', 'a', 0, 0},
        {'f', 0, 0, 1}},
       {"abab", "", "caca"},
       "ca"},
  };
  for (const RoutineCase& c : cases) {
    SCOPED_TRACE(c.what);
    Scene s;
    auto* r = s.CreateObject("r")->AddComponent<Runner>();
    std::map<char, RoutineHandle> handles;
    std::vector<RoutineHandle> every;
    std::vector<std::string> frames;
    for (const Op& op : c.ops) {
      switch (op.op) {
        case 'v': every.push_back(handles[op.name] = r->StartRoutine(r->Loop(op.name))); break;
        case 'o': every.push_back(handles[op.name] = r->StartRoutine(r->Once(op.name, op.frames))); break;
        case 'x': r->StopRoutine(handles[op.name]); break;
        case 'f':
          for (int i = 0; i < op.frames; ++i) {
            s.Step(kFrame);
            frames.push_back(std::exchange(r->log, {}));
          }
          break;
      }
    }
    EXPECT_EQ(frames, c.frames);
    std::string running;
    for (auto& [name, h] : handles)
      if (s.routines().IsRunning(h)) running += name;
    std::string want = c.running;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(running, want);
    int live = 0;
    for (RoutineHandle h : every) live += s.routines().IsRunning(h) ? 1 : 0;
    EXPECT_EQ(s.routines().Count(), live);
    // Handles never given out, and the empty one, name nothing.
    EXPECT_FALSE(s.routines().IsRunning({}));
    EXPECT_FALSE(s.routines().IsRunning({every.back().id + 1}));
  }
}

// A value tween's setter is game code: it may start tweens, which grows the engine's arrays
// under the walk. The walk must go on with the same tween afterwards.
TEST(FrameOrder, ASetterThatStartsTweensLeavesTheWalkOnTrack) {
  Scene s;
  GameObject* a = s.CreateObject("a");
  GameObject* b = s.CreateObject("b");
  std::string log;
  // Each application starts more than the arrays hold, the last one as it completes.
  int more = 100;
  s.tweens
      .Value(a, 0, 1, 3 * kFrame,
             [&](float) {
               log += 'p';
               for (int i = 0; i < more; ++i) s.tweens.Value(b, 0, 1, kFrame, [](float) {});
               more *= 4;
             })
      .SetEase(Ease::Linear)
      .OnComplete([&] { log += 'P'; });
  s.tweens.Value(a, 0, 1, 2 * kFrame, [&](float) { log += 'q'; }).SetEase(Ease::Linear).OnComplete([&] { log += 'Q'; });
  std::vector<std::string> frames;
  for (int i = 0; i < 4; ++i) {
    s.Step(kFrame);
    frames.push_back(std::exchange(log, {}));
  }
  EXPECT_EQ(frames, (std::vector<std::string>{"pq", "pqQ", "pP", ""}));
  EXPECT_EQ(s.tweens.Count(), 0);
  EXPECT_FALSE(s.tweens.IsTweening(a));
  EXPECT_FALSE(s.tweens.IsTweening(b));
}

// Ended tweens leave their places to be closed up later: many ended and reused records
// among live ones must change neither the order nor what a kill or a count sees.
TEST(FrameOrder, ManyEndedTweensAmongLiveOnesKeepOrderAndCounts) {
  Scene s;
  GameObject* keep = s.CreateObject("keep");
  std::vector<GameObject*> shortLived;
  for (int i = 0; i < 6; ++i) shortLived.push_back(s.CreateObject("s"));
  std::string log;
  auto start = [&](GameObject* o, char n, int frames) {
    s.tweens.Value(o, 0, 1, float(frames) * kFrame, [&log, n](float) { log += n; }).SetEase(Ease::Linear);
  };
  start(keep, 'a', 40);
  for (int round = 0; round < 5; ++round) {
    for (GameObject* o : shortLived) start(o, 'x', 30);
    start(keep, char('b' + round), 40);
    s.Step(kFrame);
    for (GameObject* o : shortLived) s.tweens.Kill(o);
  }
  log.clear();
  start(keep, 'z', 40);
  s.Step(kFrame);
  EXPECT_EQ(log, "abcdefz");
  EXPECT_EQ(s.tweens.Count(), 7);
  EXPECT_EQ(s.tweens.Kill(shortLived[0]), 0);
  EXPECT_EQ(s.tweens.Kill(keep), 7);
  EXPECT_EQ(s.tweens.Count(), 0);
  s.Step(kFrame);
  start(keep, 'y', 2);
  log.clear();
  s.Step(kFrame);
  EXPECT_EQ(log, "y");
}

// Progress is worked out for every running tween before any is applied; a setter that stops
// a later one must still leave it unapplied, or applied once at its end when completed.
TEST(FrameOrder, ATweenStoppedByAnEarlierSetterIsNotAppliedAfter) {
  struct Case {
    bool complete;
    std::vector<std::string> frames;
  };
  const Case cases[] = {
      {false, {"ab", "a", "a", "a"}},
      {true, {"ab", "abB", "a", "a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.complete ? "killed completing" : "killed");
    Scene s;
    GameObject* a = s.CreateObject("a");
    GameObject* b = s.CreateObject("b");
    std::string log;
    int applied = 0;
    s.tweens
        .Value(a, 0, 1, 5 * kFrame,
               [&](float) {
                 log += 'a';
                 if (++applied == 2) s.tweens.Kill(b, c.complete);
               })
        .SetEase(Ease::Linear);
    s.tweens.Value(b, 0, 1, 5 * kFrame, [&](float) { log += 'b'; }).SetEase(Ease::Linear).OnComplete([&] {
      log += 'B';
    });
    std::vector<std::string> frames;
    for (int i = 0; i < 4; ++i) {
      s.Step(kFrame);
      frames.push_back(std::exchange(log, {}));
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_FALSE(s.tweens.IsTweening(b));
  }
}

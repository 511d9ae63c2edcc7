// The engine pieces every rule leans on: routine timing, tweens, queries, pools, random.
#include <gtest/gtest.h>

#include "platform/Physics.h"
#include "platform/Scene.h"
#include "platform/UI.h"

using namespace ww;

namespace {

// Checks routines, tweens, object lifecycle, physics queries, pools and random numbers by building
// a small scene, stepping it in frames of a sixtieth of a second and comparing what was recorded.
// The fixed step lets the timing tests name exact frames; the frame count reads 1 during a scene's
// first step. A shared probe behaviour logs its routines' progress and its updates, and several
// tests declare a local behaviour of their own for what they watch.
constexpr float kFrame = 1.f / 60.f;

void RunFrames(Scene& s, int n) {
  for (int i = 0; i < n; ++i) s.Step(kFrame);
}

struct Ticker : Behaviour {
  std::vector<uint64_t> ticks;  // frame numbers at which the routine woke
  std::vector<std::string> log;
  // Has no end of its own: it runs until it is stopped, its object goes inactive or the scene goes
  // away.
  Routine Tick(float every) {
    while (true) {
      co_await WaitSeconds(every);
      ticks.push_back(scene().time.frameCount);
    }
  }
  Routine Child() {
    log.push_back("child start");
    co_await WaitSeconds(0.5f);
    log.push_back("child end");
  }
  Routine Parent() {
    log.push_back("parent start");
    // Awaiting a routine runs it at once up to its first wait, and the parent goes on only after
    // the child's last line.
    co_await Child();
    log.push_back("parent end");
  }
  Routine Phases() {
    log.push_back("started");
    co_await NextFrame();
    log.push_back("next frame " + std::to_string(scene().time.frameCount));
    co_await EndOfFrame();
    log.push_back("end of frame " + std::to_string(scene().time.frameCount));
  }
  // Logs in the same list as the routines, which shows their order within a frame; a test that
  // cares only about the routines has to filter these entries out.
  void Update() override { log.push_back("update " + std::to_string(scene().time.frameCount)); }
};

}  // namespace

TEST(Routines, OneSecondWaitsWakeEverySixtyFramesWithoutDrift) {
  Scene s;
  auto* t = s.CreateObject("t")->AddComponent<Ticker>();
  t->StartRoutine(t->Tick(1.f));
  RunFrames(s, 60 * 30);
  ASSERT_EQ(t->ticks.size(), 30u);
  // The waits follow one another, so a single late wake would shift the later ticks as well. Tick
  // 0 belongs on frame 60 and tick 29 on frame 1800.
  for (size_t i = 0; i < t->ticks.size(); ++i) EXPECT_EQ(t->ticks[i], 60 * (i + 1)) << i;
}

TEST(Routines, GameTimeFollowsTimeScaleRealTimeDoesNot) {
  Scene s;
  s.time.timeScale = 3;
  auto* t = s.CreateObject("t")->AddComponent<Ticker>();
  t->StartRoutine(t->Tick(1.f));
  int realWoke = 0;
  struct Real : Behaviour {
    int* n;
    Routine R() {
      co_await WaitRealSeconds(1.f);
      ++*n;
    }
  };
  auto* r = s.CreateObject("r")->AddComponent<Real>();
  r->n = &realWoke;
  r->StartRoutine(r->R());
  // Twenty frames at triple speed are one second of game time but only a third of a real second.
  // After 60 frames the game clock has passed three seconds and the real one its first.
  RunFrames(s, 20);
  EXPECT_EQ(t->ticks.size(), 1u);
  EXPECT_EQ(realWoke, 0);
  RunFrames(s, 40);
  EXPECT_EQ(realWoke, 1);
  EXPECT_EQ(t->ticks.size(), 3u);
}

TEST(Routines, DisablingTheObjectStopsItsRoutinesAndStopRoutineEndsOne) {
  Scene s;
  auto* go = s.CreateObject("t");
  auto* t = go->AddComponent<Ticker>();
  auto h = t->StartRoutine(t->Tick(0.25f));
  // 0.25 s is 15 frames, so the routine has woken exactly once when the object is switched off.
  RunFrames(s, 15);
  EXPECT_EQ(t->ticks.size(), 1u);
  go->SetActive(false);
  EXPECT_FALSE(s.routines().IsRunning(h));
  go->SetActive(true);
  RunFrames(s, 60);
  EXPECT_EQ(t->ticks.size(), 1u);  // not restarted by re-enabling

  auto h2 = t->StartRoutine(t->Tick(0.25f));
  RunFrames(s, 15);
  t->StopRoutine(h2);
  RunFrames(s, 60);
  // One tick is left from the first routine and one from the second, which was stopped right after
  // its own first wake.
  EXPECT_EQ(t->ticks.size(), 2u);
  // A parent object going inactive stops the child's routines too.
  auto* parent = s.CreateObject("p");
  go->SetParent(parent);
  auto h3 = t->StartRoutine(t->Tick(0.25f));
  parent->SetActive(false);
  EXPECT_FALSE(s.routines().IsRunning(h3));
}

TEST(Routines, FramePhasesAndAwaitedChildren) {
  Scene s;
  auto* t = s.CreateObject("t")->AddComponent<Ticker>();
  s.Step(kFrame);  // frame 1: update
  // The body runs straight away up to its first wait, so "started" is logged between frames 1 and
  // 2. The NextFrame wait then resumes after frame 2's Update, and EndOfFrame later in that same
  // frame.
  t->StartRoutine(t->Phases());
  RunFrames(s, 2);
  std::vector<std::string> want{"update 1", "started", "update 2", "next frame 2", "end of frame 2", "update 3"};
  EXPECT_EQ(t->log, want);

  t->log.clear();
  t->StartRoutine(t->Parent());
  EXPECT_EQ(t->log, (std::vector<std::string>{"parent start", "child start"}));
  // The child's 0.5 s wait is 30 frames; the extra one is slack, as only the order is checked
  // here.
  RunFrames(s, 31);
  ASSERT_GE(t->log.size(), 4u);
  std::vector<std::string> order;
  for (auto& l : t->log)
    if (l.rfind("update", 0) != 0) order.push_back(l);
  EXPECT_EQ(order, (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}));
}

TEST(Lifecycle, AwakeEnableStartUpdateDisableOrder) {
  struct Probe : Behaviour {
    std::vector<std::string>* log;
    void Awake() override { log->push_back("awake"); }
    void OnEnable() override { log->push_back("enable"); }
    void Start() override { log->push_back("start"); }
    void Update() override { log->push_back("update"); }
    void OnDisable() override { log->push_back("disable"); }
    void OnDestroy() override { log->push_back("destroy"); }
  };
  Scene s;
  std::vector<std::string> log;
  auto* go = s.CreateObject("p");
  // Switching the object off first holds back Awake and OnEnable, which leaves time to set the log
  // pointer. On an active object they would run inside AddComponent and write through an unset
  // pointer.
  go->SetActive(false);
  auto* p = go->AddComponent<Probe>();
  p->log = &log;
  EXPECT_TRUE(log.empty());  // nothing runs on an inactive object
  go->SetActive(true);
  s.Step(kFrame);
  go->SetActive(false);
  // OnDestroy is expected during this call, with no further step. The object is already inactive,
  // so OnDisable must not be heard a second time.
  s.Destroy(go);
  EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable", "start", "update", "disable", "destroy"}));
}

TEST(Tweens, EasedMoveLandsExactlyAndCallsBackOnce) {
  Scene s;
  auto* go = s.CreateObject("g");
  int done = 0;
  s.tweens.Move(go, {10, 0, 0}, 0.5f).SetEase(Ease::OutBack).OnComplete([&] { ++done; });
  RunFrames(s, 15);
  // OutBack overshoots the target and then comes back, so half-way through only a loose lower
  // bound is checked.
  EXPECT_GT(go->position().x, 5.f);
  EXPECT_LT(done, 1);
  // The move needs 30 frames and gets 45; the surplus would expose a second callback or a value
  // that moves on after landing.
  RunFrames(s, 30);
  EXPECT_FLOAT_EQ(go->position().x, 10.f);
  EXPECT_EQ(done, 1);
}

TEST(Tweens, LoopKinds) {
  struct Case {
    LoopType type;
    int loops;
    float expectEnd;
  };
  // Three loops of 0 -> 1 over 0.5 s.
  for (Case c : {Case{LoopType::Restart, 3, 1.f}, Case{LoopType::Yoyo, 3, 1.f}, Case{LoopType::Yoyo, 2, 0.f},
                 Case{LoopType::Incremental, 3, 3.f}}) {
    Scene s;
    auto* go = s.CreateObject("g");
    int done = 0;
    s.tweens.MoveX(go, 1, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] { ++done; });
    RunFrames(s, 45);  // 0.75 s: inside the second loop
    float mid = go->position().x;
    // Half-way through the second loop Restart is going up again and Yoyo is coming down, so both
    // read 0.5, while Incremental has added its first loop and reads 1.5.
    EXPECT_NEAR(mid, c.type == LoopType::Incremental ? 1.5f : 0.5f, 0.02f);
    RunFrames(s, 120);
    // Yoyo ends where its last loop leads: back at 0 after two loops, at 1 after three.
    // Incremental adds 1 per loop and ends at 3.
    EXPECT_NEAR(go->position().x, c.expectEnd, 1e-4) << int(c.type) << " x" << c.loops;
    EXPECT_EQ(done, 1);
  }
}

TEST(Tweens, KillByTargetStopsEndlessLoopsAndDelayedCallsCancelPerOwner) {
  Scene s;
  auto* a = s.CreateObject("a");
  auto* b = s.CreateObject("b");
  s.tweens.Rotate(a, 360, 1).SetLoops(-1, LoopType::Incremental);
  s.tweens.Scale(a, {2, 2, 2}, 1).SetLoops(-1, LoopType::Yoyo);
  s.tweens.Scale(b, {2, 2, 2}, 1);
  RunFrames(s, 10);
  // Kill returns how many tweens it ended: both endless ones on a, but not the one on b.
  EXPECT_EQ(s.tweens.Kill(a), 2);
  float rot = a->transform.localRotation();
  RunFrames(s, 10);
  EXPECT_EQ(a->transform.localRotation(), rot);
  EXPECT_TRUE(s.tweens.IsTweening(b));

  int x = 0, y = 0;
  s.tweens.DelayedCall(a, 0.5f, [&] { ++x; });
  s.tweens.DelayedCall(b, 0.5f, [&] { ++y; });
  s.tweens.DelayedCall(
      a, 0.5f, [&] { ++x; }, /*realTime=*/true);
  // The count takes in the game-time and the real-time call owned by a. The call owned by b still
  // fires, 30 frames on.
  EXPECT_EQ(s.tweens.CancelDelayed(a), 2);
  RunFrames(s, 40);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 1);
}

TEST(Tweens, RealTimeTweensIgnoreTimeScale) {
  Scene s;
  s.time.timeScale = 0;
  auto* a = s.CreateObject("a");
  auto* b = s.CreateObject("b");
  s.tweens.MoveX(a, 1, 0.5f).SetRealTime();
  s.tweens.MoveX(b, 1, 0.5f);
  RunFrames(s, 31);
  EXPECT_FLOAT_EQ(a->position().x, 1.f);
  EXPECT_FLOAT_EQ(b->position().x, 0.f);
}

TEST(Tweens, FadeAndFillReachTheirComponents) {
  Scene s;
  auto* go = s.CreateObject("g");
  auto* img = go->AddComponent<Image>();
  img->fillAmount = 0;
  s.tweens.Fade(go, 0, 0.2f);
  s.tweens.Fill(go, 0.66f, 0.2f);
  // 0.2 s is 12 frames, so both tweens have finished by frame 13.
  RunFrames(s, 13);
  EXPECT_FLOAT_EQ(img->color.a, 0.f);
  EXPECT_FLOAT_EQ(img->fillAmount, 0.66f);

  // A sprite that comes mid-fade is what the fade drives from then on, as the first
  // choice of a fade's target.
  auto* late = s.CreateObject("late");
  auto* label = late->AddComponent<Image>();
  s.tweens.Fade(late, 0, 0.5f).SetEase(Ease::Linear);
  RunFrames(s, 10);
  float labelAlpha = label->color.a;
  // Adding a sprite hands the running fade over to it. The image keeps the alpha it had after 10
  // of the 30 frames, and the sprite must still reach 0 by the end.
  auto* sprite = late->AddComponent<SpriteRenderer>();
  RunFrames(s, 5);
  EXPECT_FLOAT_EQ(label->color.a, labelAlpha);
  EXPECT_LT(sprite->color.a, 1.f);
  RunFrames(s, 30);
  EXPECT_FLOAT_EQ(sprite->color.a, 0.f);
}

// Whatever phase of a frame starts it, a delay of d seconds ends on the first frame whose
// time is d past the frame it started in: the same frame a WaitSeconds(d) started there
// wakes on, and never one early (a 0.2 s dash is 12 frames at 60 Hz, not 11).
TEST(Timing, DelayedCallsAndTweensEndOnTheFrameTheirTimeIsUp) {
  enum From { FromUpdate, FromRoutine, FromEndOfFrame, BetweenFrames, FromDelayedCall };
  // Starts a delayed call, a tween and, in game time, a routine wait at one moment, and notes the
  // frame on which each ends. The moment is set by from, so the same delay can be tried from
  // different phases of a frame.
  struct Starter : Behaviour {
    From from;
    float seconds = 0.2f;
    bool realTime = false;
    uint64_t startFrame = 0;  // frame the delay was made in
    uint64_t startTweenFrame = 0;
    // Zero means not ended yet; frame numbers recorded during a step start at 1.
    uint64_t called = 0, waited = 0, tweened = 0;
    float midway = -1;  // the tween's value half-way through
    GameObject* target = nullptr;
    bool armed = false;
    void Begin() {
      startFrame = scene().time.frameCount;
      scene().tweens.DelayedCall(
          this, seconds, [this] { called = scene().time.frameCount; }, realTime);
      scene().tweens.MoveX(target, 1, seconds).SetEase(Ease::Linear).SetRealTime(realTime).OnComplete([this] {
        tweened = scene().time.frameCount;
      });
      // WaitSeconds runs on game time, so a real-time case has no matching wait and waited stays
      // 0.
      if (!realTime) StartRoutine(Wait());
    }
    Routine Wait() {
      co_await WaitSeconds(seconds);
      waited = scene().time.frameCount;
    }
    Routine AtEndOfFrame() {
      co_await EndOfFrame();
      Begin();
    }
    void Update() override {
      // Acts once, in frame 3. With BetweenFrames none of the branches below matches, and the test
      // calls Begin itself after that frame.
      if (!armed || scene().time.frameCount != 3) return;
      armed = false;
      if (from == FromUpdate) Begin();
      if (from == FromRoutine)
        StartRoutine([](Starter* s) -> Routine {
          co_await NextFrame();
          s->Begin();
        }(this));
      if (from == FromEndOfFrame) StartRoutine(AtEndOfFrame());
      // A zero delay moves Begin into the phase where delayed calls are run.
      if (from == FromDelayedCall) scene().tweens.DelayedCall(this, 0, [this] { Begin(); });
    }
  };
  struct Case {
    const char* name;
    From from;
    float seconds;
    float timeScale;
    bool realTime;
    int frames;  // from the frame it was made in to the frame it ends on
  };
  // The frames are seconds times 60 divided by the time scale, as in 0.5 * 60 / 2 = 15; real time
  // leaves the scale out. Values such as 0.2, 1.1 and 1/60 are not exact in binary, so a bare
  // comparison of sums could end a frame off.
  const Case cases[] = {
      {"from Update", FromUpdate, 0.2f, 1, false, 12},
      {"from a routine", FromRoutine, 0.2f, 1, false, 12},
      {"from the end of a frame", FromEndOfFrame, 0.2f, 1, false, 12},
      {"between frames", BetweenFrames, 0.2f, 1, false, 12},
      {"from a delayed call", FromDelayedCall, 0.2f, 1, false, 12},
      {"one frame's worth", FromUpdate, 1.f / 60.f, 1, false, 1},
      {"half a second at double speed", FromUpdate, 0.5f, 2, false, 15},
      {"real time at double speed", FromUpdate, 0.2f, 2, true, 12},
      {"a whole second", FromUpdate, 1.1f, 1, false, 66},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene s;
    s.time.timeScale = c.timeScale;
    auto* st = s.CreateObject("starter")->AddComponent<Starter>();
    st->from = c.from;
    st->seconds = c.seconds;
    st->realTime = c.realTime;
    st->target = s.CreateObject("target");
    st->armed = true;
    RunFrames(s, 3);
    if (c.from == BetweenFrames) st->Begin();
    // Stops once everything has ended. The cap of 100 frames is above the longest case, 66, and
    // turns a delay that does not end into a failed check instead of a hang.
    for (int i = 0; i < 100 && !(st->called && st->tweened && (st->waited || c.realTime)); ++i) {
      s.Step(kFrame);
      // Half of an odd count rounds down: for 15 frames the sample is taken at frame 7, and the
      // check below expects 7/15 accordingly.
      if (st->startFrame && s.time.frameCount == st->startFrame + uint64_t(c.frames / 2))
        st->midway = st->target->position().x;
    }
    ASSERT_NE(st->startFrame, 0u);
    EXPECT_EQ(st->called - st->startFrame, uint64_t(c.frames)) << "delayed call";
    EXPECT_EQ(st->tweened - st->startFrame, uint64_t(c.frames)) << "tween";
    if (!c.realTime) { EXPECT_EQ(st->waited - st->startFrame, uint64_t(c.frames)) << "routine wait"; }
    if (c.frames >= 2) { EXPECT_NEAR(st->midway, float(c.frames / 2) / float(c.frames), 1e-4f) << "tween half-way"; }
  }
}

// Destroying cuts an object off at once; its memory waits for the end of a frame even when
// the call comes between frames, so the caller's pointer can still be asked about it.
TEST(Lifecycle, DestroyBetweenFramesFreesWhenTheNextFrameEnds) {
  Scene s;
  auto* parent = s.CreateObject("map");
  auto* child = s.CreateObject("cell", parent);
  child->AddComponent<CircleCollider>();
  s.tweens.MoveX(child, 3, 1);
  // The ids are copied now because the objects are freed by the end of the step, after which their
  // pointers must not be read.
  const uint64_t ids[] = {parent->id(), child->id()};
  s.Destroy(parent);
  EXPECT_TRUE(parent->destroyed());
  EXPECT_TRUE(child->destroyed());
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_EQ(s.FindAny("map"), nullptr);
  EXPECT_TRUE(s.physics.OverlapPointAll({0, 0}).empty());
  EXPECT_FALSE(s.tweens.IsTweening(child));
  s.Step(kFrame);
  for (const auto& o : s.objects())
    for (uint64_t id : ids) EXPECT_NE(o->id(), id);
}

TEST(Physics, QueriesHonourLayersAndKeepCreationOrder) {
  Scene s;
  int catLayer = s.physics.NameToLayer("Cat");
  EXPECT_EQ(s.physics.NameToLayer("Cat"), catLayer);
  std::vector<GameObject*> made;
  for (int i = 0; i < 5; ++i) {
    auto* go = s.CreateObject("c" + std::to_string(i));
    go->transform.SetLocalPosition({float(4 - i) * 0.1f, 0, 0});  // later ones nearer the centre
    // One object in the middle stays on layer 0, so the mask has to skip it without disturbing the
    // order of the others.
    go->layer = (i == 2) ? 0 : catLayer;
    go->AddComponent<CircleCollider>()->radius = 0.3f;
    made.push_back(go);
  }
  auto hits = s.physics.OverlapCircleAll({0, 0}, 1, s.physics.GetMask("Cat"));
  ASSERT_EQ(hits.size(), 4u);
  EXPECT_EQ(hits[0]->gameObject, made[0]);
  EXPECT_EQ(hits[1]->gameObject, made[1]);
  EXPECT_EQ(hits[2]->gameObject, made[3]);
  made[1]->SetActive(false);
  EXPECT_EQ(s.physics.OverlapPoint({0.4f, 0}, s.physics.GetMask("Cat"))->gameObject, made[0]);
  // No mask is given, so c2 on layer 0 counts too. The centres of c0, c2, c3 and c4 lie 0.15,
  // 0.05, 0.15 and 0.25 away, all within the radius of 0.3.
  EXPECT_EQ(s.physics.OverlapPointAll({0.25f, 0}).size(), 4u);  // all but c1, which is inactive
}

TEST(Physics, TriggerContactsReportOncePerMeeting) {
  struct Hit : Behaviour {
    int n = 0;
    void OnTriggerEnter2D(Collider*) override { ++n; }
  };
  Scene s;
  auto* bullet = s.CreateObject("bullet");
  auto* bc = bullet->AddComponent<CircleCollider>();
  bc->radius = 0.1f;
  // Only the bullet reports contacts, yet the listeners on both sides are expected to hear the
  // meeting.
  bc->reportsContacts = true;
  auto* hb = bullet->AddComponent<Hit>();
  auto* enemy = s.CreateObject("enemy");
  enemy->transform.SetLocalPosition({2, 0, 0});
  enemy->AddComponent<CircleCollider>()->radius = 0.2f;
  auto* he = enemy->AddComponent<Hit>();
  // The bullet moves about 0.13 a frame and touches the enemy from x 1.7 to 2.3, so the overlap
  // lasts several frames but must count once.
  s.tweens.MoveX(bullet, 4, 0.5f).SetEase(Ease::Linear);
  RunFrames(s, 40);
  EXPECT_EQ(hb->n, 1);
  EXPECT_EQ(he->n, 1);
}

TEST(Pools, MadeAtTwentyAndGrowByFive) {
  Scene s;
  int made = 0;
  s.pools.CreatePool(
      "fx",
      [&](Scene& sc) {
        ++made;
        return sc.CreateObject("fx");
      },
      20, 5);
  EXPECT_EQ(made, 20);
  std::vector<GameObject*> taken;
  // The pool starts with 20, so the 21st request adds five more: 25 made, 21 out, 4 free.
  for (int i = 0; i < 21; ++i) taken.push_back(s.pools.Spawn("fx"));
  EXPECT_EQ(made, 25);
  EXPECT_EQ(s.pools.GetPool("fx")->freeCount(), 4);
  for (auto* o : taken) ASSERT_TRUE(o && o->activeSelf());
  s.pools.Despawn(taken[0]);
  EXPECT_EQ(s.pools.Spawn("fx"), taken[0]);  // given-back objects are reused first
  s.pools.Despawn(nullptr);
  EXPECT_EQ(s.pools.Spawn("none"), nullptr);
}

TEST(RandomSource, RangesAndSeeding) {
  Random a(7), b(7);
  bool sawMin = false, sawMax = false;
  for (int i = 0; i < 2000; ++i) {
    int v = a.Range(1, 4);
    EXPECT_EQ(v, b.Range(1, 4));
    ASSERT_GE(v, 1);
    ASSERT_LT(v, 4);  // integer ranges exclude their top
    sawMin |= v == 1;
    sawMax |= v == 3;
    float f = a.Range(0.5f, 0.75f);
    // The second source must draw here as well, though the value is not used; otherwise the two
    // sequences would part and the integer comparison would fail on the next round.
    b.Range(0.5f, 0.75f);
    ASSERT_GE(f, 0.5f);
    ASSERT_LE(f, 0.75f);
  }
  EXPECT_TRUE(sawMin && sawMax);
  // An empty integer range gives back its lower bound.
  EXPECT_EQ(a.Range(5, 5), 5);
}

// The window loop's pacing: whatever the screen's refresh, the rules see whole 1/60 s
// frames, as many as real time owes them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "ScratchDir.h"
#include "app/FramePacer.h"
#include "platform/Controls.h"
#include "platform/UI.h"
#include "platform/sdl/EventFeed.h"

namespace {

// Frames run over `seconds` of passes `interval` apart, each off by +-jitter in turn.
int FramesOver(double interval, double seconds, double jitter, std::vector<int>* perPass = nullptr) {
  FramePacer pacer(60);
  int total = 0;
  int passes = int(std::lround(seconds / interval));
  for (int i = 0; i < passes; ++i) {
    double dt = interval + (i % 2 ? jitter : -jitter);
    int n = pacer.Advance(dt);
    if (perPass) perPass->push_back(n);
    total += n;
  }
  return total;
}

TEST(FramePacerTest, GameFramesKeepPaceWithRealTimeAtAnyRefreshRate) {
  struct Case {
    const char* screen;
    double interval, jitter;
  } cases[] = {
      {"60 Hz", 1.0 / 60, 0.0},     {"60 Hz with a jittery clock", 1.0 / 60, 0.0015},
      {"59.94 Hz", 1.0 / 59.94, 0}, {"120 Hz", 1.0 / 120, 0.0005},
      {"144 Hz", 1.0 / 144, 0},     {"30 Hz", 1.0 / 30, 0.001},
  };
  for (const Case& c : cases) {
    std::vector<int> perPass;
    int total = FramesOver(c.interval, 10, c.jitter, &perPass);
    EXPECT_NEAR(total, 600, 2) << c.screen;
    int most = 0;
    for (int n : perPass) most = std::max(most, n);
    EXPECT_LE(most, c.interval > 0.02 ? 2 : 1) << c.screen << ": a pass ran extra frames";
  }
  // At 60 Hz a jittery clock still gives one frame every pass, never a 0 followed by a 2.
  std::vector<int> perPass;
  FramesOver(1.0 / 60, 2, 0.0015, &perPass);
  for (int n : perPass) ASSERT_EQ(n, 1);
}

TEST(FramePacerTest, AStallIsNotPlayedFastAndABackwardClockRunsNothing) {
  FramePacer pacer(60);
  EXPECT_EQ(pacer.Advance(30.0), FramePacer::kMaxFrames);  // a tab hidden for half a minute
  EXPECT_EQ(pacer.Advance(1.0 / 60), 1);                   // and no debt carried over
  EXPECT_EQ(pacer.Advance(-1.0), 0);
  EXPECT_EQ(pacer.Advance(std::nan("")), 0);
  EXPECT_EQ(pacer.Advance(1.0 / 60), 1);
  EXPECT_EQ(pacer.Advance(0.004), 0);
  EXPECT_NEAR(pacer.UntilNext(), 1.0 / 60 - 1.0 / 480 - 0.004, 1e-9);
  pacer.Reset();
  EXPECT_NEAR(pacer.UntilNext(), 1.0 / 60 - 1.0 / 480, 1e-9);
}

using GameTick = GameFixture;

TEST_F(GameTick, EachPassRunsTheFramesItOwesAndEndsWhenTheGameQuits) {
  StartGame();
  uint64_t before = scene().time.frameCount;
  ASSERT_TRUE(runner->Tick(100.0));  // the first pass runs one frame
  EXPECT_EQ(scene().time.frameCount, before + 1);
  ASSERT_TRUE(runner->Tick(100.0 + 1.0 / 120));
  EXPECT_EQ(scene().time.frameCount, before + 1);
  ASSERT_TRUE(runner->Tick(100.0 + 3.0 / 60));  // three frames' time since the first pass
  EXPECT_EQ(scene().time.frameCount, before + 4);
  EXPECT_FLOAT_EQ(scene().time.unscaledDeltaTime, 1.f / 60);

  ww::App::Get().Quit();
  EXPECT_FALSE(runner->Tick(100.0 + 4.0 / 60));
  ww::App::Get().quitRequested = false;
}

struct LifeLog : ww::Behaviour {
  std::vector<std::string> heard;
  void OnApplicationPause(bool p) override { heard.push_back(p ? "pause" : "resume"); }
  void OnApplicationFocus(bool f) override { heard.push_back(f ? "focus" : "blur"); }
};

TEST_F(GameTick, EachChangeOfTheAppsLifeReachesTheGameOnce) {
  StartGame();
  auto* log = scene().CreateObject("LifeLog")->AddComponent<LifeLog>();
  using E = ww::AppEvent;
  // A page that is hidden reports both a lost focus and a hidden page, and again on return.
  for (E e : {E::FocusLost, E::Paused, E::FocusLost, E::Paused, E::Resumed, E::FocusGained, E::FocusGained})
    EXPECT_TRUE(runner->Deliver(e));
  EXPECT_EQ(log->heard, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
  EXPECT_FALSE(runner->Deliver(E::Quit));
}

// The window's loop on SDL's dummy video driver, over a picture that stands still: a lone
// panel in the title scene's place.
struct StillWindow : ::testing::Test {
  ScratchDir dir;
  GameRunner runner;
  ww::Image* panel = nullptr;
  double now = 100;
  int passes = 0;
  void SetUp() override {
    RunOptions o;
    o.dataDir = dir.str();
    o.now = ww::DateTime{2026, 12, 23, 9, 30, 15};
    ASSERT_TRUE(runner.Init(o));
    for (ww::GameObject* root : scene().roots()) root->SetActive(false);
    ww::GameObject* canvas = scene().CreateObject("Canvas");
    canvas->AddComponent<ww::Canvas>();
    ww::GameObject* p = scene().CreateObject("Panel", canvas);
    p->transform.SetLocalPosition({540, 960, 0});
    panel = p->AddComponent<ww::Image>();
    panel->size = {600, 400};
  }
  ww::Scene& scene() { return runner.scene(); }
  // One pass a 60 Hz screen apart; the game frames it ran.
  int Pass() {
    uint64_t before = scene().time.frameCount;
    EXPECT_TRUE(runner.Tick(now + ++passes / 60.0));
    return int(scene().time.frameCount - before);
  }
  std::vector<int> Passes(int n) {
    std::vector<int> ran;
    for (int i = 0; i < n; ++i) ran.push_back(Pass());
    return ran;
  }
};

TEST_F(StillWindow, RestsBetweenFramesUntilSomethingChangesOrTheFingerComes) {
  // Awake, every pass runs its frame; a fifth of a second without a change and it rests.
  auto untilResting = [&] {
    int awake = 0;
    while (!runner.resting() && awake <= FrameRest::kStillFrames + 2) {
      EXPECT_EQ(Pass(), 1) << "awake pass " << awake;
      ++awake;
    }
    return awake;
  };
  EXPECT_LE(untilResting(), FrameRest::kStillFrames + 2);
  ASSERT_TRUE(runner.resting());
  // Resting, the frames wait and are played together: none is lost.
  const std::vector<int> rest{0, 0, 0, FrameRest::kRestFrames};
  EXPECT_EQ(Passes(4), rest);
  EXPECT_EQ(Passes(4), rest);
  EXPECT_TRUE(runner.resting());

  // A change made while resting is drawn on the next pass that runs frames, and the loop
  // is awake again for what follows it.
  panel->color = {1, 0.5f, 0, 1};
  EXPECT_EQ(Passes(4), rest);
  EXPECT_FALSE(runner.resting());
  EXPECT_EQ(Passes(3), (std::vector<int>{1, 1, 1}));

  // The finger wakes it at once: its frame runs on the very next pass, and the loop stays
  // awake while it is held (a drag answers every frame).
  EXPECT_EQ(untilResting(), FrameRest::kStillFrames - 3);
  ww::EventFeed::Mouse(ww::EventFeed::Phase::Down, 10, 10);
  EXPECT_EQ(Pass(), 1);
  EXPECT_EQ(scene().input.touchCount(), 1);
  for (int ran : Passes(FrameRest::kStillFrames * 2)) ASSERT_EQ(ran, 1);
  ww::EventFeed::Mouse(ww::EventFeed::Phase::Up, 10, 10);
  EXPECT_EQ(untilResting(), FrameRest::kStillFrames);

  // Nor does it rest while the keyboard is up for a field: every key shows at once.
  auto* field = panel->gameObject->AddComponent<ww::InputField>();
  field->ActivateInputField();
  ASSERT_TRUE(field->isFocused());
  for (int ran : Passes(FrameRest::kStillFrames * 2)) ASSERT_EQ(ran, 1);
  field->DeactivateInputField();
}

}  // namespace

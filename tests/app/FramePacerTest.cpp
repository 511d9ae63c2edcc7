// The window loop's pacing: whatever the screen's refresh, the rules see whole 1/60 s
// frames, as many as real time owes them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "app/FramePacer.h"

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

}  // namespace

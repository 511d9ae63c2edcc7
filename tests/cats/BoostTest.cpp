// The three timed boosts: their countdowns, the five-hour cap on videos, and what the tower
// and merge boosts do to the board the moment they start.
#include <fmt/format.h>

#include "BoardRig.h"
#include "cats/BoostBtn.h"
#include "cats/BoostPanel.h"
#include "platform/Scene.h"

namespace {

class BoostTest : public BoardTest {
 protected:
  void Start(MyInfo m) {
    StartWith(m);
    QuickAdverts();
    Seconds(1.5f);
  }
  bool Tap(const std::string& name) {
    for (auto& o : scene().objects()) {
      if (o->destroyed() || o->name != name || !o->activeInHierarchy()) continue;
      auto* b = o->GetComponent<ww::Button>();
      if (b && b->enabled && b->interactable) return b->Press();
    }
    return false;
  }
  BoostPanel& panel() { return *gm().boostPanel; }
  BoostBtn* Button(int id) {
    ww::GameObject* o = scene().FindAny(fmt::format("BoostBtn[{}]", id));
    return o ? o->GetComponent<BoostBtn>() : nullptr;
  }
};

}  // namespace

TEST(BoostTime, HoursMinutesAndSecondsWithinADay) {
  struct Case {
    int seconds;
    const char* shown;
  } cases[] = {{0, "00:00:00"},     {59, "00:00:59"},    {1200, "00:20:00"},  {3599, "00:59:59"}, {3600, "01:00:00"},
               {18000, "05:00:00"}, {86399, "23:59:59"}, {90061, "01:01:01"}, {-3, "00:00:00"}};
  for (const Case& c : cases) EXPECT_EQ(BoostBtn::TimeText(c.seconds), c.shown) << c.seconds;
}

// A boost left running when the game closed runs on at the next start and ends by itself.
TEST_F(BoostTest, ACountdownRestoredAtStartRunsOutAndSwitchesTheBoostOff) {
  MyInfo m = Veteran({});
  m.boostTimes = {3, 0, 0};
  Start(m);
  BoostBtn* b = Button(0);
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(gm().cashBoost);
  EXPECT_TRUE(b->barObj->activeSelf());
  EXPECT_LE(gm().myInfo.boostTimes[0], 2);
  EXPECT_EQ(b->timerText->text, BoostBtn::TimeText(gm().myInfo.boostTimes[0]));
  EXPECT_FALSE(Button(1)->barObj->activeSelf());
  Seconds(3);
  EXPECT_FALSE(gm().cashBoost);
  EXPECT_EQ(gm().myInfo.boostTimes[0], 0);
  EXPECT_FALSE(b->barObj->activeSelf());
}

// A video adds twenty minutes while they fit under five hours; past that the button greys.
TEST_F(BoostTest, VideosAddTwentyMinutesUpToFiveHours) {
  struct Case {
    int before;
    bool offered;
    int after;
  } cases[] = {{0, true, 1200}, {16800, true, 18000}, {16801, false, 16801}, {18000, false, 18000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    MyInfo m = Veteran({});
    m.boostTimes = {0, c.before, 0};
    Start(m);
    ASSERT_TRUE(Tap("BoostBtn[1]"));
    // The boost has counted down since the start: back to the case's time, to the second.
    gm().myInfo.boostTimes[1] = c.before;
    Frames(1);
    ASSERT_TRUE(panel().IsShown());
    EXPECT_EQ(panel().ID, 1);
    EXPECT_EQ(panel().AdEnabled(), c.offered);
    EXPECT_EQ(panel().adBtn->interactable, c.offered);
    int adverts = gm().myInfo.adCnt;
    Tap("BoostPanel.adBtn");
    Seconds(1.5f);
    EXPECT_NEAR(gm().myInfo.boostTimes[1], c.after, 2);
    EXPECT_EQ(gm().myInfo.adCnt, adverts + (c.offered ? 1 : 0));
    EXPECT_TRUE(gm().speedBoost);
    // Filled to the top by the video, the button greys.
    if (c.offered && c.after == 18000) {
      EXPECT_FALSE(panel().adBtn->interactable);
    }
    runner.reset();
  }
}

TEST_F(BoostTest, NoBoostOpensOnAFirstRunsFirstStages) {
  MyInfo m = GameRig::Veteran(2);
  Start(m);
  EXPECT_FALSE(Tap("BoostBtn[0]") && panel().IsShown());
  EXPECT_FALSE(panel().IsShown());
}

// The field cats' attack timers take the new period at once, both ways.
TEST_F(BoostTest, TheTowerBoostRestartsRunningAttackTimers) {
  Start(Veteran({{15, 0, 1}}));
  Cat* cat = CatIn(15);
  ASSERT_NE(cat, nullptr);
  float normal = cat->AttackPeriod();
  ww::RoutineHandle before = cat->attackRoutine;
  ASSERT_TRUE(scene().routines().IsRunning(before));
  gm().SpeedBoostOn();
  EXPECT_FALSE(scene().routines().IsRunning(before));
  EXPECT_TRUE(scene().routines().IsRunning(cat->attackRoutine));
  EXPECT_FLOAT_EQ(cat->AttackPeriod(), normal / 2);
  ww::RoutineHandle boosted = cat->attackRoutine;
  gm().SpeedBoostOff();
  EXPECT_FALSE(scene().routines().IsRunning(boosted));
  EXPECT_TRUE(scene().routines().IsRunning(cat->attackRoutine));
  EXPECT_FLOAT_EQ(cat->AttackPeriod(), normal);
}

// Equal cats already waiting in the grid merge 0.05 s after the merge boost starts.
TEST_F(BoostTest, TheMergeBoostMergesWaitingEqualCatsAMomentLater) {
  MyInfo m = Veteran({{0, 0, 1}, {1, 0, 1}, {3, 4, 1}});
  m.autoMerge = 1;
  Start(m);
  gm().myInfo.unionPercent = -1;
  gm().MergeBoostOn();
  Frames(2);  // 0.033 s
  EXPECT_FALSE(CatIn(0)->isUnion || CatIn(1)->isUnion);
  Frames(2);  // 0.067 s
  EXPECT_TRUE(CatIn(0)->isUnion || CatIn(1)->isUnion);
  Seconds(1);
  std::vector<Seat> board = Board();
  ASSERT_EQ(board.size(), 2u);
  EXPECT_EQ(board[0].grade + board[1].grade, 3);
}

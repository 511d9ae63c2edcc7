// Counters, reward flights and plus texts: every reward is credited once, at its moment.
#include <functional>

#include "EconomyRig.h"
#include "platform/Scene.h"

namespace {

class MoneyFlightTest : public EconomyRig {
 protected:
  void SetUp() override {
    StartWith(Veteran());
    Seconds(2.5f);  // past the absence check
    from = scene().FindAny("catBtn");
    ASSERT_NE(from, nullptr);
  }
  ww::GameObject* from = nullptr;
};

TEST_F(MoneyFlightTest, AStarFlightCreditsOnceWhenItsTextEnds) {
  int stars = gm().myInfo.tear;
  gm().FlyProc(50, 0, from, -300, 300);
  Seconds(0.3f);
  EXPECT_EQ(gm().myInfo.tear, stars);  // still in the air
  Seconds(3);
  EXPECT_EQ(gm().myInfo.tear, stars + 50);
  EXPECT_EQ(gm().cashText->text, std::to_string(stars + 50));
  Seconds(3);
  EXPECT_EQ(gm().myInfo.tear, stars + 50);
}

TEST_F(MoneyFlightTest, OverlappingFlightsEachCreditOnce) {
  // The second flight takes the second icon group; the third shares it with the second.
  int stars = gm().myInfo.tear, diamonds = gm().myInfo.diamond;
  gm().FlyProc(10, 0, from, -300, 300);
  Frames(1);
  gm().FlyProc(20, 0, from, -300, 300);
  Frames(1);
  gm().FlyProc(5, 1, from, -300, 300);
  EXPECT_EQ(gm().myInfo.diamond, diamonds + 5);  // diamonds are credited as they set off
  Seconds(4);
  EXPECT_EQ(gm().myInfo.tear, stars + 30);
  EXPECT_EQ(gm().myInfo.diamond, diamonds + 5);
  EXPECT_EQ(gm().diaText->text, std::to_string(diamonds + 5));
}

TEST_F(MoneyFlightTest, PointsArriveOnlyAfterTheirPlusText) {
  int points = gm().myInfo.cardDatas[24].curCnt;
  gm().FlyProc(10, 3, from, -300, 300);
  Seconds(0.3f);
  EXPECT_EQ(gm().myInfo.cardDatas[24].curCnt, points);
  Seconds(4);
  EXPECT_EQ(gm().myInfo.cardDatas[24].curCnt, points + 10);
}

TEST_F(MoneyFlightTest, KillsCreditEveryStarEvenWithEveryTextInTheAir) {
  int stars = gm().myInfo.tear;
  for (int i = 0; i < 12; ++i) gm().TearTextProc(3);  // more kills at once than labels
  Seconds(0.1f);
  EXPECT_LT(gm().myInfo.tear, stars + 36);
  Seconds(1);
  EXPECT_EQ(gm().myInfo.tear, stars + 36);
}

TEST_F(MoneyFlightTest, CountersCountUpAndShowSpendingAtOnce) {
  gm().myInfo.tear = 120;
  gm().SetText();
  gm().ChangeMoney(0, -50, gm().cashText);
  EXPECT_EQ(gm().myInfo.tear, 70);
  EXPECT_EQ(gm().cashText->text, "70");

  int diamonds = gm().myInfo.diamond;
  gm().ChangeMoney(1, 1000, gm().diaText);
  Seconds(0.25f);
  int halfway = std::stoi(gm().diaText->text);
  EXPECT_GT(halfway, diamonds);
  EXPECT_LT(halfway, diamonds + 1000);
  Seconds(0.35f);
  EXPECT_EQ(gm().diaText->text, std::to_string(diamonds + 1000));
}

}  // namespace

// Closing the game while a reward is still in the air must not lose it: what the save holds
// counts it once, whether the game reopens before or after it would have landed.
TEST_F(MoneyFlightTest, ASaveWhileRewardsFlyHoldsThemOnce) {
  struct Case {
    const char* what;
    std::function<void(GameManager&)> start;
    int stars, points;
  };
  const Case cases[] = {
      {"a star flight", [this](GameManager& g) { g.FlyProc(50, 0, from, -300, 300); }, 50, 0},
      {"a kill's stars", [](GameManager& g) { g.TearTextProc(7); }, 7, 0},
      {"level-up points", [this](GameManager& g) { g.FlyProc(10, 3, from, -300, 300); }, 0, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int stars = gm().myInfo.tear, points = gm().myInfo.cardDatas[24].curCnt;
    c.start(gm());
    Frames(3);
    gm().OnApplicationPause(true);
    EXPECT_EQ(Saved().tear, stars + c.stars);
    EXPECT_EQ(Saved().cardDatas[24].curCnt, points + c.points);
    Seconds(4);  // landed
    EXPECT_EQ(gm().myInfo.tear, stars + c.stars);
    EXPECT_EQ(gm().myInfo.cardDatas[24].curCnt, points + c.points);
    gm().OnApplicationPause(false);
    EXPECT_EQ(Saved().tear, stars + c.stars);
    EXPECT_EQ(Saved().cardDatas[24].curCnt, points + c.points);
  }
  // The game shut while the points fly opens with them.
  int points = gm().myInfo.cardDatas[24].curCnt;
  gm().FlyProc(10, 3, from, -300, 300);
  Frames(3);
  Restart();
  EXPECT_EQ(gm().myInfo.cardDatas[24].curCnt, points + 10);
}

// Losing to a boss, the stages replayed while it waits, and the two ways back to it; the
// offers a failed stage brings.
#include "StageClearRig.h"
#include "economy/ADGiftPanel.h"
#include "platform/Random.h"

namespace {

class BossFightTest : public ResultTest {
 protected:
  // The stage starts, its enemies (or its boss) come out, and one of them gets through.
  void FailTheStage() {
    Seconds(2.8f);
    ASSERT_FALSE(gm().aliveEnemies.empty()) << "nothing was spawned to fail with";
    gm().StageFail();
    Seconds(0.5f);
  }
  int Offer() {
    ADGiftPanel* p = gm().adGiftPanel;
    return p && p->gameObject->activeSelf() ? p->id : -1;
  }
  bool LightPulses() {
    auto* light = gm().bosslightImage->gameObject;
    return light->activeSelf() && scene().tweens.IsTweening(light);
  }
};

TEST_F(BossFightTest, LosingTheBossGoesBackOneStageIntoTheFailState) {
  StartWith(Player(25));
  EXPECT_FALSE(Shown("bossFightBtn"));
  FailTheStage();
  EXPECT_EQ(gm().myInfo.stage, 24);
  EXPECT_EQ(gm().myInfo.bossFail, 1);
  EXPECT_EQ(Offer(), 4) << "the boss-retry offer";
  EXPECT_TRUE(Shown("bossFightBtn"));
  EXPECT_TRUE(LightPulses());
  EXPECT_FALSE(StripTextShown(4));
  EXPECT_TRUE(StripTextShown(3));
  EXPECT_EQ(gm().bossFightBtnText->text, "25");
  EXPECT_EQ(gm().fightBossBubbleText->text, "Fight the Boss!");
}

TEST_F(BossFightTest, WhileTheBossWaitsTheFourthStageIsReplayedWithoutGrowth) {
  MyInfo m = Player(24);
  m.bossFail = 1;
  StartWith(m);
  HoldStageLoop();
  ww::BigInteger enemyHp = gm().enemyHp, bossHp = gm().bossHp;
  gm().StageClear();
  EXPECT_EQ(gm().myInfo.stage, 24);
  EXPECT_EQ(gm().enemyHp, enemyHp);
  EXPECT_EQ(gm().bossHp, bossHp);
  EXPECT_EQ(Saved().stage, 24);
}

TEST_F(BossFightTest, TheFailStateSurvivesARestart) {
  for (int bossFail : {1, 0}) {
    SCOPED_TRACE(bossFail);
    MyInfo m = Player(24);
    m.bossFail = bossFail;
    StartWith(m);
    EXPECT_EQ(Shown("bossFightBtn"), bossFail == 1);
    EXPECT_EQ(LightPulses(), bossFail == 1);
    EXPECT_EQ(StripTextShown(4), bossFail == 0);
  }
}

// The fight-boss button brings the boss back at full strength; the advert's retry at 70 %.
TEST_F(BossFightTest, BothWaysBackPlayTheBossStage) {
  struct Case {
    const char* name;
    bool retry;
    int hpTenths;
  };
  for (const Case& c : {Case{"fight-boss button", false, 10}, Case{"advert retry", true, 7}}) {
    SCOPED_TRACE(c.name);
    MyInfo m = Player(24);
    m.bossFail = 1;
    m.bossHpstr = "1000";
    StartWith(m);
    Seconds(3);  // the fourth stage is being played again
    if (c.retry)
      gm().BossRetry();
    else
      Press("bossFightBtn");
    EXPECT_EQ(gm().myInfo.stage, 25);
    EXPECT_EQ(gm().myInfo.bossFail, 0);
    EXPECT_FALSE(Shown("bossFightBtn"));
    EXPECT_FALSE(Shown("bosslightImage"));
    EXPECT_TRUE(StripTextShown(4));
    Seconds(2.5f);
    EXPECT_EQ(ActiveNormals(), 0) << "the replayed stage's enemies are gone";
    ASSERT_TRUE(Boss()->gameObject->activeSelf());
    EXPECT_EQ(Boss()->maxHp, ww::BigInteger(100 * c.hpTenths));
    EXPECT_FALSE(gm().isHpBooster);
  }
}

// A failed stage beyond the first four comes with an offer: always the first time, four
// times in ten when the stage before failed too; a lost boss always waits a stage back.
TEST_F(BossFightTest, FailureOffersByStageAndByRepeat) {
  // Seeds whose first draw of a whole number 0 to 9 is below 4, and not.
  uint64_t lucky = 0, unlucky = 0;
  for (uint64_t s = 1; !lucky || !unlucky; ++s) (ww::Random(s).Range(0, 10) < 4 ? lucky : unlucky) = s;

  struct Case {
    const char* name;
    int stage;
    int isFailStage;
    uint64_t seed;  // the draw of a repeated failure; 0 for none
    int offer;      // -1 for none
    int stageAfter;
    int bossFail;
  };
  const Case cases[] = {
      {"early stage", 4, 0, 0, -1, 4, 0},
      {"early stage again", 4, 1, 0, -1, 4, 0},
      {"normal, first", 12, 0, 0, 3, 12, 0},
      {"normal, again, lucky", 12, 1, lucky, 3, 12, 0},
      {"normal, again, unlucky", 12, 1, unlucky, -1, 12, 0},
      {"boss, first", 15, 0, 0, 4, 14, 1},
      {"boss, again, lucky", 15, 1, lucky, 4, 14, 1},
      {"boss, again, unlucky", 15, 1, unlucky, -1, 14, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MyInfo m = Player(c.stage);
    m.isFailStage = c.isFailStage;
    StartWith(m);
    if (c.seed) {
      Seconds(2.8f);
      scene().random.Seed(c.seed);
      gm().StageFail();
      Seconds(0.5f);
    } else {
      FailTheStage();
    }
    EXPECT_EQ(Offer(), c.offer);
    EXPECT_EQ(gm().myInfo.stage, c.stageAfter);
    EXPECT_EQ(gm().myInfo.bossFail, c.bossFail);
    EXPECT_EQ(gm().myInfo.isFailStage, c.stage > 4 ? 1 : c.isFailStage);
  }
}

}  // namespace

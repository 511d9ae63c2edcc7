// What a cleared or failed stage leads to: the ladder, hit points, field slots, the
// chapter-reward gauge and its rewards, the next group of stages, the chapter move.
#include "StageClearRig.h"
#include "battle/ChapterPanel.h"
#include "battle/MapLayout.h"
#include "economy/BoxOpenPanel.h"
#include "platform/Log.h"
#include "platform/Storage.h"

namespace {

// Sets a stage up with the loop held, so that only the clear under test changes the gauge.
// CloseBox switches the panel's object off directly, which is enough to set off what follows a
// closed box: the next group or the chapter move.
class StageClearTest : public ResultTest {
 protected:
  void Quiet(const MyInfo& m) {
    StartWith(m);
    HoldStageLoop();
  }
  float Fill() { return gm().chapterRewardImage->fillAmount; }
  std::string Reward() { return gm().rewardBackImage->sprite; }
  bool BoxShown() { return gm().boxOpenPanel->gameObject->activeSelf(); }
  void CloseBox() { gm().boxOpenPanel->gameObject->SetActive(false); }
};

const std::string kDiamond = "sprites/icon_diamond.svg";
const std::string kBossBox = "sprites/reward_chest.svg";
const std::string kLastBossBox = "sprites/box_5.svg";

TEST_F(StageClearTest, GaugeMovesByTheStagesPlaceInItsGroup) {
  struct Case {
    int stage;
    float fill;       // when the clear's animation ends
    int textEntry;    // strip entry whose number the reward text shows
    float fillAfter;  // one second later
    std::string rewardAfter;
    int diamonds;  // paid by the gauge
    int boxId;     // opened by the gauge, -1 for none
  };
  // The group 11 to 15 has two rewards. The first three stages fill the gauge by thirds, and the
  // third pays 20 diamonds, empties it and switches to the boss box. The last two fill it by
  // halves, and the boss at 15 opens box 4 and returns the gauge to diamonds. textEntry counts
  // from 0, so 2 is the group's third stage and 4 its fifth.
  const Case cases[] = {
      {11, 0.33f, 2, 0.33f, kDiamond, 0, -1}, {12, 0.66f, 2, 0.66f, kDiamond, 0, -1}, {13, 1, 4, 0, kBossBox, 20, -1},
      {14, 0.5f, 4, 0.5f, kBossBox, 0, -1},   {15, 1, 2, 0, kDiamond, 0, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    Quiet(Player(c.stage));
    int diamonds = gm().myInfo.diamond;
    gm().StageClear();
    EXPECT_EQ(gm().rewardText->text, StripText(c.textEntry));
    // The gauge is read twice: just before the first second is over, when a full gauge still shows
    // 1, and again at 2.1 seconds, after a full one has paid out and started from 0.
    Seconds(0.98f);
    EXPECT_NEAR(Fill(), c.fill, 0.005f);
    Seconds(1.12f);
    EXPECT_NEAR(Fill(), c.fillAfter, 0.005f);
    EXPECT_EQ(Reward(), c.rewardAfter);
    EXPECT_EQ(gm().chapterRewardImage->sprite, c.rewardAfter);
    EXPECT_EQ(gm().myInfo.diamond - diamonds, c.diamonds);
    EXPECT_EQ(BoxShown(), c.boxId >= 0);
    if (c.boxId >= 0) {
      EXPECT_EQ(gm().boxOpenPanel->boxid, c.boxId);
      EXPECT_EQ(gm().myInfo.bossBoxCnt, 1);
      EXPECT_EQ(Saved().bossBoxCnt, 1) << "a granted box is saved at once";
    }
  }
}

TEST_F(StageClearTest, GaugeAtStartUpFollowsTheStage) {
  struct Case {
    int stage;
    float fill;
    std::string reward;
    int textEntry;
  };
  // At start-up the current stage is not cleared yet, so the gauge is one step behind the clear:
  // stage 13 shows 0.66, the two stages before it. Stage 10 is the fifth of its group and shows
  // half of the boss part. Stage 99 is in the group that ends with the chapter's last boss, so it
  // shows that boss's box.
  for (const Case& c : {Case{11, 0, kDiamond, 2}, Case{12, 0.33f, kDiamond, 2}, Case{13, 0.66f, kDiamond, 2},
                        Case{14, 0, kBossBox, 4}, Case{10, 0.5f, kBossBox, 4}, Case{99, 0, kLastBossBox, 4}}) {
    SCOPED_TRACE(c.stage);
    StartWith(Player(c.stage));
    EXPECT_FLOAT_EQ(Fill(), c.fill);
    EXPECT_EQ(Reward(), c.reward);
    EXPECT_EQ(gm().rewardText->text, StripText(c.textEntry));
  }
}

TEST_F(StageClearTest, LadderAndHitPointsAfterAClear) {
  struct Case {
    int stage;
    int bossFail;
    int stageAfter;
    bool grows;
  };
  // A lost boss has two effects. Hit points stop growing at any stage, but the ladder is held only
  // at the stage just before the boss: 14 stays 14, while 12 still climbs to 13.
  for (const Case& c : {Case{12, 0, 13, true}, Case{14, 0, 15, true}, Case{14, 1, 14, false}, Case{12, 1, 13, false}}) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << " bossFail " << c.bossFail);
    MyInfo m = Player(c.stage);
    m.bossFail = c.bossFail;
    m.enemyHpstr = "1000";
    m.bossHpstr = "5000";
    Quiet(m);
    gm().StageClear();
    EXPECT_EQ(gm().myInfo.stage, c.stageAfter);
    EXPECT_EQ(gm().myInfo.isFailStage, 0);
    const MyInfo saved = Saved();
    EXPECT_EQ(saved.stage, c.stageAfter);
    // The growth factors are the designer's; the rule is one step of them, truncated.
    const auto& f = gm().hpIncrease;
    // Multiplying comes before dividing. With factors of 112 and 100, 1000 becomes 112000 / 100 =
    // 1120; dividing the factors first would truncate to 1 and show no growth at all.
    EXPECT_EQ(saved.enemyHpstr, c.grows ? std::to_string(1000 * f[0] / f[1]) : "1000");
    EXPECT_EQ(saved.bossHpstr, c.grows ? std::to_string(5000 * f[2] / f[3]) : "5000");
    EXPECT_EQ(Heard("StageClear"), 1);
    int confetti = 0;
    if (ww::Pool* pool = scene().pools.GetPool("clearEffect"))
      for (ww::GameObject* o : pool->items) confetti += o->activeSelf();
    EXPECT_EQ(confetti, int(gm().clearEffectPos.size()));
    // Without this check an empty list of positions would match a count of 0, and the comparison
    // above would pass with no confetti at all.
    EXPECT_FALSE(gm().clearEffectPos.empty());
  }
}

TEST_F(StageClearTest, FieldSlotsOpenEarlyAndAfterBossesUpToFifty) {
  // Cases that leave out the last two members get no lost boss and three open slots. The early
  // stages 4 and 5 each open one, and after that only a boss does. Stage 45 is the last listed
  // that opens one, and 50 is already past the limit although it is a boss stage.
  struct Case {
    int stage;
    int opened;
    int bossFail = 0;
    int slots = 3;
  };
  // The replay of the stage before a lost boss climbs nothing, so it opens nothing.
  for (const Case& c : {Case{4, 1}, Case{5, 1}, Case{6, 0}, Case{9, 0}, Case{10, 1}, Case{45, 1}, Case{49, 0},
                        Case{50, 0}, Case{4, 0, 1, 5}}) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << " bossFail " << c.bossFail << " slots " << c.slots);
    MyInfo m = Player(c.stage);
    m.bossFail = c.bossFail;
    m.fieldSlotCnt = c.slots;
    Quiet(m);
    int before = gm().myInfo.fieldSlotCnt;
    // The saved count and the cells active in the scene are measured separately, since a clear has
    // to move both by the same amount.
    int open = 0;
    for (CatSlot* s : gm().fieldSlots) open += s->gameObject->activeSelf();
    gm().StageClear();
    EXPECT_EQ(gm().myInfo.fieldSlotCnt - before, c.opened);
    int openAfter = 0;
    for (CatSlot* s : gm().fieldSlots) openAfter += s->gameObject->activeSelf();
    EXPECT_EQ(openAfter - open, c.opened);
  }
}

TEST_F(StageClearTest, EachBossRaisesTheDrops) {
  Quiet(Player(10));
  gm().StageClear();
  // Stage 10 is the second boss, 10 / 5 = 2, and a boss drops five times that. Stage 15 gives 3
  // and 15 in the same way.
  EXPECT_EQ(gm().myInfo.dropTear, 2);
  EXPECT_EQ(gm().myInfo.bossDropTear, 10);
  Seconds(1.1f);
  CloseBox();
  // The ladder stands at 11 after the first clear; setting it by hand skips to the next boss. The
  // wait and CloseBox above finish the first boss's box, so it is not still open at the second
  // clear.
  gm().myInfo.stage = 15;
  gm().StageClear();
  EXPECT_EQ(gm().myInfo.dropTear, 3);
  EXPECT_EQ(gm().myInfo.bossDropTear, 15);
}

TEST_F(StageClearTest, ClosingTheBossBoxLaysOutTheNextGroup) {
  Quiet(Player(20));
  gm().StageClear();
  Seconds(1.1f);
  ASSERT_TRUE(BoxShown());
  CloseBox();
  // No frame passes between closing the box and this check, so the group has to be laid out within
  // the close itself.
  EXPECT_EQ(gm().myInfo.stageDescs, (std::array<int, 5>{1, 0, 0, 0, 1})) << "the fire boss's group";
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(gm().stageDescs[size_t(i)]->stage, 21 + i);
    EXPECT_EQ(gm().stageDescs[size_t(i)]->id, gm().myInfo.stageDescs[size_t(i)]);
  }
  EXPECT_EQ(gm().enemyType, 1) << "stage 21 is a fire stage";
  // The diamonds come at the group's third stage, 21 + 2 = 23.
  EXPECT_EQ(gm().rewardText->text, "23");
  EXPECT_EQ(Saved().stageDescs, gm().myInfo.stageDescs);
}

TEST_F(StageClearTest, NextGroupByItsFirstStage) {
  constexpr int R = -1;  // any element unlocked (0 included)
  struct Case {
    int stage;
    std::array<int, 5> descs;
  };
  // The last entry is the boss's element and is fixed for the groups listed. The entries marked R
  // are drawn at random, so only their range can be checked: from 0 up to, but not including, the
  // number of unlocked types.
  const Case cases[] = {
      {6, {0, 0, 0, 0, 0}},  {16, {0, 0, 0, 0, 0}}, {21, {1, 0, 0, 0, 1}},  {26, {R, 0, R, 0, 2}},
      {31, {R, 0, R, 0, 3}}, {36, {R, 0, R, 0, 4}}, {201, {R, 0, R, 0, 5}}, {301, {R, 0, R, 0, 6}},
  };
  Quiet(Player(11));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    gm().myInfo.stage = c.stage;
    gm().NextStageSet();
    for (int i = 0; i < 5; ++i) {
      int d = gm().myInfo.stageDescs[size_t(i)];
      if (c.descs[size_t(i)] == R) {
        EXPECT_GE(d, 0);
        EXPECT_LT(d, gm().myInfo.unlockedTypeCnt);
      } else {
        EXPECT_EQ(d, c.descs[size_t(i)]) << "entry " << i;
      }
    }
  }
  // Elsewhere each stage has an element only if one of three picks chose it.
  for (int run = 0; run < 20; ++run) {
    // Stage 46 has no fixed row, and the draw is repeated 20 times because it is random. Three
    // picks can land on the same stage or choose element 0, so fewer than three elements are
    // allowed, but never more.
    gm().myInfo.stage = 46;
    gm().NextStageSet();
    int withElement = 0;
    for (int d : gm().myInfo.stageDescs) {
      EXPECT_GE(d, 0);
      EXPECT_LT(d, gm().myInfo.unlockedTypeCnt);
      withElement += d != 0;
    }
    EXPECT_LE(withElement, 3);
  }
}

TEST_F(StageClearTest, TheLastStageHoldsTheBoxBack) {
  Quiet(Player(15));
  // Lowered after the start, so that clearing stage 15 arrives at the last stage. The boss box
  // would have opened within the 2.2 seconds waited here; the gauge is emptied all the same.
  gm().lastStage = 16;
  gm().StageClear();
  Seconds(2.2f);
  EXPECT_FALSE(BoxShown());
  EXPECT_EQ(gm().myInfo.bossBoxCnt, 0);
  EXPECT_FLOAT_EQ(Fill(), 0);
}

TEST_F(StageClearTest, TheChaptersLastBossMovesToTheNextChapter) {
  MyInfo m = Player(100);
  m.fieldSlotCnt = 12;
  Quiet(m);
  ASSERT_TRUE(gm().CheckLastStage());
  gm().StageClear();
  Seconds(1.1f);
  ASSERT_TRUE(BoxShown());
  EXPECT_EQ(gm().boxOpenPanel->boxid, 5);
  EXPECT_EQ(gm().myInfo.lastBossBoxCnt, 1);
  // Closing this box starts the move to the next chapter. The road scrolls for about a second,
  // rests for about another, and only then are the chapter number, the map and the save changed.
  CloseBox();
  ChapterPanel* chapters = gm().chapterPanel;
  ASSERT_TRUE(chapters->IsShown());
  EXPECT_TRUE(chapters->IsMoving());
  Frames(1);
  EXPECT_TRUE(gm().isStop);
  for (int d : gm().myInfo.stageDescs) EXPECT_LT(d, gm().myInfo.unlockedTypeCnt);
  // The number must not change while the road is still moving. The checks after each wait follow
  // it through the scroll and the rest, up to the change.
  EXPECT_EQ(gm().myInfo.chapter, 0);
  Seconds(1.05f);
  EXPECT_NEAR(chapters->content->transform.localPosition().x, ChapterPanel::ContentX(1), 0.5f);
  EXPECT_EQ(gm().myInfo.chapter, 0) << "the move settles for a second first";
  Seconds(1.05f);
  EXPECT_EQ(gm().myInfo.chapter, 1);
  EXPECT_EQ(gm().map->chapter, 1);
  EXPECT_EQ(Saved().chapter, 1);
  // The lock comes off the chapter just reached, while the one after it stays locked.
  EXPECT_FALSE(Find("ChapterPanel.chapter1")->FindChild("lock")->activeSelf());
  EXPECT_TRUE(Find("ChapterPanel.chapter2")->FindChild("lock")->activeSelf());
  EXPECT_TRUE(gm().isStop) << "the screen stays until the player closes it";
  Press("ChapterPanel.xBtn");
  EXPECT_FALSE(gm().isStop);
}

TEST_F(StageClearTest, AFailureFlashesSweepsThePathAndRestartsAFlashStillFading) {
  Quiet(Player(12));
  ww::Image* flash = gm().stageFailImage;
  const float full = gm().stageFailColor.a;
  gm().enemyType = 0;
  // Three normal enemies are put on the path by hand, as the held stage loop sends none. They are
  // in aliveEnemies and active, so the failure has to clear both the list and the objects.
  for (int i = 0; i < 3; ++i) {
    Enemy* e = gm().enemies[size_t(i)];
    e->maxHp = ww::BigInteger(10);
    gm().aliveEnemies.push_back(e);
    e->gameObject->SetActive(true);
  }
  gm().StageFail();
  EXPECT_TRUE(gm().isFail);
  EXPECT_EQ(ActiveNormals(), 0);
  EXPECT_TRUE(gm().aliveEnemies.empty());
  EXPECT_EQ(Heard("StageFail"), 1);
  EXPECT_TRUE(flash->gameObject->activeSelf());
  Seconds(0.5f);
  EXPECT_LT(flash->color.a, full * 0.7f);
  // Called while the first flash is still fading. The alpha must jump back to full; a second fade
  // that began at the current value would be too faint.
  gm().StageFail();
  EXPECT_TRUE(flash->gameObject->activeSelf());
  EXPECT_NEAR(flash->color.a, full, 0.01f) << "the second flash starts from full";
  Seconds(1.05f);
  EXPECT_FALSE(flash->gameObject->activeSelf());
  // The image is hidden with its colour already restored, so the next flash does not start out
  // transparent.
  EXPECT_FLOAT_EQ(flash->color.a, full);
  EXPECT_NEAR(gm().camera->gameObject->transform.localPosition().x, 0, 0.001f) << "the shake ends where it began";
}

TEST_F(StageClearTest, TheStoredBackgroundIsShownAndAnUnknownOneFallsBackToTheFirst) {
  struct Case {
    int stored;
    std::string sprite;
    bool logged;
  };
  Quiet(Player(12));
  // Stored values 0, 7 and -1 all show the first background, so the sprite alone cannot tell a
  // valid choice from a fallback. The single log line does, and it is expected only for the values
  // outside the range.
  for (const Case& c : {Case{2, "sprites/bg_2.svg", false}, Case{0, "sprites/bg_0.svg", false},
                        Case{7, "sprites/bg_0.svg", true}, Case{-1, "sprites/bg_0.svg", true}}) {
    SCOPED_TRACE(c.stored);
    ww::App::Get().settings->SetInt("BG", c.stored);
    ww::Log::ClearCaptured();
    gm().SetBG();
    EXPECT_EQ(gm().bg->GetComponent<ww::SpriteRenderer>()->sprite, c.sprite);
    EXPECT_EQ(ww::Log::Captured().size(), c.logged ? 1u : 0u);
  }
}

}  // namespace

// The make button: charges refilling on their timer, where a made cat lands and at which
// grade, what a full board does to the bottom bar, and raising cats to a new make grade.
#include "BoardRig.h"

namespace {

TEST_F(BoardTest, ChargeTimerAndCapFollowTheItemLevels) {
  struct Case {
    int timeLevel, countLevel;
    float period;
    // Period and cap follow separate levels. The periods fit 6 - 0.1 × timeLevel seconds (level 11
    // gives 4.9) and the caps fit 6 + countLevel (level 4 gives 10).
    int cap;
  };
  const Case cases[] = {{1, 1, 5.9f, 7}, {30, 4, 3.f, 10}, {11, 1, 4.9f, 7}};
  for (const Case& c : cases) {
    MyInfo m = Veteran({});
    m.cardDatas[25].level = c.timeLevel;
    m.cardDatas[26].level = c.countLevel;
    m.makeCurCnt = 0;
    StartWith(m);
    // Clears whatever the start-up put on the timer, so the period is measured from this point.
    gm().maketime = 0;
    gm().myInfo.makeCurCnt = 0;
    // The two waits straddle the period by 0.05 s on each side. For the 3 s case the image is
    // about 0.98 full at 2.95 s and nearly empty again at 3.05 s.
    Seconds(c.period - 0.05f);
    EXPECT_EQ(gm().myInfo.makeCurCnt, 0) << c.timeLevel;
    EXPECT_GT(gm().tearImage->fillAmount, 0.95f);
    Seconds(0.1f);
    EXPECT_EQ(gm().myInfo.makeCurCnt, 1) << c.timeLevel;
    EXPECT_LT(gm().tearImage->fillAmount, 0.1f);
    EXPECT_EQ(gm().myInfo.makeMaxCnt, c.cap);
    EXPECT_FLOAT_EQ(gm().myInfo.maketime, c.period);
    EXPECT_EQ(gm().makeCntText->text, "1/" + std::to_string(c.cap));
  }
}

TEST_F(BoardTest, FullChargesHoldTheTimerAndExtraChargesStay) {
  MyInfo m = Veteran({});
  m.makeCurCnt = 9;  // above the cap of 7, granted elsewhere
  StartWith(m);
  // Longer than one 5.9 s period, so a timer that ignored the cap would have added a tenth charge.
  Seconds(7);
  EXPECT_EQ(gm().myInfo.makeCurCnt, 9);
  EXPECT_EQ(gm().maketime, 0);
  // A charge spent from a full stock starts a fresh period.
  gm().myInfo.makeCurCnt = 7;
  gm().MakeBtnClick();
  EXPECT_EQ(gm().myInfo.makeCurCnt, 6);
  // The 5.8 s stop just short of a full 5.9 s period and the next 0.2 s cross it, so a timer that
  // had kept running while the stock was full would refill too early here.
  Seconds(5.8f);
  EXPECT_EQ(gm().myInfo.makeCurCnt, 6);
  Seconds(0.2f);
  EXPECT_EQ(gm().myInfo.makeCurCnt, 7);
}

TEST_F(BoardTest, AMadeCatTakesTheFirstFreeSlotAndTheLastOneBringsTheBin) {
  // Nine make slots are open (ids 0 to 8); slot 2 is always among the free ones.
  const std::vector<std::vector<int>> occupied = {{0, 1}, {0, 1, 3, 4, 5, 6, 7}, {0, 1, 3, 4, 5, 6, 7, 8}};
  // The three boards leave 7, 2 and 1 free slots; only the last is filled up by the press.
  for (const auto& ids : occupied) {
    std::vector<Seat> seats;
    // The seated cats are kind 8 and the only selected kind is 0, so a cat 0 in slot 2 can only be
    // the one just made.
    for (int id : ids) seats.push_back({id, 8, 5});
    MyInfo m = Veteran(seats);
    m.makeCurCnt = 5;
    m.selectCats = {0};
    StartWith(m);
    int free = 0;
    CatSlot* first = nullptr;
    // Walks the slots in the order of makeSlots and skips the closed ones, which are inactive and
    // would otherwise count as free.
    for (CatSlot* s : gm().makeSlots)
      if (s->gameObject->activeSelf() && !s->cat) {
        ++free;
        if (!first) first = s;
      }
    ASSERT_EQ(free, 9 - int(ids.size()));
    ASSERT_EQ(first, Slot(2));
    ClearSounds();
    gm().MakeBtnClick();
    ASSERT_NE(CatIn(2), nullptr) << free;
    EXPECT_EQ(CatIn(2)->id, 0);
    EXPECT_EQ(Heard("MakeCat"), 1);
    EXPECT_EQ(gm().myInfo.makeCurCnt, 4);
    EXPECT_EQ(Record(2)->isCat, 1);
    // The count is the one from before the cat landed, and it stops at two: 7 free gives 2, 2
    // gives 2, 1 gives 1. Only a 1 means that the press took the last slot and the bin replaces
    // the button.
    EXPECT_EQ(gm().emptyslotCnt, std::min(2, free));
    EXPECT_EQ(gm().recycle->activeSelf(), free == 1) << free;
    EXPECT_EQ(gm().makeBtn->activeSelf(), free != 1) << free;
  }
}

TEST_F(BoardTest, APressThatCannotMakeSpendsNothing) {
  struct Case {
    const char* what;
    int charges;
    bool stop, tutorialMake, full;
  };
  const Case cases[] = {
      {"no charge", 0, false, false, false},
      {"stopped", 3, true, false, false},
      {"tutorial holds the button", 3, false, true, false},
      {"board full", 3, false, false, true},
  };
  for (const Case& c : cases) {
    std::vector<Seat> seats;
    // Kinds alternate between 0 and 4 and grades run from 1 to 9, so no two cats are equal and no
    // merge can free a slot.
    if (c.full)
      for (int id = 0; id < 9; ++id) seats.push_back({id, id % 2 ? 4 : 0, 1 + id});
    MyInfo m = Veteran(seats);
    m.makeCurCnt = c.charges;
    StartWith(m);
    gm().isStop = c.stop;
    gm().isTutorialMake = c.tutorialMake;
    auto before = Board();
    gm().MakeBtnClick();
    EXPECT_EQ(Board(), before) << c.what;
    EXPECT_EQ(gm().myInfo.makeCurCnt, c.charges) << c.what;
    // A full board turns the press into the bin, and says why the first time.
    EXPECT_EQ(gm().recycle->activeSelf(), c.full) << c.what;
    EXPECT_EQ(gm().myInfo.firstTutorial[0], c.full ? 1 : 0) << c.what;
  }
}

TEST_F(BoardTest, TheMadeGradeIsOneHigherOnlyFromStageFiveByChance) {
  struct Case {
    int stage, percent;
    // Inclusive bounds on how many of 100 made cats come out at grade 4 instead of 3. At 49 about
    // 50 are expected, and 15 either way leaves room for chance.
    int higherOf100Min, higherOf100Max;
  };
  const Case cases[] = {
      {4, 99, 0, 0},      // before stage 5 never
      {5, 99, 100, 100},  // from stage 5, r <= 99 always
      {10, -1, 0, 0},
      {10, 49, 35, 65},  // about half
  };
  for (const Case& c : cases) {
    MyInfo m = Veteran({}, c.stage);
    m.makeGrade = 3;
    StartWith(m, 42);
    gm().myInfo.makePercent = c.percent;
    int higher = 0;
    for (int i = 0; i < 100; ++i) {
      // Each round spends exactly one charge, so it is put back by hand instead of waiting for the
      // timer.
      gm().myInfo.makeCurCnt = 1;
      gm().MakeBtnClick();
      Cat* cat = CatIn(0);
      ASSERT_NE(cat, nullptr);
      EXPECT_TRUE(cat->grade == 3 || cat->grade == 4) << cat->grade;
      higher += cat->grade == 4;
      EXPECT_EQ(cat->damage, GradeDamage(cat->standardDamage, cat->grade));
      // Emptying slot 0 makes it the first free slot again, so each round finds its new cat there.
      gm().RemoveSlotData(Slot(0));
      // A cat is still busy right after it is made; the flag is cleared so that it does not go
      // back to the pool marked as merging.
      cat->isUnion = false;
      scene().pools.Despawn(cat->gameObject);
      Frames(1);
    }
    EXPECT_GE(higher, c.higherOf100Min) << c.stage << " " << c.percent;
    EXPECT_LE(higher, c.higherOf100Max) << c.stage << " " << c.percent;
  }
}

TEST_F(BoardTest, TheThirdTutorialStageAlwaysMakesThePoisonCat) {
  MyInfo m = Veteran({});
  m.makeCurCnt = 7;
  // Kind 4 is left out of the selection on purpose: a poison cat can then only come from the
  // tutorial rule.
  m.selectCats = {0, 8, 12};
  StartWith(m);
  gm().myInfo.stage = 3;
  gm().myInfo.tutorial = 2;
  gm().myInfo.rebirthCnt = 0;
  for (int i = 0; i < 5; ++i) {
    // While this flag is set a press makes nothing, so it is lowered before every press.
    gm().isTutorialMake = false;
    gm().MakeBtnClick();
  }
  for (int id = 0; id < 5; ++id) {
    ASSERT_NE(CatIn(id), nullptr);
    EXPECT_EQ(CatIn(id)->id, 4);
  }
}

TEST_F(BoardTest, AMadeCatPopsInBusyAndCannotBeLiftedUntilItRests) {
  MyInfo m = Veteran({});
  m.makeCurCnt = 3;
  StartWith(m);
  gm().MakeBtnClick();
  Cat* cat = CatIn(0);
  ASSERT_NE(cat, nullptr);
  EXPECT_TRUE(cat->isUnion);
  // No frame has run since the press, so the cat still has its starting scale.
  EXPECT_EQ(cat->gameObject->transform.localScale(), gm().makeVector);
  scene().input.PressFinger(PointOf(0));
  Frames(1);
  EXPECT_EQ(gm().selectCat1, nullptr);
  scene().input.ReleaseFinger(PointOf(0));
  Seconds(0.3f);
  EXPECT_FALSE(cat->isUnion);
  EXPECT_EQ(cat->gameObject->transform.localScale(), (ww::Vec3{1, 1, 1}));
  // The same cat that ignored the finger while busy can now be moved to slot 3.
  Drag(0, 3);
  EXPECT_EQ(CatIn(3), cat);
}

TEST_F(BoardTest, ARaisedMakeGradeLiftsLowerCatsAndRecomputesTheRest) {
  MyInfo m = Veteran({{0, 0, 1}, {15, 4, 1}, {16, 8, 5}});
  m.cardDatas[0].damage = 20;
  m.cardDatas[4].damage = 30;
  m.cardDatas[8].damage = 24;
  StartWith(m);
  CatIn(16)->damage = ww::BigInteger(7);  // drifted; the raise puts the formula back
  gm().myInfo.makeGrade = 3;
  gm().MakeGradeUp();
  Seconds(1);
  // Both grade 1 cats rise straight to 3, in the grid and on the field alike, while the grade 5
  // cat is not pulled down.
  EXPECT_EQ(Board(), (std::vector<Seat>{{0, 0, 3}, {15, 4, 3}, {16, 8, 5}}));
  EXPECT_EQ(CatIn(0)->damage, GradeDamage(20, 3));
  EXPECT_EQ(CatIn(15)->damage, GradeDamage(30, 3));
  EXPECT_EQ(CatIn(16)->damage, GradeDamage(24, 5));
  EXPECT_EQ(SavedBoard(), Board());
  EXPECT_EQ(CatIn(15)->gameObject->transform.localScale(), (ww::Vec3{1, 1, 1}));
}

}  // namespace

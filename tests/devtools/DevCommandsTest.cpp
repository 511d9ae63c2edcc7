// The developer's commands, each pressed through its button as a developer (or the
// driver) would, against the rows of their table.
#include <algorithm>

#include "battle/StageClearRig.h"
#include "economy/BoxOpenPanel.h"
#include "economy/ReconnectionPanel.h"
#include "platform/Controls.h"

namespace {

class DevCommands : public ResultTest {
 protected:
  // The flag has to be set before a game starts, because the buttons are present or absent from
  // the start.
  void SetUp() override { devTools = true; }
  void Start(const MyInfo& m) {
    StartWith(m);
    Frames(2);
  }
  // Counts slots whose object is active, since the list also holds slots that are still closed.
  int OpenSlots(const std::vector<CatSlot*>& slots) {
    return int(std::count_if(slots.begin(), slots.end(), [](CatSlot* s) { return s->gameObject->activeSelf(); }));
  }
};

TEST_F(DevCommands, TheButtonsExistOnlyWithDev) {
  devTools = false;
  StartWith(Player(10));
  EXPECT_EQ(Find("stageMove"), nullptr);
  EXPECT_EQ(Find("inputField"), nullptr);
  // Drops the game started without the buttons, so that the second start builds one with the flag
  // on.
  runner.reset();
  devTools = true;
  StartWith(Player(10));
  for (const char* name :
       {"stageMove", "stage999", "StageClearBtnClick", "openAllCat", "allCatLevelup", "makePlusone", "makeMinusone",
        "madeBtnClick", "fieldBtnClick", "BoosterTest", "itemTest", "boxSkipBtn", "DiaBtnClick", "EnergyBtnClick",
        "X3BtnClick", "ChecktimeTest", "StarBtnClick", "inputField"})
    EXPECT_TRUE(Shown(name)) << name;
}

TEST_F(DevCommands, StageMoveSetsTheStageAndItsChapter) {
  struct Case {
    const char* text;
    int stage, chapter;
  };
  // The chapter is the stage divided by 100 and capped at 10: 250 gives 2 and 1800 gives 10. At
  // 20000 the stage still moves but the chapter keeps its 4. Empty or negative text leaves both as
  // they were.
  const Case cases[] = {{"250", 250, 2},      {"99", 99, 0},       {"100", 100, 1}, {"1800", 1800, 10},
                        {"19999", 19999, 10}, {"20000", 20000, 4}, {"", 700, 4},    {"-3", 700, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    MyInfo m = Player(700);
    m.chapter = 4;
    Start(m);
    gm().inputField->SetText(c.text);
    Press("stageMove");
    EXPECT_EQ(gm().myInfo.stage, c.stage);
    EXPECT_EQ(gm().myInfo.chapter, c.chapter);
    // Stage 700 marks refused input, for which neither the field nor the strip is checked.
    if (c.stage != 700) {
      EXPECT_EQ(gm().inputField->text(), "") << "the field is emptied";
      // The strip shows stages in groups of five, so stage 250 sits at (250 - 1) % 5 = 4, the last
      // place.
      EXPECT_EQ(gm().stageDescs[size_t((c.stage - 1) % 5)]->stage, c.stage) << "the strip shows the new group";
    }
  }
}

// The presses share one running game, so later numbers build on earlier ones and the order
// matters.
TEST_F(DevCommands, EachCommandDoesItsRow) {
  MyInfo m = Player(12);
  m.makeGrade = 1;
  m.tear = 500;
  m.diamond = 40;
  m.goldBoxCnt = 2;
  m.bossBoxCnt = 1;
  m.legendBoxCnt = 3;
  m.cardDatas[5].level = 2;
  m.cardDatas[5].maxCnt = 4;
  Start(m);
  HoldStageLoop();
  // A reference to the live record, while m keeps the starting values for comparison.
  MyInfo& r = gm().myInfo;

  Press("stage999");
  EXPECT_EQ(r.stage, 1000);
  EXPECT_EQ(r.chapter, 10);
  // Puts the starting stage and chapter back, so the jump to 1000 does not carry into the later
  // commands.
  r.stage = 12;
  r.chapter = 0;

  // The grade goes from 1 to 0 here, and the two presses that follow bring it to 2.
  Press("makeMinusone");
  EXPECT_EQ(r.makeGrade, 0) << "no lower bound";
  Press("makePlusone");
  Press("makePlusone");
  EXPECT_EQ(r.makeGrade, 2);
  EXPECT_EQ(gm().makeGradeText->text, "2");

  Press("DiaBtnClick");
  // The diamonds must be there at once, 40 + 100000, while tear is given three seconds to rise
  // from 500 to 1500.
  EXPECT_EQ(r.diamond, 100040);
  Press("EnergyBtnClick");
  Seconds(3);
  EXPECT_EQ(r.tear, 1500);

  // Cards 0 to 23 are cats and later ones are items, so 23 and 25 test both sides of that border.
  int copies0 = r.cardDatas[0].curCnt, copies23 = r.cardDatas[23].curCnt, items = r.cardDatas[25].curCnt;
  Press("openAllCat");
  EXPECT_EQ(r.cardDatas[0].curCnt, copies0 + 100);
  EXPECT_EQ(r.cardDatas[23].curCnt, copies23 + 100);
  EXPECT_EQ(r.cardDatas[25].curCnt, items) << "item cards are not cats";
  EXPECT_EQ(r.unlockedTypeCnt, 6);

  // Card 5 is rare: two more copies needed for each of its levels up to 15.
  Press("allCatLevelup");
  const CardData& c5 = r.cardDatas[5];
  // Level 2 plus 100 is 102. The needed copies grow for the 13 levels from 2 to 15 and then stop,
  // giving 4 + 26 = 30. Damage at level 1 is the standard value, so level 102 adds 101 steps.
  EXPECT_EQ(c5.level, 102);
  EXPECT_EQ(c5.maxCnt, 4 + 2 * 13);
  EXPECT_EQ(c5.damage, c5.standardDamage + c5.upDamage * 101);
  EXPECT_EQ(r.cardDatas[24].level, m.cardDatas[24].level) << "item cards keep their level";

  // Counted before the presses, because the expected change is one open slot on each side.
  int make = OpenSlots(gm().makeSlots), field = OpenSlots(gm().fieldSlots);
  Press("madeBtnClick");
  Press("fieldBtnClick");
  EXPECT_EQ(OpenSlots(gm().makeSlots), make + 1);
  EXPECT_EQ(OpenSlots(gm().fieldSlots), field + 1);
  EXPECT_EQ(r.makeSlotCnt, m.makeSlotCnt) << "the record's counts stay";
  EXPECT_EQ(r.fieldSlotCnt, m.fieldSlotCnt);

  Press("BoosterTest");
  EXPECT_EQ(r.boostTimes, (std::array<int, 3>{18000, 18000, 18000}));

  ASSERT_TRUE(gm().boxOpenPanel->IsShown()) << "the pending boxes opened at start";
  Press("boxSkipBtn");
  EXPECT_EQ(r.goldBoxCnt + r.diaBoxCnt + r.legendBoxCnt + r.bossBoxCnt + r.lastBossBoxCnt, 0);
  EXPECT_FALSE(gm().boxOpenPanel->IsShown());
  // A few more frames show that the panel does not open again once the box counts are zero.
  Frames(3);
  EXPECT_FALSE(gm().boxOpenPanel->IsShown());

  // A prize may be cards or diamonds, so the gains of both are added and the sum must be positive.
  int cardsBefore = 0;
  for (const CardData& c : r.cardDatas) cardsBefore += c.curCnt;
  int diaBefore = r.diamond;
  Press("itemTest");
  EXPECT_EQ(r.openItem.id, 3);
  EXPECT_EQ(r.openItem.maxcnt, 8);
  EXPECT_GE(r.openItem.curcnt, 8) << "finished at once";
  int cardsAfter = 0;
  for (const CardData& c : r.cardDatas) cardsAfter += c.curCnt;
  EXPECT_GT(cardsAfter - cardsBefore + (r.diamond - diaBefore), 0) << "its prizes were handed over";

  Press("ChecktimeTest");
  Frames(1);
  ASSERT_TRUE(gm().reconnectionPanel->IsShown());
  EXPECT_EQ(gm().reconnectionPanel->id, 1);
  // A range is checked rather than one number.
  EXPECT_GE(gm().reconnectionPanel->cnt, 1);
  EXPECT_LE(gm().reconnectionPanel->cnt, 10);

  // This command must not touch the record, so a full copy is compared through its JSON form.
  MyInfo before = r;
  Press("StarBtnClick");
  EXPECT_EQ(MyInfoToJson(r), MyInfoToJson(before));
}

TEST_F(DevCommands, TwoSpeedTogglesRestoreTheClock) {
  Start(Player(12));
  auto& time = scene().time;
  Press("X3BtnClick");
  EXPECT_FLOAT_EQ(time.timeScale, 3);
  // The fixed step is multiplied along with the speed, 0.02 * 3, and the second press must undo
  // both.
  EXPECT_FLOAT_EQ(time.fixedDeltaTime, 0.06f);
  Press("X3BtnClick");
  EXPECT_FLOAT_EQ(time.timeScale, 1);
  EXPECT_FLOAT_EQ(time.fixedDeltaTime, 0.02f);
}

TEST_F(DevCommands, TheStageClearEndsTheStageOnce) {
  MyInfo m = Player(12);
  m.legendBoxCnt = 0;
  Start(m);
  for (int i = 0; i < 600 && gm().aliveEnemies.empty(); ++i) Frames(1);  // the wave is walking
  ASSERT_FALSE(gm().aliveEnemies.empty());
  // Added after the start because pending boxes open their panel when a game starts. The clear
  // must then bring the count to zero.
  gm().myInfo.legendBoxCnt = 2;
  Press("StageClearBtnClick");
  EXPECT_EQ(gm().myInfo.legendBoxCnt, 0);
  EXPECT_EQ(gm().myInfo.stage, 13);
  for (Enemy* e : gm().enemies) EXPECT_FALSE(e->gameObject->activeSelf());
  Seconds(2);
  EXPECT_EQ(gm().myInfo.stage, 13) << "not cleared a second time by the stage's own end";
  for (int i = 0; i < 600 && gm().aliveEnemies.empty(); ++i) Frames(1);
  EXPECT_FALSE(gm().aliveEnemies.empty()) << "stage 13 starts";
  EXPECT_EQ(gm().myInfo.stage, 13);
}

}  // namespace

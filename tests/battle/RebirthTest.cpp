// The rebirth: the panel at the last stage and its legend boxes, the reset of the ladder,
// the harder stages after it, and a game closed in the middle of it.
#include <algorithm>

#include "StageClearRig.h"
#include "battle/RebirthPanel.h"
#include "core/GameConfig.h"
#include "economy/BoxOpenPanel.h"

namespace {

// Drives the rebirth through the real panels. PanelShown allows for a panel that does not exist
// and reports it as not shown, while BoxShown relies on the box panel being there.
class RebirthTest : public ResultTest {
 protected:
  static int LastStage() { return GameConfig::Load().lastStage; }
  RebirthPanel* Panel() { return gm().rebirthPanel; }
  bool PanelShown() { return Panel() && Panel()->IsShown(); }
  bool BoxShown() { return gm().boxOpenPanel->IsShown(); }

  // Opens the legend box on the box panel through its buttons and closes the panel.
  void OpenShownBox() {
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller's own
    // checks still run afterwards.
    ASSERT_TRUE(BoxShown());
    Press("BoxOpenPanel.boxBtn");
    // Steps through the box's contents by pressing the next button when it is active and accepts
    // presses, until the end button appears. The guard gives up after 60 game seconds, so a stuck
    // panel fails the assertion below instead of hanging the test.
    for (int guard = 0; guard < 60 && !Shown("BoxOpenPanel.endBtn"); ++guard) {
      Seconds(1);
      ww::GameObject* next = Find("BoxOpenPanel.nextBtn");
      auto* b = next ? next->GetComponent<ww::Button>() : nullptr;
      if (b && next->activeInHierarchy() && b->interactable) b->Press();
    }
    ASSERT_TRUE(Shown("BoxOpenPanel.endBtn"));
    Press("BoxOpenPanel.endBtn");
    Frames(3);
  }
};

TEST_F(RebirthTest, LastClearShowsThePanelWithFourLegendBoxesAndNoBossBox) {
  // With a remainder of 1 the stage before the last is a multiple of 5, which is a boss stage. The
  // clear below therefore would normally earn a boss box, and the test can show that it does not.
  ASSERT_EQ(LastStage() % 5, 1) << "the last stage follows a boss";
  StartWith(Player(LastStage() - 1));
  HoldStageLoop();
  gm().StageClear();
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(gm().myInfo.legendBoxCnt, 4);
  EXPECT_EQ(gm().myInfo.isRebirth, 1);
  // Long enough for the gauge to finish, which is when a boss box would otherwise open.
  Seconds(2.5f);
  EXPECT_FALSE(BoxShown()) << "the boss box gives way to the legend boxes";
  EXPECT_EQ(gm().myInfo.bossBoxCnt, 0);
  EXPECT_EQ(Saved().isRebirth, 1) << "a game closed now resumes the rebirth";
  EXPECT_EQ(Saved().legendBoxCnt, 4);

  // The back key and the backdrop leave it: the rebirth must be answered.
  scene().input.PressBack();
  Frames(30);
  EXPECT_TRUE(PanelShown());
  EXPECT_TRUE(gm().isStop);
}

TEST_F(RebirthTest, LegendBoxesAlreadyWaitingAreTheReward) {
  struct Case {
    int waiting, after;
  };
  // Four boxes are granted only when none is waiting. Two waiting stay two and five stay five, so
  // nothing is added to or taken from a player's existing boxes.
  for (Case c : {Case{0, 4}, Case{2, 2}, Case{5, 5}}) {
    SCOPED_TRACE(c.waiting);
    MyInfo m = Player(LastStage() - 1);
    m.legendBoxCnt = c.waiting;
    StartWith(m);
    HoldStageLoop();
    gm().StageClear();
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(gm().myInfo.legendBoxCnt, c.after);
  }
}

TEST_F(RebirthTest, AnOldLadderPastTheLastStageRebirthsAtItsNextClear) {
  // The stage is already beyond the last one, so the clear can never land exactly on it. The
  // rebirth has to be offered for every stage from the last one upwards, not for an equal number
  // only.
  StartWith(Player(LastStage() + 40));
  HoldStageLoop();
  gm().StageClear();
  EXPECT_TRUE(PanelShown());
}

TEST_F(RebirthTest, ResetKeepsCatCardsAndStarsAndUndoesTheUpgrades) {
  MyInfo m = Player(LastStage(), {{0, 3, 4}, {4, 8, 2}, {9, 0, 6}, {10, 4, 5}});
  m.chapter = 10;
  m.tear = 12345;
  m.diamond = 70;
  m.makeCurCnt = 11;
  m.makeGrade = 6;
  m.makeSlotCnt = 14;
  m.fieldSlotCnt = 12;
  m.enemyHpstr = "98765432109876543210";
  m.bossHpstr = "987654321098765432109";
  m.cardDatas[3].level = 9;
  m.cardDatas[3].curCnt = 17;
  m.cardDatas[24].level = 5;
  m.cardDatas[24].curCnt = 40;
  m.cardDatas[27].level = 7;
  m.cardDatas[27].curCnt = 0;
  m.cardDatas[27].maxCnt = 8;
  m.cardDatas[29].level = 20;
  m.selectCats = {3, 4, 8, 12};
  m.stageDescs = {2, 0, 3, 0, 4};
  m.isRebirth = 1;
  // With isRebirth set and no box left, the start itself would run the reset, and the state
  // prepared here would be gone before the checks.
  m.legendBoxCnt = 1;  // the panel waits over the board until the test does the reset
  StartWith(m);
  ASSERT_EQ(gm().GetCats().size(), 4u);
  gm().itemList = {"25", "28"};  // the others had reached their top level

  // Puts the two fields in the state they have once the last box is opened, then calls the reset
  // directly, without going through the panels.
  gm().myInfo.isRebirth = 0;
  gm().myInfo.legendBoxCnt = 0;
  gm().Rebirth();
  Frames(2);

  const MyInfo& r = gm().myInfo;
  EXPECT_EQ(r.rebirthCnt, 1);
  EXPECT_EQ(r.chapter, 0);
  EXPECT_EQ(r.stage, 1);
  EXPECT_EQ(r.makeCurCnt, 1);
  EXPECT_EQ(r.makeGrade, 1);
  // The reset pays 2000 diamonds on top of the 70 the player had, while tear is left alone.
  EXPECT_EQ(r.diamond, 2070);
  EXPECT_EQ(r.tear, 12345);
  EXPECT_EQ(r.enemyHpstr, "20");
  EXPECT_EQ(r.bossHpstr, "200");
  // Hit points exist twice, as text in the saved record and as big numbers that the spawns are
  // worked out from. Both must return to the starting values, or the board and the save would
  // disagree.
  EXPECT_EQ(gm().enemyHp.ToString(), "20");
  EXPECT_EQ(gm().bossHp.ToString(), "200");
  EXPECT_EQ(r.fieldSlotCnt, 1);
  EXPECT_EQ(r.makeSlotCnt, 9);
  ASSERT_EQ(r.slotDatas.size(), 27u);
  for (int i = 0; i < 27; ++i) {
    const SlotData& s = r.slotDatas[size_t(i)];
    EXPECT_EQ(s.slotID, i);
    // One sum covers the three fields: an emptied slot has no cat, card 0 and grade 0, while its
    // slotID stays equal to its index.
    EXPECT_EQ(s.isCat + s.catID + s.catGrade, 0) << "slot " << i;
  }
  EXPECT_TRUE(gm().GetCats().empty());
  EXPECT_TRUE(gm().makeCats.empty()) << "the cats went back to the pool";

  // Item cards from their first level; cat cards as they were.
  EXPECT_EQ(r.cardDatas[27].level, 1);
  EXPECT_EQ(r.cardDatas[27].curCnt, 1);
  EXPECT_EQ(r.cardDatas[27].maxCnt, 2);
  EXPECT_EQ(r.cardDatas[24].level, 1);
  EXPECT_EQ(r.cardDatas[24].curCnt, 1);
  EXPECT_EQ(r.cardDatas[24].maxCnt, 3);
  EXPECT_EQ(r.cardDatas[29].level, 1);
  EXPECT_EQ(r.cardDatas[3].level, 9);
  EXPECT_EQ(r.cardDatas[3].curCnt, 17);
  EXPECT_EQ(r.selectCats, (std::vector<int>{3, 4, 8, 12}));
  EXPECT_EQ(r.stageDescs, (std::array<int, 5>{2, 0, 3, 0, 4})) << "the last group's elements stay";
  // The list held only two of the five item cards before the reset. A count of exactly 1 catches a
  // card that was not put back as well as one that was added a second time.
  for (const char* id : {"25", "26", "27", "28", "29"})
    EXPECT_EQ(std::count(gm().itemList.begin(), gm().itemList.end(), id), 1) << id;

  // The board of chapter 0: nine make slots and one field slot open.
  int openMake = 0, openField = 0;
  // activeSelf is a bool and adds 1 for an open slot. The scene's cells are counted separately
  // from the saved numbers, since both have to follow the reset.
  for (CatSlot* s : gm().makeSlots) openMake += s->gameObject->activeSelf();
  for (CatSlot* s : gm().fieldSlots) openField += s->gameObject->activeSelf();
  EXPECT_EQ(openMake, 9);
  EXPECT_EQ(openField, 1);
  EXPECT_EQ(gm().stageDescs[0]->stage, 1);
  EXPECT_EQ(gm().chapterRewardImage->fillAmount, 0);

  MyInfo saved = Saved();
  EXPECT_EQ(saved.rebirthCnt, 1);
  EXPECT_EQ(saved.stage, 1);
  EXPECT_EQ(saved.cardDatas[27].level, 1);
  EXPECT_EQ(saved.slotDatas[0].isCat, 0);
}

TEST_F(RebirthTest, StagesAfterARebirthAreHarderByTheRebirthCount) {
  struct Case {
    int rebirthsBefore;
    const char* normal;
    const char* boss;
  };
  // The reset raises the count before the hit points are worked out. From the base of 20 and 200,
  // a normal enemy gets 4 times and a boss 5 times the base for each rebirth: 20 * 4 * 1 = 80 and
  // 200 * 5 * 1 = 1000, then 160 and 2000 at a count of 2.
  for (Case c : {Case{0, "80", "1000"}, Case{1, "160", "2000"}}) {
    SCOPED_TRACE(c.rebirthsBefore);
    MyInfo m = Player(LastStage());
    m.rebirthCnt = c.rebirthsBefore;
    m.isRebirth = 1;
    m.legendBoxCnt = 0;  // every box opened before the game closed: the reset runs at start
    StartWith(m);
    EXPECT_EQ(gm().myInfo.rebirthCnt, c.rebirthsBefore + 1);
    EXPECT_EQ(gm().myInfo.isRebirth, 0);
    EXPECT_EQ(gm().myInfo.stage, 1);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(gm().BossSpawnHp().ToString(), c.boss);
    // The stage loop plays stage 1 with the new hit points.
    Seconds(3.2f);
    Enemy* first = gm().enemies[0];
    ASSERT_TRUE(first->gameObject->activeSelf());
    EXPECT_EQ(first->maxHp.ToString(), c.normal);
    EXPECT_EQ(gm().bigText->text.find(std::to_string(1)) != std::string::npos, true);
  }
}

TEST_F(RebirthTest, GameClosedDuringTheLegendBoxesShowsThePanelAgain) {
  MyInfo m = Player(LastStage());
  m.isRebirth = 1;
  m.legendBoxCnt = 3;
  StartWith(m);
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(gm().myInfo.legendBoxCnt, 3) << "no new boxes";
  EXPECT_EQ(gm().myInfo.stage, LastStage());
  // A running stage loop would have put an enemy on the path well within 5 seconds, as the first
  // stage after a rebirth does in little more than 3.
  Seconds(5);
  EXPECT_TRUE(gm().isStop);
  for (Enemy* e : gm().enemies) EXPECT_FALSE(e->gameObject->activeSelf()) << "no stage starts";
}

TEST_F(RebirthTest, TheLastLegendBoxOpenedStartsTheLadderAgain) {
  MyInfo m = Player(LastStage());
  m.isRebirth = 1;
  m.legendBoxCnt = 2;
  StartWith(m);
  ASSERT_TRUE(PanelShown());
  Press("RebirthPanel.okBtn");
  Seconds(1);
  EXPECT_FALSE(PanelShown());
  // Box id 3 is the legend box. The ok button hands over to the box panel, and from there each
  // closed box either brings up the next one or, when none is left, runs the reset.
  EXPECT_EQ(gm().boxOpenPanel->boxid, 3);
  OpenShownBox();
  EXPECT_EQ(gm().myInfo.legendBoxCnt, 1);
  // The reset depends on the count reaching 0. Here it has gone from 2 to 1, so the ladder and the
  // rebirth count must be untouched and the enemies stay off the path.
  EXPECT_EQ(gm().myInfo.rebirthCnt, 0) << "no reset while a box waits";
  Frames(2);
  EXPECT_TRUE(BoxShown()) << "the next legend box follows";
  for (Enemy* e : gm().enemies) EXPECT_FALSE(e->gameObject->activeSelf());
  OpenShownBox();
  EXPECT_EQ(gm().myInfo.legendBoxCnt, 0);
  EXPECT_EQ(gm().myInfo.isRebirth, 0);
  EXPECT_EQ(gm().myInfo.rebirthCnt, 1);
  EXPECT_EQ(gm().myInfo.stage, 1);
  EXPECT_FALSE(BoxShown());
  Seconds(3.5f);
  ASSERT_TRUE(gm().enemies[0]->gameObject->activeSelf()) << "stage 1 starts";
  // 20 * 4 * 1 = 80, the hit points of a normal enemy after one rebirth.
  EXPECT_EQ(gm().enemies[0]->maxHp.ToString(), "80");
}

}  // namespace

// What a boss's box leads to once it closes (the next group of stages, at a chapter's last
// boss the move to the next chapter), also when the game restarts in between; and the road
// changing under the enemies walking it.
#include <array>

#include "BattleRig.h"
#include "battle/ChapterPanel.h"
#include "economy/BoxOpenPanel.h"

namespace {

class ChapterMoveTest : public BattleTest {
 protected:
  // Chapter 0's last boss beaten and its box closed: the chapter screen is on the move.
  void StartTheMove() {
    MyInfo m = Player(100);
    m.fieldSlotCnt = 12;
    StartWith(m);
    HoldStageLoop();
    gm().StageClear();
    Seconds(1.1f);
    ASSERT_TRUE(gm().boxOpenPanel->IsShown());
    gm().boxOpenPanel->gameObject->SetActive(false);
    ASSERT_TRUE(gm().chapterPanel->IsMoving());
  }
  // An enemy that has walked to the middle of the road's `leg`-th stretch.
  Enemy* WalkerOn(int index, size_t leg) {
    const std::vector<ww::Vec3> road = gm().moveList;
    Enemy* e = Spawn(index, 0, 1000000000);
    e->gameObject->SetPosition(ww::Vec3::Lerp(road.at(leg), road.at(leg + 1), 0.5f));
    e->curPos = int(leg + 1);
    return e;
  }
};

TEST_F(ChapterMoveTest, NoEnemyWalksBetweenTwoRoads) {
  for (bool closeMidMove : {false, true}) {
    SCOPED_TRACE(closeMidMove ? "the screen closed during the move" : "the screen left open");
    StartTheMove();
    const std::vector<ww::Vec3> oldRoad = gm().moveList;
    std::vector<Enemy*> walkers = {Spawn(0, 0, 1000000000), WalkerOn(1, 1), WalkerOn(2, oldRoad.size() - 3)};
    float worst = 0;
    for (int frame = 0; frame < 180; ++frame) {
      if (closeMidMove && frame == 30) Press("ChapterPanel.xBtn");
      Frames(1);
      for (Enemy* e : walkers)
        if (e->gameObject->activeSelf())
          worst = std::max(worst, DistanceToPath(e->gameObject->position(), gm().moveList));
    }
    EXPECT_NE(gm().moveList, oldRoad);
    EXPECT_EQ(gm().myInfo.chapter, 1);
    EXPECT_LT(worst, 0.05f) << "an enemy left the road it walks";
    // Each goes on from its share of the road: the one near the house is still near it.
    for (Enemy* e : walkers) EXPECT_TRUE(e->gameObject->activeSelf());
    EXPECT_GT(size_t(walkers[2]->curPos), gm().moveList.size() / 2);
    EXPECT_LT(size_t(walkers[0]->curPos), gm().moveList.size() / 2);
  }
}

TEST_F(ChapterMoveTest, ARestartBeforeTheBossBoxClosesKeepsTheLadder) {
  struct Case {
    int boss;
    int chapterAfter;
    std::array<int, 5> group;  // the next group's elements, where they are fixed
  };
  for (const Case& c : {Case{20, 0, {1, 0, 0, 0, 1}}, Case{100, 1, {}}}) {
    SCOPED_TRACE(c.boss);
    MyInfo m = Player(c.boss);
    m.fieldSlotCnt = 12;
    m.stageDescs = {3, 0, 2, 0, 4};  // what the strip held for the group just beaten
    StartWith(m);
    HoldStageLoop();
    gm().StageClear();
    Seconds(1.1f);
    ASSERT_TRUE(box().IsShown());
    Restart();
    ASSERT_TRUE(box().IsShown()) << "the box is still the player's";
    OpenShownBox();
    Seconds(2.5f);  // the chapter move, if there is one
    EXPECT_EQ(gm().myInfo.stage, c.boss + 1);
    EXPECT_EQ(gm().myInfo.chapter, c.chapterAfter);
    EXPECT_EQ(gm().map->chapter, c.chapterAfter);
    EXPECT_EQ(Saved().chapter, c.chapterAfter);
    if (c.group != std::array<int, 5>{})
      EXPECT_EQ(gm().myInfo.stageDescs, c.group);
    else
      EXPECT_NE(gm().myInfo.stageDescs, m.stageDescs) << "a new group is laid out";
  }
}

TEST_F(ChapterMoveTest, AChapterLeftBehindByARestartIsCaughtUpAtStart) {
  // The box of boss 100 opened, and the game ended before it closed: no box is pending,
  // and stage 101 belongs to chapter 1.
  MyInfo m = Player(101);
  StartWith(m);
  EXPECT_EQ(gm().myInfo.chapter, 1);
  EXPECT_EQ(gm().map->chapter, 1);
  EXPECT_FALSE(box().IsShown());
  // A chapter ahead of the stage (a developer's jump) is left as it is.
  m = Player(100);
  m.chapter = 1;
  StartWith(m);
  EXPECT_EQ(gm().myInfo.chapter, 1);
}

}  // namespace

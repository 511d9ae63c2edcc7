// The move to the next chapter after a chapter's last boss: the road changes under the
// enemies walking it.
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

}  // namespace

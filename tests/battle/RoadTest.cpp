// Every chapter's road is long enough for its boss: walking it unhindered takes at least
// 12 s, so even the dark boss, whose first curse waits 10 s, casts before it reaches the
// house.
#include "StageClearRig.h"
#include "battle/MapLayout.h"
#include "cats/Cat.h"

namespace {

class RoadTest : public ResultTest {
 protected:
  // The chapter's board with the stage loop held and the boss walking from the burrow.
  Enemy* WalkingBossOn(int chapter, int type, int fieldCats) {
    MyInfo m = Player(24);
    m.chapter = chapter;
    StartWith(m);
    HoldStageLoop();
    for (int i = 0; i < fieldCats; ++i) PlaceCat(size_t(i), 0, 3);
    Enemy* boss = SpawnBoss(type);
    boss->moveflag = true;
    return boss;
  }
  // Game seconds until the boss is taken in at the house (or 30 s).
  float SecondsToTheHouse(Enemy* boss) {
    int frames = 0;
    while (boss->gameObject->activeSelf() && frames < 60 * 30) {
      Frames(1);
      ++frames;
    }
    EXPECT_TRUE(gm().isFail) << "the boss reached the house";
    return float(frames) / 60.f;
  }
};

TEST_F(RoadTest, EveryChaptersBossCastsBeforeItReachesTheHouse) {
  for (int chapter = 0; chapter <= 10; ++chapter) {
    SCOPED_TRACE(testing::Message() << "chapter " << chapter);
    float walk = SecondsToTheHouse(WalkingBossOn(chapter, 0, 0));
    EXPECT_EQ(gm().map->chapter, chapter);
    EXPECT_GE(walk, 12.f);

    WalkingBossOn(chapter, 6, 1);
    Cat* cat = FieldCats().at(0);
    SecondsToTheHouse(Boss());
    EXPECT_EQ(cat->grade, 2) << "the dark boss took a grade off the field cat on its way";
  }
}

}  // namespace

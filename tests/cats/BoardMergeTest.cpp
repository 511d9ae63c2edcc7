// Merging: the grade gained and its chance, the damage steps, the bottom bar of a full
// board, the boss's grade loss, and the automatic merges of the merge boost.
#include "BoardRig.h"

namespace {

TEST_F(BoardTest, AMergeGainsTwoGradesOnlyFromStageSixByChance) {
  struct Case {
    int stage, percent, grade;
  };
  const Case cases[] = {{6, 99, 4}, {5, 99, 3}, {6, -1, 3}, {40, -1, 3}};
  for (const Case& c : cases) {
    StartWith({{0, 0, 2}, {1, 0, 2}}, c.stage);
    gm().myInfo.unionPercent = c.percent;
    Drag(1, 0);
    Seconds(1);
    EXPECT_EQ(Board(), (std::vector<Seat>{{0, 0, c.grade}})) << c.stage << " " << c.percent;
    EXPECT_EQ(Record(0)->catGrade, c.grade);
    EXPECT_EQ(Record(1)->isCat, 0);
  }
}

TEST_F(BoardTest, MergedDamageStepsDownFromTheFormula) {
  MyInfo m = Veteran({{0, 0, 4}, {1, 0, 4}});
  m.cardDatas[0].damage = 20;
  StartWith(m);
  gm().myInfo.unionPercent = -1;
  ASSERT_EQ(CatIn(0)->damage, ww::BigInteger(67));
  ClearSounds();
  Drag(1, 0);
  Seconds(1);
  EXPECT_EQ(CatIn(0)->grade, 5);
  EXPECT_EQ(CatIn(0)->damage, ww::BigInteger(100));  // the formula would say 101
  EXPECT_EQ(Heard("Union"), 1);
  EXPECT_FALSE(CatIn(0)->isUnion);
}

TEST_F(BoardTest, MergingOnAFullBoardBringsTheMakeButtonBack) {
  std::vector<Seat> seats;
  for (int id = 0; id < 9; ++id) seats.push_back({id, 8, id < 2 ? 1 : id + 1});
  StartWith(seats);
  EXPECT_TRUE(gm().recycle->activeSelf());
  EXPECT_FALSE(gm().makeBtn->activeSelf());
  Drag(1, 0);
  EXPECT_TRUE(gm().recycle->activeSelf());  // both cats still stand until the slide ends
  Seconds(1);
  EXPECT_EQ(CatIn(1), nullptr);
  EXPECT_FALSE(gm().recycle->activeSelf());
  EXPECT_TRUE(gm().makeBtn->activeSelf());
}

TEST_F(BoardTest, AMergeWithABusyCatDoesNothing) {
  StartWith({{0, 0, 1}, {1, 0, 1}});
  CatIn(0)->isUnion = true;
  gm().StartRoutine(gm().UnionCor(CatIn(1), CatIn(0)));
  Seconds(1);
  EXPECT_EQ(Board(), (std::vector<Seat>{{0, 0, 1}, {1, 0, 1}}));
  EXPECT_TRUE(CatIn(0)->isUnion);
  EXPECT_FALSE(CatIn(1)->isUnion);
}

TEST_F(BoardTest, TheBossesGradeLoss) {
  MyInfo m = Veteran({{15, 4, 1}, {16, 4, 2}, {17, 4, 3}});
  m.cardDatas[4].damage = 30;
  StartWith(m);
  CatIn(17)->damage = ww::BigInteger(1000);
  CatIn(15)->DownGrade();
  CatIn(16)->DownGrade();
  CatIn(17)->DownGrade();
  EXPECT_EQ(Board(), (std::vector<Seat>{{16, 4, 1}, {17, 4, 2}}));
  EXPECT_EQ(Record(15)->isCat, 0);
  EXPECT_EQ(Record(16)->catGrade, 1);
  EXPECT_EQ(CatIn(16)->damage, ww::BigInteger(30));
  EXPECT_EQ(CatIn(17)->damage, ww::BigInteger(666));

  // A cat in the finger is out of the boss's reach.
  scene().input.PressFinger(PointOf(17));
  Frames(1);
  ASSERT_EQ(gm().selectCat1, CatIn(17));
  CatIn(17)->DownGrade();
  EXPECT_EQ(CatIn(17)->grade, 2);
  scene().input.ReleaseFinger(PointOf(17));
  Frames(1);
}

TEST_F(BoardTest, ACatTakenOffTheBoardMidMergeLeavesItsPartnerFree) {
  struct Case {
    const char* taken;
    int takenSlot, keptSlot;
  };
  // The cat of slot 16 is dragged onto its equal in slot 15; during the slide the dark
  // boss takes the last grade of one of them.
  for (const Case& c : {Case{"the partner", 15, 16}, Case{"the dragged cat", 16, 15}}) {
    SCOPED_TRACE(c.taken);
    StartWith({{15, 0, 1}, {16, 0, 1}});
    gm().myInfo.unionPercent = -1;
    Cat* kept = CatIn(c.keptSlot);
    Cat* taken = CatIn(c.takenSlot);
    Drag(16, 15);
    Seconds(0.1f);
    ASSERT_TRUE(kept->isUnion) << "the slide is on";
    taken->DownGrade();
    Seconds(1);

    // No merge, no free grade: the other cat is back in its own slot, at rest.
    EXPECT_FALSE(kept->isUnion);
    EXPECT_EQ(Board(), (std::vector<Seat>{{c.keptSlot, 0, 1}}));
    EXPECT_EQ(SavedBoard(), Board());
    EXPECT_NEAR(kept->gameObject->position().x, Slot(c.keptSlot)->gameObject->position().x, 0.01f);
    EXPECT_NEAR(kept->gameObject->position().y, Slot(c.keptSlot)->gameObject->position().y, 0.01f);
    EXPECT_EQ(kept->gameObject->transform.localScale().x, 1);
    Drag(c.keptSlot, 17);
    EXPECT_EQ(CatIn(17), kept) << "it can be lifted again";

    // The boss's victim waits in the pool as a fresh cat would.
    taken->gameObject->SetActive(true);
    EXPECT_FALSE(taken->isUnion);
    taken->gameObject->SetActive(false);
  }
}

TEST_F(BoardTest, AutomaticMergesNeedTheBoostAndTheSetting) {
  struct Case {
    bool boost;
    int setting;
    bool merges;
  };
  const Case cases[] = {{true, 1, true}, {true, 0, false}, {false, 1, false}};
  for (const Case& c : cases) {
    MyInfo m = Veteran({{0, 0, 1}});
    m.makeCurCnt = 3;
    m.selectCats = {0};
    m.autoMerge = c.setting;
    StartWith(m);
    gm().myInfo.unionPercent = -1;
    gm().autoMerge = c.boost;
    gm().MakeBtnClick();  // a second cat 0 of grade 1 into slot 1
    Seconds(1);
    if (c.merges)
      EXPECT_EQ(Board(), (std::vector<Seat>{{0, 0, 2}})) << c.boost << c.setting;
    else
      EXPECT_EQ(Board(), (std::vector<Seat>{{0, 0, 1}, {1, 0, 1}})) << c.boost << c.setting;
  }
  // By hand a merge needs neither.
  Drag(1, 0);
  Seconds(1);
  EXPECT_EQ(Board(), (std::vector<Seat>{{0, 0, 2}}));
}

TEST_F(BoardTest, OneAutoMergePassPairsEachCatOnceAndChainsFollow) {
  MyInfo m = Veteran({{0, 0, 1}, {1, 0, 1}, {2, 0, 1}, {3, 4, 2}, {4, 4, 1}, {5, 4, 1}, {15, 0, 1}});
  StartWith(m);
  gm().myInfo.unionPercent = -1;
  gm().autoMerge = true;
  gm().AutoMergeAll();
  Seconds(2);
  // 0 slides onto 1; 2 finds no free partner. 4 onto 5, which then chains onto 3. Field
  // cats never merge by themselves.
  EXPECT_EQ(Board(), (std::vector<Seat>{{1, 0, 2}, {2, 0, 1}, {3, 4, 3}, {15, 0, 1}}));
  EXPECT_EQ(SavedBoard(), Board());
}

TEST_F(BoardTest, AMergePopsTheNewGradeInTheElementColour) {
  StartWith({{0, 8, 1}, {1, 8, 1}});
  gm().myInfo.unionPercent = -1;
  Drag(1, 0);
  Seconds(0.35f);
  ww::Text* label = nullptr;
  for (auto& o : scene().objects())
    if (o->name == "UnionText" && o->activeInHierarchy()) label = o->GetComponent<ww::Text>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text, "2");
  EXPECT_EQ(label->color.r, gm().typeColors[2].r);  // kind 8 is an ice cat
  EXPECT_EQ(label->color.b, gm().typeColors[2].b);
  Seconds(1);
  EXPECT_FALSE(label->gameObject->activeSelf());
  EXPECT_EQ(label->color, ww::Color::White());
}

}  // namespace

// The squad: which positions a card may take, and the board's cats turning into the new
// kind at their grade when a member is replaced, popping in once play resumes.
#include "BoardRig.h"
#include "cats/Squad.h"

namespace {

int ElementOfId(int id) { return id / 4 + 1; }

TEST(SquadRule, AKindReplacesOnlyItsOwnElementWhenTheSquadHasIt) {
  struct Case {
    std::vector<int> squad;
    int incoming;
    std::vector<bool> changeable;
  } cases[] = {
      {{0, 4, 8, 12}, 1, {true, false, false, false}},  // fire in, only the fire member goes
      {{0, 4, 8, 12}, 13, {false, false, false, true}},
      {{0, 4, 8, 12}, 16, {true, true, true, true}},  // electric is new to the squad
      {{0, 1, 8, 12}, 2, {true, true, false, false}},
  };
  for (auto& c : cases) EXPECT_EQ(ChangeablePositions(c.squad, c.incoming, ElementOfId), c.changeable) << c.incoming;
}

TEST_F(BoardTest, TheTemplatesGiveEachCardItsElement) {
  StartWith(std::vector<Seat>{});
  for (int id : {0, 7, 9, 14, 17, 23}) EXPECT_EQ(gm().CatElement(id), ElementOfId(id)) << "card " << id;
}

TEST_F(BoardTest, ReplacingAMemberConvertsItsCatsAtTheirGradeAndPopsAfterThePause) {
  MyInfo m = Veteran({{0, 0, 7}, {3, 4, 2}, {15, 0, 2}});
  m.selectCats = {0, 4, 8, 12};
  m.cardDatas[1].level = 5;
  m.cardDatas[1].damage = 54;  // the rare fire card, levelled
  StartWith(m);
  gm().isStop = true;  // the card screens are open
  gm().ChangeCatID(0, 0, 1);
  Frames(2);

  EXPECT_EQ(Board(), (std::vector<Seat>{{0, 1, 7}, {3, 4, 2}, {15, 1, 2}}));
  EXPECT_EQ(SavedBoard(), Board());
  EXPECT_EQ(gm().myInfo.selectCats, (std::vector<int>{1, 4, 8, 12}));
  EXPECT_EQ(CatIn(0)->damage, GradeDamage(54, 7));
  EXPECT_EQ(CatIn(15)->damage, GradeDamage(54, 2));
  EXPECT_TRUE(CatIn(15)->IsInField());
  // Nothing pops while the screens are up.
  Seconds(1);
  EXPECT_EQ(CatIn(0)->gameObject->transform.localScale().x, 1);
  EXPECT_TRUE(CatIn(0)->isUnion);

  gm().isStop = false;
  Frames(2);
  EXPECT_GT(CatIn(0)->gameObject->transform.localScale().x, 1.2f);  // popping in from twice the size
  Seconds(0.4f);
  EXPECT_FLOAT_EQ(CatIn(0)->gameObject->transform.localScale().x, 1);
  EXPECT_FALSE(CatIn(0)->isUnion);

  // The make button now summons the new kind.
  gm().myInfo.selectCats = {1};
  gm().myInfo.makeCurCnt = 1;
  gm().MakeBtnClick();
  Seconds(0.5f);
  EXPECT_EQ(CatIn(1)->id, 1);
}

TEST_F(BoardTest, AKindWithNoCatOnTheBoardChangesOnlyTheSquad) {
  MyInfo m = Veteran({{2, 8, 3}});
  m.selectCats = {0, 4, 8, 12};
  StartWith(m);
  gm().ChangeCatID(1, 4, 20);
  Frames(2);
  EXPECT_EQ(gm().myInfo.selectCats, (std::vector<int>{0, 20, 8, 12}));
  EXPECT_EQ(Board(), (std::vector<Seat>{{2, 8, 3}}));
}

}  // namespace

// The stage strip: the group of five stages that holds the current one, each with its
// element's picture, and the current stage's bubble lit and giving the enemies' element.
#include "BattleRig.h"

namespace {

TEST(StageStrip, ShowsTheGroupOfFiveHoldingTheStage) {
  struct Case {
    int stage;
    int first;
  };
  for (Case c :
       {Case{1, 1}, Case{4, 1}, Case{5, 1}, Case{6, 6}, Case{23, 21}, Case{25, 21}, Case{26, 26}, Case{2000, 1996}}) {
    SCOPED_TRACE(c.stage);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(StripStage(c.stage, i), c.first + i);
  }
}

class StageStripTest : public BattleTest {};

TEST_F(StageStripTest, FillsThePicturesAndLightsTheCurrentStage) {
  MyInfo m = Player(23);
  m.stageDescs = {2, 0, 5, 0, 3};
  StartWith(m);
  HoldStageLoop();
  const auto& strip = gm().stageDescs;
  ASSERT_EQ(strip.size(), 5u);
  const std::string pictures[] = {"sprites/enemy_2.svg", "", "sprites/enemy_5.svg", "", "sprites/boss_3.svg"};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(strip[size_t(i)]->stage, 21 + i);
    EXPECT_EQ(strip[size_t(i)]->text->text, std::to_string(21 + i));
    EXPECT_EQ(strip[size_t(i)]->id, m.stageDescs[size_t(i)]);
    EXPECT_EQ(strip[size_t(i)]->image->sprite, pictures[i]);
    EXPECT_EQ(strip[size_t(i)]->image->gameObject->activeSelf(), !pictures[i].empty());
    ww::Color tint = i == 2 ? ww::Color::White() : gm().greyColor;
    EXPECT_EQ(strip[size_t(i)]->image->color, tint);
    EXPECT_EQ(strip[size_t(i)]->text->color, tint);
  }
  EXPECT_EQ(gm().enemyType, 5) << "the lit bubble's element";

  // A stage the strip does not show leaves the element as it was.
  gm().myInfo.stage = 31;
  gm().SetStageDescColor();
  EXPECT_EQ(gm().enemyType, 5);
  for (StageDesc* d : strip) EXPECT_EQ(d->text->color, gm().greyColor);

  // The next group: stage 26 shows 26 to 30 with the boss's picture last.
  gm().myInfo.stage = 26;
  gm().myInfo.stageDescs = {0, 0, 0, 0, 2};
  gm().SetStageDesc();
  gm().SetStageDescColor();
  EXPECT_EQ(strip[0]->stage, 26);
  EXPECT_EQ(strip[4]->text->text, "30");
  EXPECT_EQ(strip[4]->image->sprite, "sprites/boss_2.svg");
  EXPECT_EQ(gm().enemyType, 0);
  EXPECT_EQ(strip[0]->text->color, ww::Color::White());
}

}  // namespace

// The cat collection: the menu button, the strip's pages and tabs, new-card badges, the
// covers over the sections of the later run, the squad's frames, the squad change from a
// card's detail, and the back key's order.
#include "CardScreenRig.h"
#include "cats/CatChangePanel.h"
#include "economy/CardDescPanel.h"
#include "economy/CardPanel.h"
#include "economy/CatPanel.h"

namespace {

using Collection = CardScreenTest;

TEST_F(Collection, TheMenuButtonWaitsUntilTheLessonsAreOver) {
  MyInfo m = Collector();
  m.stage = 3;  // a beginner: no menu screens yet
  StartWith(m);
  Tap("catBtn");
  Tap("itemBtn");
  Tap("settingBtn");
  Seconds(0.5f);
  EXPECT_TRUE(gm().panels.empty());
  EXPECT_FALSE(IsShown<CatPanel>());
}

TEST_F(Collection, TabsMoveTheStripAndThePageClearsItsNewCards) {
  MyInfo m = Collector();
  m.newCnt = {0, 2, 0, 1, 0, 0, 0};
  StartWith(m);
  Open("catBtn");
  CatPanel& cats = *Find<CatPanel>();
  EXPECT_EQ(gm().myInfo.newCnt[1], 0);  // the fire page shows first: its cards are seen
  EXPECT_TRUE(cats.newTexts[3]->gameObject->parent()->activeSelf());
  EXPECT_EQ(cats.newTexts[3]->text, "1");
  EXPECT_TRUE(gm().isStop);

  ASSERT_TRUE(Tap("CatPanel.btnList[2]"));
  Seconds(1.2f);
  EXPECT_EQ(cats.page, 2);
  EXPECT_EQ(cats.tab, 2);
  EXPECT_FLOAT_EQ(cats.content->transform.localPosition().x, -3420);
  EXPECT_EQ(cats.titleText->text, "Ice Cats");
  EXPECT_EQ(gm().myInfo.newCnt[3], 0);
  EXPECT_FALSE(cats.newTexts[3]->gameObject->parent()->activeSelf());
  EXPECT_EQ(cats.btnList[2]->color, cats.tabColor);
  EXPECT_EQ(cats.btnList[0]->color, cats.tabGreyColor);
}

// A badge counts cards the player has not looked at: a strip passing over a page on its way
// to another shows that page for a blink, too short to see its cards.
TEST_F(Collection, OnlyThePageTheStripStopsOnClearsItsNewCards) {
  MyInfo m = Collector();
  m.newCnt = {0, 0, 2, 3, 1, 0, 4};
  StartWith(m);
  Open("catBtn");
  CatPanel& cats = *Find<CatPanel>();
  ASSERT_TRUE(Tap("CatPanel.btnList[5]"));
  Seconds(0.5f);
  EXPECT_EQ(gm().myInfo.newCnt[6], 4);  // still on the way
  Seconds(0.7f);
  EXPECT_EQ(cats.page, 5);
  EXPECT_EQ(gm().myInfo.newCnt, (std::array<int, 7>{0, 0, 2, 3, 1, 0, 0}));
  EXPECT_EQ(cats.newTexts[3]->text, "3");
  EXPECT_TRUE(cats.newTexts[3]->gameObject->parent()->activeSelf());

  // Back to poison, passing ice, wind and electric again.
  ASSERT_TRUE(Tap("CatPanel.btnList[1]"));
  Seconds(1.2f);
  EXPECT_EQ(gm().myInfo.newCnt, (std::array<int, 7>{0, 0, 0, 3, 1, 0, 0}));
}

TEST_F(Collection, TheLaterSectionsAreCoveredUntilTheirStageOrARebirth) {
  struct Case {
    int stage, rebirths;
    bool cover201, cover301;
  } cases[] = {{40, 0, true, true}, {201, 0, false, true}, {301, 0, false, false}, {1, 1, false, false}};
  for (auto& c : cases) {
    MyInfo m = Collector();
    m.stage = c.stage;
    m.rebirthCnt = c.rebirths;
    StartWith(m);
    Open("catBtn");
    CatPanel& cats = *Find<CatPanel>();
    EXPECT_EQ(cats.lock201->activeSelf(), c.cover201) << "stage " << c.stage;
    EXPECT_EQ(cats.lock301->activeSelf(), c.cover301) << "stage " << c.stage;
    EXPECT_EQ(cats.text201[0]->text, "Opens at Stage 201");
  }
}

TEST_F(Collection, SquadFramesSitOnTheMembersTiles) {
  MyInfo m = Collector();
  m.selectCats = {0, 1, 2};  // three members in the first tiles
  StartWith(m);
  Open("catBtn");
  CatPanel& cats = *Find<CatPanel>();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(cats.focusImages[size_t(i)]->gameObject->parent(), cats.cardPanels[size_t(i)]->gameObject);
    EXPECT_TRUE(cats.focusImages[size_t(i)]->gameObject->activeSelf());
  }
  EXPECT_FALSE(cats.focusImages[3]->gameObject->activeSelf());  // the fourth stays where it was
}

TEST_F(Collection, ASwapFromTheDetailConvertsTheBoardOnceTheScreensClose) {
  MyInfo m = Collector({{0, 0, 7}, {15, 0, 4}, {16, 4, 2}});
  m.cardDatas[1].curCnt = 2;
  StartWith(m);
  Open("catBtn");
  Open("CatPanel.cardPanels[1]");
  Open("CardDescPanel.useBtn");
  ASSERT_TRUE(IsShown<CatChangePanel>());
  auto* change = Find<CatChangePanel>();
  EXPECT_EQ(change->id, 1);

  // Only the fire member may go; a grey position takes no tap.
  ASSERT_TRUE(Tap("CatChangePanel.useCats[1]"));
  Seconds(0.5f);
  EXPECT_TRUE(IsShown<CatChangePanel>());
  EXPECT_EQ(gm().myInfo.selectCats, (std::vector<int>{0, 4, 8, 12}));

  ASSERT_TRUE(Tap("CatChangePanel.useCats[0]"));
  Seconds(0.6f);
  EXPECT_FALSE(IsShown<CatChangePanel>());
  EXPECT_EQ(gm().myInfo.selectCats, (std::vector<int>{1, 4, 8, 12}));
  EXPECT_EQ(CatIn(0)->id, 1);
  EXPECT_EQ(CatIn(0)->grade, 7);
  EXPECT_EQ(CatIn(16)->id, 4);
  // The detail's squad button follows: the card is in the squad now.
  EXPECT_FALSE(Find<CardDescPanel>()->useBtn->gameObject->activeInHierarchy());
  EXPECT_TRUE(Find<CardDescPanel>()->alreadyUseObj->activeInHierarchy());
  EXPECT_TRUE(CatIn(0)->isUnion);  // waiting to pop until play resumes

  // The back key: the detail first, then the collection.
  scene().input.PressBack();
  Seconds(0.6f);
  EXPECT_FALSE(IsShown<CardDescPanel>());
  EXPECT_TRUE(IsShown<CatPanel>());
  scene().input.PressBack();
  Frames(2);
  EXPECT_FALSE(IsShown<CatPanel>());
  Seconds(0.5f);
  EXPECT_FALSE(CatIn(0)->isUnion);
  EXPECT_FLOAT_EQ(CatIn(0)->gameObject->transform.localScale().x, 1);
}

}  // namespace

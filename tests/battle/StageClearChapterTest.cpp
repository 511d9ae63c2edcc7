// The chapter screen: each chapter's range and progress, the road's positions, opening
// and closing it, and its configuration.
#include "StageClearRig.h"
#include "battle/ChapterPanel.h"
#include "platform/Log.h"

namespace {

class ChapterScreenTest : public ResultTest {
 protected:
  // Returns null when the entry is missing, so a caller asserts on the result before reading its
  // texts.
  ChapterEntry* Entry(int chapter) {
    ww::GameObject* o = Find("ChapterPanel.chapter" + std::to_string(chapter));
    return o ? o->GetComponent<ChapterEntry>() : nullptr;
  }
  bool ScreenShown() { return gm().chapterPanel->IsShown(); }
};

TEST(ChapterProgress, CountsClearedStagesOfTheChapter) {
  struct Case {
    int stage;
    int count;
    float fill;
  };
  // The range is 100 to 199, so the total is 199 - 100 + 1 = 100. The current stage is not cleared
  // yet: at 150 the stages 100 to 149 count, which is 50. The range's last stage is the exception
  // and already counts as full, 100 at 199. Stages outside the range are held at 0 or at the
  // total.
  for (const Case& c : {Case{150, 50, 0.5f}, Case{100, 0, 0}, Case{101, 1, 0.01f}, Case{198, 98, 0.98f},
                        Case{199, 100, 1}, Case{200, 100, 1}, Case{250, 100, 1}, Case{40, 0, 0}}) {
    SCOPED_TRACE(c.stage);
    ChapterEntry::Progress p = ChapterEntry::ProgressAt(c.stage, 100, 199);
    EXPECT_EQ(p.total, 100);
    EXPECT_EQ(p.count, c.count);
    EXPECT_FLOAT_EQ(p.fill, c.fill);
  }
}

TEST(ChapterRoad, ContentPositionsByChapter) {
  struct Case {
    int id;
    float x;
  };
  // Chapters 0 and 1 share the starting position, so there is no scroll between them. Ids past the
  // last chapter, and negative ones, get the end position of -9350 instead of reading outside a
  // table.
  for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{2, -500}, Case{9, -4030}, Case{10, -4780}, Case{18, -9030},
                        Case{19, -9350}, Case{40, -9350}, Case{-1, -9350}})
    EXPECT_FLOAT_EQ(ChapterPanel::ContentX(c.id), c.x) << c.id;
  // Each move brings its chapter to the same place on screen.
  for (int id = 1; id < 12; ++id)
    EXPECT_FLOAT_EQ(ChapterPanel::NodeX(id) + ChapterPanel::ContentX(id), ChapterPanel::NodeX(1)) << id;
}

TEST(ChapterConfigRead, BadEntriesAreLoggedAndLeftOut) {
  ww::Log::ClearCaptured();
  // Three entries are bad: one has no endStage, one ends at 201 before it starts at 300, and one
  // is not an object. With the unknown ease name that makes the four log lines expected below. The
  // remaining chapters, 0 and 4, keep their order although there is a gap between them.
  ww::Json game = ww::Json::parse(R"({"chapters": {"moveEase": "Wobbly", "entries": [
      {"chapter": 0, "startStage": 1, "endStage": 100},
      {"chapter": 1, "startStage": 101},
      {"chapter": 2, "startStage": 300, "endStage": 201},
      "three",
      {"chapter": 4, "startStage": 401, "endStage": 600}]}})");
  ChapterConfig c = ReadChapterConfig(game);
  ASSERT_EQ(c.entries.size(), 2u);
  EXPECT_EQ(c.entries[0].endStage, 100);
  EXPECT_EQ(c.entries[1].chapter, 4);
  EXPECT_EQ(c.moveEase, ww::Ease::InOutQuad);
  EXPECT_EQ(ww::Log::Captured().size(), 4u);

  ww::Log::ClearCaptured();
  // A missing "chapters" member is reported once as a whole, not once for each thing it would have
  // held.
  EXPECT_TRUE(ReadChapterConfig(ww::Json::parse(R"({"tear": 1})")).entries.empty());
  EXPECT_EQ(ww::Log::Captured().size(), 1u);
}

TEST_F(ChapterScreenTest, EntriesShowRangeProgressAndLocks) {
  MyInfo m = Player(150);
  m.chapter = 1;
  StartWith(m);
  gm().ChapterBtnClick();
  ASSERT_TRUE(ScreenShown());
  struct Case {
    int chapter;
    std::string range, progress;
    float fill;
    bool locked;
  };
  // At stage 150, chapter 1 has 150 - 101 = 49 stages cleared out of 100. Earlier chapters show as
  // full, later ones as empty and locked.
  for (const Case& c : {Case{0, "Stage 1~100", "100/100", 1, false}, Case{1, "Stage 101~200", "49/100", 0.49f, false},
                        Case{2, "Stage 201~400", "0/200", 0, true}, Case{10, "Stage 1801~2000", "0/200", 0, true}}) {
    SCOPED_TRACE(c.chapter);
    ChapterEntry* e = Entry(c.chapter);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->stageText->text, c.range);
    EXPECT_EQ(e->progressText->text, c.progress);
    EXPECT_FLOAT_EQ(e->progressBar->fillAmount, c.fill);
    EXPECT_EQ(e->lockObj->activeSelf(), c.locked);
  }
  EXPECT_EQ(gm().chapterPanel->titleText->text, "Chapters");
  EXPECT_EQ(gm().chapterPanel->nameTexts.at(1)->text, "Whisker Woods");
  EXPECT_EQ(gm().chapterPanel->outline->parent(), Entry(1)->gameObject) << "the marker is on the current chapter";
}

TEST_F(ChapterScreenTest, OpensOnlyForAPlayerPastTheFirstStagesAndFreezesPlay) {
  struct Case {
    int stage;
    int rebirths;
    bool opens;
  };
  // A rebirth sends the player back to stage 1, so the stage alone cannot decide. One rebirth
  // opens the screen even at stage 2.
  for (const Case& c : {Case{1, 0, false}, Case{4, 0, true}, Case{2, 1, true}}) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << " rebirths " << c.rebirths);
    MyInfo m = Player(c.stage);
    m.rebirthCnt = c.rebirths;
    StartWith(m);
    // Sounds are counted from here, so that only the click itself is measured. A refused click
    // must stay silent.
    int clicks = Heard("Button");
    gm().ChapterBtnClick();
    Frames(1);
    EXPECT_EQ(ScreenShown(), c.opens);
    EXPECT_EQ(Heard("Button") - clicks, c.opens ? 1 : 0);
    if (c.opens) { EXPECT_TRUE(gm().isStop); }
  }
}

TEST_F(ChapterScreenTest, OnlyTheCurrentChaptersEntryClosesTheScreen) {
  MyInfo m = Player(150);
  m.chapter = 1;
  StartWith(m);
  gm().ChapterBtnClick();
  // Press fails the test if the button refuses it, so this entry does take the press, and it is
  // the panel that ignores a chapter other than the current one.
  Press("ChapterPanel.chapter0");
  EXPECT_TRUE(ScreenShown());
  Press("ChapterPanel.chapter1");
  EXPECT_FALSE(ScreenShown());
  EXPECT_FALSE(gm().isStop);
  gm().ChapterBtnClick();
  Press("ChapterPanel.xBtn");
  EXPECT_FALSE(ScreenShown());
}

}  // namespace

// The one-time info pages: each page's words and picture, the stage starts and the full
// board that open them once on the first run.
#include <string>

#include "BoardRig.h"
#include "cats/TutorialPanel.h"
#include "core/TextManager.h"
#include "platform/Log.h"
#include "platform/UI.h"

namespace {

// Takes the expected words from the string table itself, so the page tests pin which section and
// index a page shows, not the wording. It goes through TextManager::Instance, and the tests call
// it only after StartWith.
std::string English(const char* section, int index) { return TextManager::Instance->Get(section, index); }
// Turns each line break into one space, so a description broken over several lines compares equal
// to its table entry: "a\nb" becomes "a b".
std::string Unwrapped(std::string s) {
  for (char& c : s)
    if (c == '\n') c = ' ';
  return s;
}
// A null image counts as hidden, and so does an active image under an inactive parent.
bool Shown(ww::Image* image) { return image && image->gameObject->activeInHierarchy(); }

// One page and what it must show. Info and boss pages are numbered separately, so id 0 names a
// page of each kind and `boss` decides which is meant.
struct PageCase {
  const char* name;
  bool boss;
  int id;
  int title, desc;  // indices in the tutorial section
  const char* picture;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of raw bytes.
void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }

class TutorialPage : public BoardTest, public ::testing::WithParamInterface<PageCase> {};

// Opens one page directly, checks its contents, then closes it through its own button.
TEST_P(TutorialPage, ShowsItsWordsAndPicture) {
  const PageCase& c = GetParam();
  StartWith(std::vector<Seat>{});
  TutorialPanel* p = gm().tutorialPanel;
  ASSERT_NE(p, nullptr);
  if (c.boss)
    p->SetBoss(c.id);
  else
    p->SetInfo(c.id);
  Frames(2);
  EXPECT_TRUE(p->IsShown());
  // An open page holds the game through isStop, and closing it has to let go again, as the end of
  // the test checks.
  EXPECT_TRUE(gm().isStop);
  EXPECT_EQ(p->id, c.id);
  EXPECT_EQ(p->titleText->text, English("tutorial", c.title));
  EXPECT_EQ(Unwrapped(p->descText->text), English("tutorial", c.desc));
  EXPECT_EQ(p->okText->text, English("shop", 0));
  // One picture area shows at a time: the item image for info pages, the boss image with its fill
  // for boss pages.
  EXPECT_EQ(Shown(p->itemImage), !c.boss);
  EXPECT_EQ(Shown(p->bossImage), c.boss);
  EXPECT_EQ(Shown(p->bossFillImage), c.boss);
  EXPECT_EQ(c.boss ? p->bossImage->sprite : p->itemImage->sprite, c.picture);

  // Pressing the real button also covers its wiring to the panel; the second that follows leaves
  // time for the page to go.
  scene().FindAny("TutorialPanel.okBtn")->GetComponent<ww::Button>()->Press();
  Seconds(1);
  EXPECT_FALSE(p->IsShown());
  EXPECT_FALSE(gm().isStop);
}

// Boss pages share title 2, and the rest follows from the id: text 8 + id and picture id + 1, so
// boss 3 reads entry 11 and shows boss_4.
INSTANTIATE_TEST_SUITE_P(Pages, TutorialPage,
                         ::testing::Values(PageCase{"Info0ElementalEnemies", false, 0, 1, 3, "sprites/enemy_2.svg"},
                                           PageCase{"Info1CardLevels", false, 1, 4, 5, "sprites/item_24.svg"},
                                           PageCase{"Info2FullBoard", false, 2, 6, 7, "sprites/item_29.svg"},
                                           PageCase{"Boss0Fire", true, 0, 2, 8, "sprites/boss_1.svg"},
                                           PageCase{"Boss3Wind", true, 3, 2, 11, "sprites/boss_4.svg"},
                                           PageCase{"Boss5Dark", true, 5, 2, 13, "sprites/boss_6.svg"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardTest, TutorialPageThatDoesNotExistOpensNothing) {
  StartWith(std::vector<Seat>{});
  // Drops whatever the start of the game logged, so the count of two below belongs to the two
  // refused calls, one message each.
  ww::Log::ClearCaptured();
  gm().tutorialPanel->SetInfo(3);
  gm().tutorialPanel->SetBoss(-1);
  Frames(2);
  EXPECT_FALSE(gm().tutorialPanel->IsShown());
  EXPECT_EQ(ww::Log::Captured().size(), 2u);
}

// The stage starts that open a page, on the first run only and once ever.
struct TriggerCase {
  const char* name;
  int stage;
  // Index into MyInfo::firstTutorial of the mark that this page was seen.
  int flag;
  bool boss;
  int id;
};
void PrintTo(const TriggerCase& c, std::ostream* os) { *os << c.name; }

class TutorialPageTrigger : public BoardTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TutorialPageTrigger, OpensOnceAtItsStage) {
  const TriggerCase& c = GetParam();
  // Each round starts a new game: first with the mark clear, when the page must open, then with it
  // set, when it must stay shut.
  for (int alreadySeen = 0; alreadySeen < 2; ++alreadySeen) {
    MyInfo m = Veteran({{15, 0, 3}}, c.stage);
    m.rebirthCnt = 0;  // the first run
    m.firstTutorial[size_t(c.flag)] = alreadySeen;
    StartWith(m);
    Seconds(0.5f);
    TutorialPanel* p = gm().tutorialPanel;
    EXPECT_EQ(p->IsShown(), alreadySeen == 0) << "seen before: " << alreadySeen;
    // Holds in both rounds: opening the page sets the mark, and a mark already set is kept.
    EXPECT_EQ(gm().myInfo.firstTutorial[size_t(c.flag)], 1);
    if (p->IsShown()) {
      EXPECT_EQ(p->id, c.id);
      EXPECT_EQ(Shown(p->bossImage), c.boss);
    }
  }
}

// Flag and page id are different numbers: stage 21 uses flag 2 for info page 0. In the boss rows
// the flag is id + 3, as in stage 40 with boss 3 and flag 6.
INSTANTIATE_TEST_SUITE_P(
    Stages, TutorialPageTrigger,
    ::testing::Values(TriggerCase{"Stage7", 7, 1, false, 1}, TriggerCase{"Stage21", 21, 2, false, 0},
                      TriggerCase{"Stage25", 25, 3, true, 0}, TriggerCase{"Stage40", 40, 6, true, 3},
                      TriggerCase{"Stage205", 205, 7, true, 4}, TriggerCase{"Stage305", 305, 8, true, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardTest, TutorialPageOfTheFullBoardOpensTheFirstTimeOnly) {
  std::vector<Seat> seats;
  // Grades 1 to 8 in slots 0 to 7 leave no equal pair, and slot 8 is the one make slot still free.
  for (int slot = 0; slot < 8; ++slot) seats.push_back({slot, 0, 1 + slot});  // no two alike
  MyInfo m = Veteran(seats);
  m.makeCurCnt = 5;
  StartWith(m);
  gm().makeBtn->GetComponent<ww::Button>()->Press();  // fills the ninth make slot
  Frames(2);
  ASSERT_TRUE(gm().tutorialPanel->IsShown());
  EXPECT_EQ(gm().tutorialPanel->id, 2);
  EXPECT_EQ(gm().myInfo.firstTutorial[0], 1);

  gm().tutorialPanel->Close();
  Seconds(1);
  // Emptying slot 8 lets the second press fill the board again, so the mark alone must keep the
  // page shut.
  Drag(8, kRecycle);
  gm().makeBtn->GetComponent<ww::Button>()->Press();
  Frames(2);
  EXPECT_FALSE(gm().tutorialPanel->IsShown());
}

}  // namespace

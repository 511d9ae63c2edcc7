// The first run's three lessons through the whole game scene: the stage loop held while a
// lesson is open, the finger and the make-button cover at each gesture, the record's
// `tutorial` moving 0 -> 1 -> 2 -> 3 and reaching the save file, and no lesson after a rebirth.
#include <string>

#include "BoardRig.h"
#include "cats/LessonCaption.h"
#include "cats/TutorialFinger.h"
#include "core/TextManager.h"
#include "economy/NewCatPanel.h"
#include "platform/UI.h"
#include "ui/ObjectPoolManager.h"

namespace {

class TutorialSteps : public BoardTest {
 protected:
  ww::Button* MakeButton() { return gm().makeBtn->GetComponent<ww::Button>(); }
  void Press() {
    ASSERT_TRUE(gm().makeBtn->activeInHierarchy());
    MakeButton()->Press();
    Frames(1);
  }
  bool FingerShown() { return gm().finger && gm().finger->activeInHierarchy(); }
  bool FingerOnButton() {
    return FingerShown() && gm().finger->transform.localRotation() == tutorialfinger::kButtonRotation;
  }
  bool FingerOnBoard() {
    return FingerShown() && gm().finger->transform.localRotation() == tutorialfinger::kBoardRotation;
  }
  bool CoverShown() { return gm().makeBtnMask && gm().makeBtnMask->activeInHierarchy(); }
  // The caption shows this step's line, and the make button its padlock when it is shut.
  void Shows(LessonStep step) {
    EXPECT_EQ(CurrentLesson(gm()), step);
    auto* caption = scene().FindAny("LessonCaption")->GetComponent<LessonCaption>();
    EXPECT_TRUE(caption->plate->activeInHierarchy());
    EXPECT_EQ(caption->text->text, TextManager::Instance->Get("lesson", LessonCaption::TextIndex(step)));
    EXPECT_FALSE(caption->text->text.empty());
    EXPECT_EQ(caption->gauge->activeInHierarchy(), step == LessonStep::Charge);
    EXPECT_EQ(scene().FindAny("lessonLock")->activeInHierarchy(), gm().isTutorialMake);
  }
  bool CaptionShown() { return scene().FindAny("LessonCaption")->FindChild("plate")->activeInHierarchy(); }
  int SavedTutorial() {
    std::string text;
    MyInfo m;
    EXPECT_TRUE(ww::ReadFile(DataDir() + "/myinfo.txt", text));
    EXPECT_TRUE(DecodeSave(text, m));
    return m.tutorial;
  }
  // The loop spawns as soon as it is let go: one enemy every half second after the banner.
  bool WaveComes() {
    Seconds(3);
    return !gm().aliveEnemies.empty();
  }

  // A new player whom the earlier lessons have brought to `stage`: a player who leaves
  // during the first three stages starts again from scratch, so the record is set live,
  // before the first frame starts the stage loop.
  void ArriveAt(int stage, int tutorial, const std::vector<Seat>& seats) {
    StartGame();
    MyInfo& m = gm().myInfo;
    m.stage = m.maxStage = stage;
    m.tutorial = tutorial;
    m.makeCurCnt = 7;
    for (int i = 1; i < stage; ++i) gm().FieldSlotOpen();  // one field slot per cleared stage
    MakeButton()->interactable = true;                     // the controller opens it from stage 2 on
    for (const Seat& s : seats) SeatCat(s);
    Frames(1);
  }
  void SeatCat(const Seat& s) {
    ww::GameObject* obj = ObjectPoolManager::Instance->AddObj(std::to_string(s.cat));
    Cat* cat = obj->GetComponent<Cat>();
    cat->SetInfo(*gm().GetCardData(s.cat));
    cat->SetGrade(s.grade);
    obj->SetParent(gm().catView, true);
    gm().SetStandardDamage(cat);
    gm().CatSetSlot(cat, Slot(s.slot), false);
  }
};

// The finger points under a panel that opens over it: the new cat of stage 3 is drawn
// after the hand.
TEST_F(TutorialSteps, APanelOpenedOverTheFingerHidesIt) {
  ArriveAt(3, 2, {{15, 0, 1}, {16, 0, 2}});
  Seconds(1.2f);
  ASSERT_TRUE(gm().newCatPanel && gm().newCatPanel->IsShown());
  ASSERT_TRUE(FingerOnButton());
  auto draws = ww::CollectDrawList(scene());
  auto first = [&](auto&& pick) {
    for (size_t i = 0; i < draws.size(); ++i)
      for (ww::GameObject* o = draws[i].c->gameObject; o; o = o->parent())
        if (pick(o)) return int(i);
    return -1;
  };
  int hand = first([&](ww::GameObject* o) { return o == gm().finger; });
  int panel = first([&](ww::GameObject* o) { return o == gm().newCatPanel->gameObject; });
  ASSERT_GE(hand, 0);
  ASSERT_GE(panel, 0);
  EXPECT_LT(hand, panel);
}

TEST_F(TutorialSteps, Stage1PlacesTheFirstCatOnTheFirstFieldSlot) {
  StartGame();
  Frames(1);
  Shows(LessonStep::Charge);  // from the first frame, before the stage has started
  Frames(2);
  // The loop waits; the make button is lit but shut, and no finger shows before a charge.
  EXPECT_TRUE(gm().isTutorial);
  EXPECT_TRUE(CoverShown());
  EXPECT_FALSE(FingerShown());
  EXPECT_FALSE(MakeButton()->interactable);
  Seconds(5.5f);  // a charge takes 5.9 s
  EXPECT_EQ(gm().myInfo.makeCurCnt, 0);
  EXPECT_FALSE(FingerShown());
  Shows(LessonStep::Charge);
  Seconds(1.2f);
  EXPECT_TRUE(FingerOnButton());
  EXPECT_TRUE(MakeButton()->interactable);
  Shows(LessonStep::Make);
  EXPECT_TRUE(gm().aliveEnemies.empty());

  Press();
  EXPECT_EQ(Board(), (std::vector<Seat>{{0, 0, 1}}));
  EXPECT_FALSE(CoverShown());
  EXPECT_TRUE(gm().isTutorialMake);
  Seconds(1);
  EXPECT_TRUE(FingerOnBoard());
  Shows(LessonStep::Field);
  gm().myInfo.makeCurCnt = 3;
  Press();  // the button is locked for the rest of the lesson
  EXPECT_EQ(Board().size(), 1u);

  Drag(0, 4);  // anywhere but the first field slot keeps the lesson open
  EXPECT_EQ(gm().myInfo.tutorial, 0);
  EXPECT_TRUE(gm().isTutorial);
  EXPECT_TRUE(FingerOnBoard());

  Drag(4, 15);
  EXPECT_EQ(Board(), (std::vector<Seat>{{15, 0, 1}}));
  EXPECT_EQ(gm().myInfo.tutorial, 1);
  EXPECT_EQ(SavedTutorial(), 1);
  EXPECT_FALSE(gm().isTutorial);
  EXPECT_FALSE(FingerShown());
  Frames(1);
  EXPECT_FALSE(CaptionShown());
  EXPECT_TRUE(WaveComes());
}

TEST_F(TutorialSteps, Stage2MergesTwoMadeCatsAndFieldsTheResultOnTheSecondSlot) {
  ArriveAt(2, 1, {{15, 0, 1}});
  Seconds(1);
  EXPECT_TRUE(gm().isTutorial);
  EXPECT_TRUE(CoverShown());
  EXPECT_TRUE(FingerOnButton());
  EXPECT_FALSE(gm().isTutorialMake);
  Shows(LessonStep::Make);

  Press();  // the first press only makes a cat
  Seconds(1);
  EXPECT_EQ(Board(), (std::vector<Seat>{{0, 0, 1}, {15, 0, 1}}));
  EXPECT_TRUE(CoverShown());
  EXPECT_TRUE(FingerOnButton());

  Press();  // the second makes its partner and asks for the merge
  Seconds(1);
  EXPECT_EQ(Board(), (std::vector<Seat>{{0, 0, 1}, {1, 0, 1}, {15, 0, 1}}));
  EXPECT_FALSE(CoverShown());
  EXPECT_TRUE(gm().isTutorialMake);
  EXPECT_TRUE(FingerOnBoard());
  Shows(LessonStep::Merge);
  Press();
  EXPECT_EQ(Board().size(), 3u);

  Drag(1, 0);
  Seconds(1);
  EXPECT_EQ(Board(), (std::vector<Seat>{{0, 0, 2}, {15, 0, 1}}));
  EXPECT_TRUE(gm().isTutorial);
  EXPECT_TRUE(FingerOnBoard());
  Shows(LessonStep::Field);

  Drag(0, 15);  // the first field slot is not the lesson's answer
  Seconds(0.5f);
  EXPECT_EQ(gm().myInfo.tutorial, 1);
  EXPECT_TRUE(gm().isTutorial);

  Drag(0, 16);
  EXPECT_EQ(Board(), (std::vector<Seat>{{15, 0, 1}, {16, 0, 2}}));
  EXPECT_EQ(gm().myInfo.tutorial, 2);
  EXPECT_EQ(SavedTutorial(), 2);
  EXPECT_FALSE(gm().isTutorial);
  EXPECT_FALSE(FingerShown());
  EXPECT_TRUE(WaveComes());
}

TEST_F(TutorialSteps, Stage3SwapsAPoisonCatOntoTheFirstFieldSlot) {
  ArriveAt(3, 2, {{15, 0, 1}, {16, 0, 2}});
  Seconds(0.1f);
  // The poison cat is announced first; the lesson begins beside its panel.
  if (gm().newCatPanel && gm().newCatPanel->IsShown()) gm().newCatPanel->gameObject->SetActive(false);
  Seconds(1);
  EXPECT_TRUE(gm().isTutorial);
  EXPECT_TRUE(CoverShown());
  EXPECT_TRUE(FingerOnButton());
  Shows(LessonStep::Make);

  for (int i = 0; i < 2; ++i) {  // whatever the squad draw, a lesson's cat is a poison cat
    Press();
    Seconds(1);
  }
  EXPECT_EQ(Board(), (std::vector<Seat>{{0, 4, 1}, {1, 4, 1}, {15, 0, 1}, {16, 0, 2}}));
  EXPECT_FALSE(CoverShown());
  EXPECT_TRUE(FingerOnBoard());
  Shows(LessonStep::Swap);

  Drag(1, 17);   // an empty field slot: the cat moves, the lesson stays open
  Drag(17, 16);  // a fire cat off the first field slot: the poison cat comes back
  EXPECT_EQ(Board(), (std::vector<Seat>{{0, 4, 1}, {15, 0, 1}, {16, 0, 2}, {17, 4, 1}}));
  EXPECT_EQ(gm().myInfo.tutorial, 2);
  EXPECT_TRUE(gm().isTutorial);

  Drag(17, 15);
  EXPECT_EQ(Board(), (std::vector<Seat>{{0, 4, 1}, {15, 4, 1}, {16, 0, 2}, {17, 0, 1}}));
  EXPECT_EQ(gm().myInfo.tutorial, 3);
  EXPECT_EQ(SavedTutorial(), 3);
  EXPECT_FALSE(gm().isTutorial);
  EXPECT_FALSE(gm().isTutorialMake);
  EXPECT_FALSE(FingerShown());
  Frames(1);
  EXPECT_FALSE(CaptionShown());
  EXPECT_TRUE(WaveComes());
}

TEST_F(TutorialSteps, Stage2PressesThatMakeNothingAreNotCounted) {
  ArriveAt(2, 1, {{15, 0, 1}});
  gm().myInfo.makeCurCnt = 0;
  gm().maketime = 0;
  Seconds(1);
  for (int i = 0; i < 3; ++i) Press();
  EXPECT_EQ(gm().pushCnt, 0);
  EXPECT_FALSE(gm().isTutorialMake);
  EXPECT_TRUE(FingerOnButton());

  gm().myInfo.makeCurCnt = 2;
  Press();
  Press();
  Seconds(1);
  EXPECT_EQ(Board(), (std::vector<Seat>{{0, 0, 1}, {1, 0, 1}, {15, 0, 1}}));
  EXPECT_TRUE(FingerOnBoard());
}

// After a rebirth the ladder starts again at stage 1, and nothing of the lessons returns.
class TutorialAfterRebirth : public TutorialSteps, public ::testing::WithParamInterface<int> {};

TEST_P(TutorialAfterRebirth, NoLessonHoldsTheStage) {
  MyInfo m = Veteran({{15, 0, 3}}, GetParam());
  m.rebirthCnt = 1;
  m.makeCurCnt = 5;
  StartWith(m);
  Seconds(1);
  EXPECT_FALSE(gm().isTutorial);
  EXPECT_FALSE(CoverShown());
  EXPECT_TRUE(MakeButton()->interactable);
  Press();
  Seconds(1);
  EXPECT_FALSE(FingerShown());
  EXPECT_FALSE(gm().isTutorialMake);
  EXPECT_FALSE(CaptionShown());
  EXPECT_TRUE(WaveComes());
  EXPECT_EQ(gm().myInfo.tutorial, 3);
}

INSTANTIATE_TEST_SUITE_P(FirstStages, TutorialAfterRebirth, ::testing::Values(1, 2, 3));

}  // namespace

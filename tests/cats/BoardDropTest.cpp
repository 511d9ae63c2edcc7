// Lifting a cat with the finger and letting it go: merge, swap, move, recycle or return,
// the slot records that reach the save file, and the tutorial's restrictions.
#include "BoardRig.h"

#include <functional>

#include "platform/UI.h"

namespace {

using Prepare = std::function<void(GameManager&)>;

// A Seat reads slot, cat, grade, so {15, 3, 2} is cat 3 of grade 2 on slot 15. Boards are compared
// as whole vectors, so the order of seats counts; the rows list them by rising slot id.
struct DropCase {
  const char* name;
  std::vector<Seat> before;
  int from, to;  // slot ids, or kRecycle
  std::vector<Seat> after;
  Prepare prepare = nullptr;  // runs once the board is restored
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DropCase. A failing row is then printed by name instead of as raw bytes.
void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class BoardDrop : public BoardTest, public ::testing::WithParamInterface<DropCase> {};

// The live board and the one read back from the save must both match the row. The loops then visit
// every slot, the empty ones too, so a record left behind on the slot a cat came from also fails.
TEST_P(BoardDrop, LandsWhereTheTableSaysAndTheSaveFileAgrees) {
  const DropCase& c = GetParam();
  StartWith(c.before);
  ASSERT_EQ(Board(), c.before);
  gm().myInfo.unionPercent = -1;  // one grade per merge, whatever the draw
  if (c.prepare) c.prepare(gm());
  Drag(c.from, c.to);
  // Without the wait, the board would be read while a merge is still under way.
  Seconds(1);  // a merge takes about 0.3 s

  EXPECT_EQ(Board(), c.after);
  EXPECT_EQ(SavedBoard(), c.after);
  for (CatSlot* s : gm().allSlots) {
    const SlotData* r = Record(s->id);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->isCat, s->cat ? 1 : 0) << "slot " << s->id;
  }
  // Every cat is back at rest, seated exactly on its slot.
  EXPECT_EQ(gm().selectCat1, nullptr);
  EXPECT_EQ(gm().selectCat2, nullptr);
  for (CatSlot* s : gm().allSlots) {
    if (!s->cat) continue;
    EXPECT_NEAR(Distance2D(s->cat->gameObject->position(), s->gameObject->position()), 0, 1e-3) << "slot " << s->id;
    EXPECT_EQ(s->cat->gameObject->transform.localScale(), (ww::Vec3{1, 1, 1})) << "slot " << s->id;
    // Slot and cat point at each other, and the cat keeps the slot's id besides. A move or swap
    // has to update all of these together, or a later drag would start from the wrong slot.
    EXPECT_EQ(s->cat->catSlot, s);
    EXPECT_EQ(s->cat->slotID, s->id);
    // Only a cat on the field fights.
    EXPECT_EQ(bool(s->cat->attackRoutine), s->isField) << "slot " << s->id;
  }
}

// The slot number is captured instead of a cat because the cats exist only once the board is
// restored. The slot must hold a cat by then, as the pointer is used unchecked.
Prepare Busy(int slot) {
  return [slot](GameManager& g) { g.FindSlot(slot)->cat->isUnion = true; };
}
Prepare Locked(int slot) {
  return [slot](GameManager& g) { g.FindSlot(slot)->cat->isLock = true; };
}

// The name of a row becomes part of its test's name, so it must be unique and hold only letters,
// digits and underscores. Slots 0 to 3 here are make slots, 15 and 16 are field slots, and 20 is
// closed. Busy and Locked mark the cat being dropped on, not the one carried.
INSTANTIATE_TEST_SUITE_P(
    Table, BoardDrop,
    ::testing::Values(
        DropCase{"EqualCatsMerge", {{0, 0, 1}, {1, 0, 1}}, 1, 0, {{0, 0, 2}}},
        DropCase{"EqualFieldCatTakesTheMerge", {{0, 3, 2}, {15, 3, 2}}, 0, 15, {{15, 3, 3}}},
        DropCase{"EqualButBusyPartnerReturns", {{0, 0, 1}, {1, 0, 1}}, 1, 0, {{0, 0, 1}, {1, 0, 1}}, Busy(0)},
        DropCase{"EqualButBusyFieldPartnerReturns", {{0, 0, 1}, {15, 0, 1}}, 0, 15, {{0, 0, 1}, {15, 0, 1}}, Busy(15)},
        DropCase{"OtherKindSwaps", {{0, 0, 1}, {1, 4, 1}}, 1, 0, {{0, 4, 1}, {1, 0, 1}}},
        DropCase{"OtherGradeSwaps", {{0, 0, 2}, {15, 0, 1}}, 0, 15, {{0, 0, 1}, {15, 0, 2}}},
        DropCase{"EmptyMakeSlotMoves", {{0, 0, 1}}, 0, 2, {{2, 0, 1}}},
        DropCase{"EmptyFieldSlotMoves", {{0, 8, 3}}, 0, 16, {{16, 8, 3}}},
        DropCase{"LockedCatsSlotReturns", {{0, 0, 1}, {1, 0, 1}}, 1, 0, {{0, 0, 1}, {1, 0, 1}}, Locked(0)},
        DropCase{"ClosedSlotReturns", {{0, 0, 1}}, 0, 20, {{0, 0, 1}}},
        DropCase{"OwnSlotReturns", {{15, 0, 1}}, 15, 15, {{15, 0, 1}}},
        DropCase{"RecycleRemoves", {{0, 0, 1}, {1, 4, 2}}, 1, kRecycle, {{0, 0, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The point lies over no slot, so the cat goes back to slot 3, a make slot, with that seat's sound
// played once.
TEST_F(BoardTest, ADropOnNothingReturnsTheCat) {
  StartWith({{3, 5, 2}});
  DragPoints(PointOf(3), EmptyPoint());
  EXPECT_EQ(Board(), (std::vector<Seat>{{3, 5, 2}}));
  EXPECT_EQ(Heard("CatReturn"), 1);
}

// Each drop plays a single seat sound. In a swap it is chosen by where the other cat lands:
// dropping slot 0 on slot 15 sends cat 4 to the make slot, so CatReturn is heard and SetSlot is
// not. Sounds are cleared after the restore so that only the drag is counted.
TEST_F(BoardTest, SeatSoundsTellMakeFromFieldAndTheSwappedInCatIsTheOneHeard) {
  struct Case {
    std::vector<Seat> before;
    int from, to;
    int catReturn, setSlot;
  };
  const Case cases[] = {
      {{{0, 0, 1}}, 0, 0, 1, 0},               // back to its own make slot
      {{{15, 0, 1}}, 15, 15, 0, 1},            // back to its own field slot
      {{{0, 0, 1}, {15, 4, 1}}, 0, 15, 1, 0},  // the field cat goes to the make slot audibly
      {{{0, 0, 1}, {15, 4, 1}}, 15, 0, 0, 1},  // the make cat goes to the field audibly
  };
  for (const Case& c : cases) {
    StartWith(c.before);
    ClearSounds();
    Drag(c.from, c.to);
    EXPECT_EQ(Heard("CatReturn"), c.catReturn) << c.from << " -> " << c.to;
    EXPECT_EQ(Heard("SetSlot"), c.setSlot) << c.from << " -> " << c.to;
  }
}

// Both currencies are noted before the drag and must be unchanged after it. The emptied record
// holds -1 for cat and grade, and the bottom bar returns to the make button with the bin hidden.
TEST_F(BoardTest, RecyclingPlaysItsSoundAndGivesNothingBack) {
  StartWith({{0, 0, 1}});
  int stars = gm().myInfo.tear, dia = gm().myInfo.diamond;
  ClearSounds();
  Drag(0, kRecycle);
  EXPECT_EQ(Heard("ReCycle"), 1);
  EXPECT_EQ(CatIn(0), nullptr);
  EXPECT_EQ(gm().myInfo.tear, stars);
  EXPECT_EQ(gm().myInfo.diamond, dia);
  EXPECT_EQ(Record(0)->catID, -1);
  EXPECT_EQ(Record(0)->catGrade, -1);
  EXPECT_TRUE(gm().makeBtn->activeSelf());
  EXPECT_FALSE(gm().recycle->activeSelf());
}

// Equal means the same cat and the same grade. With cat 0 of grade 1 lifted, slot 1 stays white,
// slot 2 turns grey for its grade and slot 3 for its kind. Letting go over the cat's own slot must
// clear every tint.
TEST_F(BoardTest, LiftingTintsTheEqualMakeCatsWhiteAndTheOthersGreyUntilTheDrop) {
  StartWith({{0, 0, 1}, {1, 0, 1}, {2, 0, 2}, {3, 4, 1}});
  auto& in = scene().input;
  in.PressFinger(PointOf(0));
  Frames(2);
  ASSERT_EQ(gm().selectCat1, CatIn(0));
  EXPECT_EQ(CatIn(1)->makeOBj->color, ww::Color::White());
  EXPECT_EQ(CatIn(2)->makeOBj->color, gm().greyColor);
  EXPECT_EQ(CatIn(3)->makeOBj->color, gm().greyColor);
  EXPECT_EQ(gm().selectCat1->gameObject->transform.localScale(), gm().bigVector);
  in.ReleaseFinger(PointOf(0));
  Frames(1);
  for (int id : {0, 1, 2, 3}) EXPECT_EQ(CatIn(id)->makeOBj->color, ww::Color::White()) << id;
}

// The attack routine follows the position of the carried cat, not the drop: it starts over slot 16
// while the finger is still down and stops again over make slot 4.
TEST_F(BoardTest, ACarriedCatFollowsTheFingerAndFightsOnlyOverTheField) {
  StartWith({{0, 0, 1}});
  Cat* cat = CatIn(0);
  auto& in = scene().input;
  in.PressFinger(PointOf(0));
  Frames(1);
  ww::Vec2 over = PointOf(16);  // an open, empty field slot
  in.MoveFinger(over);
  Frames(1);
  EXPECT_NEAR(Distance2D(cat->gameObject->position(), Slot(16)->gameObject->position()), 0, 1e-3);
  EXPECT_TRUE(cat->attackRoutine);
  in.MoveFinger(PointOf(4));
  Frames(1);
  EXPECT_FALSE(cat->attackRoutine);
  in.ReleaseFinger(PointOf(4));
  Frames(1);
}

// The bin appears from stage 4 on, or at an earlier stage once there has been a rebirth: stage 3
// with none hides it, stage 2 with one shows it.
TEST_F(BoardTest, WhatTheBottomBarShowsWhileACatIsCarried) {
  struct Case {
    int stage, rebirth;
    bool bin;
  };
  const Case cases[] = {{3, 0, false}, {4, 0, true}, {2, 1, true}};
  for (const Case& c : cases) {
    StartWith({{0, 0, 1}});
    gm().myInfo.stage = c.stage;
    gm().myInfo.rebirthCnt = c.rebirth;
    // With the tutorial at step 2, cat 0 could not be lifted at stage 3 and the bar would not
    // change at all.
    gm().myInfo.tutorial = 3;
    scene().input.PressFinger(PointOf(0));
    Frames(1);
    EXPECT_FALSE(gm().makeBtn->activeSelf()) << c.stage;
    EXPECT_EQ(gm().recycle->activeSelf(), c.bin) << c.stage;
    scene().input.ReleaseFinger(PointOf(0));
    Frames(1);
    EXPECT_TRUE(gm().makeBtn->activeSelf()) << c.stage;
    EXPECT_FALSE(gm().recycle->activeSelf()) << c.stage;
  }
}

TEST_F(BoardTest, NoPickUpWhilePlayIsStoppedOrTheTouchBeganOnTheScreen) {
  StartWith({{0, 0, 1}});
  gm().isStop = true;
  Drag(0, 2);
  EXPECT_EQ(Board(), (std::vector<Seat>{{0, 0, 1}}));
  gm().isStop = false;

  // A picture that takes taps lies over the cat.
  auto* canvas = scene().CreateObject("cover");
  canvas->AddComponent<ww::Canvas>()->sortingOrder = 700;
  auto* img = scene().CreateObject("sheet", canvas)->AddComponent<ww::Image>();
  ww::Vec2 p = PointOf(0);
  img->gameObject->transform.SetLocalPosition({p.x, p.y, 0});
  img->size = {200, 200};
  Drag(0, 2);
  EXPECT_EQ(Board(), (std::vector<Seat>{{0, 0, 1}}));

  // The same drag now works, which proves that the two refusals above came from the stop flag and
  // the cover and not from a gesture that misses the cat.
  canvas->SetActive(false);
  Drag(0, 2);
  EXPECT_EQ(Board(), (std::vector<Seat>{{2, 0, 1}}));
}

// Here the mark is on the cat under the finger itself, while the rows of the drop table mark the
// partner it is dropped on.
TEST_F(BoardTest, BusyAndLockedCatsStayPut) {
  for (const Prepare& mark : {Busy(0), Locked(0)}) {
    StartWith({{0, 0, 1}});
    mark(gm());
    Drag(0, 2);
    EXPECT_EQ(Board(), (std::vector<Seat>{{0, 0, 1}}));
  }
}

// The cat loses its record and its object while the finger is still down, so selectCat1 was set
// for a cat that is gone by the drop. The release must write nothing to slot 2, clear the
// selection and bring the make button back.
TEST_F(BoardTest, ACatTakenOffTheBoardWhileCarriedIsNotSeatedAgain) {
  StartWith({{0, 0, 1}});
  auto& in = scene().input;
  in.PressFinger(PointOf(0));
  Frames(1);
  Cat* cat = gm().selectCat1;
  ASSERT_NE(cat, nullptr);
  gm().RemoveSlotData(Slot(0));
  scene().pools.Despawn(cat->gameObject);
  in.MoveFinger(PointOf(2));
  Frames(1);
  in.ReleaseFinger(PointOf(2));
  Frames(1);
  EXPECT_EQ(Board(), std::vector<Seat>{});
  EXPECT_EQ(Record(2)->isCat, 0);
  EXPECT_EQ(gm().selectCat1, nullptr);
  EXPECT_TRUE(gm().makeBtn->activeSelf());
}

// ------------------------------------------------------------------ the tutorial's limits

struct TutorialCase {
  const char* name;
  int stage, tutorial;
  std::vector<Seat> before;
  int from, to;
  std::vector<Seat> after;
  int tutorialAfter;
};

void PrintTo(const TutorialCase& c, std::ostream* os) { *os << c.name; }

class BoardTutorialDrop : public BoardTest, public ::testing::WithParamInterface<TutorialCase> {};

// Stage, step and rebirth count are written over the restored player before the drag, so the row
// alone decides which limits apply. A refused gesture must leave both the board and the step as
// they were.
TEST_P(BoardTutorialDrop, OnlyTheTaughtGestureWorks) {
  const TutorialCase& c = GetParam();
  StartWith(c.before);
  gm().myInfo.stage = c.stage;
  gm().myInfo.tutorial = c.tutorial;
  gm().myInfo.rebirthCnt = 0;
  Drag(c.from, c.to);
  Seconds(1);
  EXPECT_EQ(Board(), c.after);
  EXPECT_EQ(gm().myInfo.tutorial, c.tutorialAfter);
}

// At stage 3 with step 2, cat 0 does not lift but cat 4 does. It may move to an empty slot without
// advancing the step, but it swaps only with the cat on field slot 15, and that swap is the one
// row where the step changes, from 2 to 3.
INSTANTIATE_TEST_SUITE_P(
    Table, BoardTutorialDrop,
    ::testing::Values(
        TutorialCase{"Stage2FieldCatCannotBeLifted", 2, 1, {{15, 0, 2}}, 15, 0, {{15, 0, 2}}, 1},
        TutorialCase{"Stage2FreshCatCannotGoToTheField", 2, 1, {{0, 0, 1}}, 0, 15, {{0, 0, 1}}, 1},
        TutorialCase{"Stage2FreshCatMayMoveAmongMakeSlots", 2, 1, {{0, 0, 1}}, 0, 2, {{2, 0, 1}}, 1},
        TutorialCase{"Stage2NoSwaps", 2, 2, {{0, 0, 1}, {1, 4, 1}}, 1, 0, {{0, 0, 1}, {1, 4, 1}}, 2},
        TutorialCase{
            "Stage2NoMergeOntoTheFirstFieldSlot", 2, 2, {{0, 0, 1}, {15, 0, 1}}, 0, 15, {{0, 0, 1}, {15, 0, 1}}, 2},
        TutorialCase{"Stage2MergeAmongMakeSlots", 2, 1, {{0, 0, 1}, {1, 0, 1}}, 1, 0, {{0, 0, 2}}, 1},
        TutorialCase{"Stage3OnlyThePoisonCatLifts", 3, 2, {{0, 0, 1}}, 0, 2, {{0, 0, 1}}, 2},
        TutorialCase{"Stage3SwapOntoTheFieldCatEndsTheTutorial",
                     3,
                     2,
                     {{0, 4, 1}, {15, 0, 1}},
                     0,
                     15,
                     {{0, 0, 1}, {15, 4, 1}},
                     3},
        TutorialCase{"Stage3SwapElsewhereReturns", 3, 2, {{0, 4, 1}, {1, 0, 1}}, 0, 1, {{0, 4, 1}, {1, 0, 1}}, 2},
        TutorialCase{"Stage3MoveToAnEmptySlotKeepsTheStep", 3, 2, {{0, 4, 1}}, 0, 2, {{2, 4, 1}}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Each step has one right seat: slot 15 for the first cat at stage 1, slot 16 for the grade 2 cat
// at stage 2. The right seat moves the step on by one, clears isTutorial and stops the pointer;
// the wrong one leaves all three alone.
TEST_F(BoardTest, SeatingTheTaughtCatFinishesTheStepOnceAPointerRuns) {
  struct Case {
    int stage, tutorial;
    Seat cat;
    int to;
    int tutorialAfter;
  };
  const Case cases[] = {
      {1, 0, {0, 0, 1}, 15, 1},
      {1, 0, {0, 0, 1}, 16, 0},
      {2, 1, {0, 0, 2}, 16, 2},
      {2, 1, {0, 0, 2}, 15, 1},  // the merged cat belongs on the second field slot
  };
  for (const Case& c : cases) {
    StartWith({c.cat});
    gm().myInfo.stage = c.stage;
    gm().myInfo.tutorial = c.tutorial;
    gm().myInfo.rebirthCnt = 0;
    gm().isTutorial = true;
    // This routine never ends by itself, so if it is no longer running after the drag, the game
    // has stopped it.
    gm().fingerRoutine = gm().StartRoutine([]() -> ww::Routine {
      while (true) co_await ww::NextFrame();
    }());
    Drag(c.cat.slot, c.to);
    EXPECT_EQ(gm().myInfo.tutorial, c.tutorialAfter) << c.stage << " -> " << c.to;
    // An unchanged step means the lesson is still on. Row one goes from 0 to 1, so both flags must
    // be false; row two stays at 0, so both must be true.
    EXPECT_EQ(gm().isTutorial, c.tutorialAfter == c.tutorial) << c.stage << " -> " << c.to;
    EXPECT_EQ(scene().routines().IsRunning(gm().fingerRoutine), c.tutorialAfter == c.tutorial);
  }
}

}  // namespace

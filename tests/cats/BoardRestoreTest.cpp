// Start-up rebuilds the board from the saved slot records; records the map or the pool
// cannot honour are logged and leave no cat behind.
#include "BoardRig.h"

#include <algorithm>

#include "platform/Log.h"

namespace {

// Matches a fragment anywhere in any captured line. Lines from earlier starts count too, so clear
// the capture before the start under test.
bool Logged(const std::string& part) {
  const auto& lines = ww::Log::Captured();
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

TEST_F(BoardTest, TheSavedBoardComesBackWithItsGradesAndDamage) {
  MyInfo m = Veteran({{0, 0, 1}, {4, 9, 3}, {15, 20, 7}, {17, 13, 2}});
  m.cardDatas[9].damage = 40;
  StartWith(m);
  EXPECT_EQ(Board(), (std::vector<Seat>{{0, 0, 1}, {4, 9, 3}, {15, 20, 7}, {17, 13, 2}}));
  // The seat gives only a kind and a grade; damage is worked out again from the card's 40 at grade
  // 3, while standardDamage keeps the ungraded 40.
  EXPECT_EQ(CatIn(4)->damage, GradeDamage(40, 3));
  EXPECT_EQ(CatIn(4)->standardDamage, 40);
  EXPECT_FALSE(CatIn(4)->attackRoutine);  // make look
  EXPECT_TRUE(CatIn(15)->attackRoutine);  // field look
  EXPECT_EQ(CatIn(15)->gameObject->parent(), gm().catView);
  EXPECT_EQ(gm().GetCats().size(), 4u);
  // Despite its name this list also holds the cats on field slots 15 and 17.
  EXPECT_EQ(gm().makeCats.size(), 4u);
  EXPECT_EQ(SavedBoard(), Board());
}

TEST_F(BoardTest, RecordsTheBoardCannotHonourAreLoggedAndLeaveNoCat) {
  struct Case {
    const char* what;
    SlotData record;
    const char* logged;
  };
  const Case cases[] = {
      {"a slot the map does not have", {40, 1, 0, 1}, "slot 40"},
      {"a cat with no resource", {3, 1, 99, 1}, "cat 99"},
      {"a second record for one slot", {0, 1, 4, 2}, "second slot record"},
  };
  for (const Case& c : cases) {
    MyInfo m = Veteran({{0, 0, 1}});
    // Slot 3 already has a record, so this case replaces it; appending would turn it into a
    // duplicate-slot case. The other two need an additional record.
    if (c.record.slotID == 3)
      m.slotDatas[3] = c.record;
    else
      m.slotDatas.push_back(c.record);
    // Without this, a message from an earlier case could satisfy the check.
    ww::Log::ClearCaptured();
    StartWith(m);
    EXPECT_TRUE(Logged(c.logged)) << c.what;
    // For the duplicate case this also shows that the first record wins: slot 0 keeps cat 0 of
    // grade 1, not cat 4 of grade 2.
    EXPECT_EQ(Board(), (std::vector<Seat>{{0, 0, 1}})) << c.what;
    // No cat stands on the board outside a slot.
    EXPECT_EQ(gm().makeCats.size(), 1u) << c.what;
  }
}

TEST_F(BoardTest, ClosedSlotsShowTheirLockedLookAndOpenOneByOne) {
  StartWith(std::vector<Seat>{});
  ASSERT_EQ(gm().myInfo.fieldSlotCnt, 3);
  int open = 0;
  for (CatSlot* s : gm().fieldSlots) {
    // Exactly one of the slot and its locked look is active, never both or neither.
    EXPECT_NE(s->gameObject->activeSelf(), s->lockedObj->activeSelf()) << s->id;
    open += s->gameObject->activeSelf();
  }
  EXPECT_EQ(open, 3);
  gm().FieldSlotOpen();
  EXPECT_EQ(gm().myInfo.fieldSlotCnt, 4);
  EXPECT_TRUE(gm().fieldSlots[3]->gameObject->activeSelf());
  EXPECT_FALSE(gm().fieldSlots[3]->lockedObj->activeSelf());
  // The count stops with the map's twelve field slots.
  for (int i = 0; i < 20; ++i) gm().FieldSlotOpen();
  EXPECT_EQ(gm().myInfo.fieldSlotCnt, 12);
  for (CatSlot* s : gm().fieldSlots) EXPECT_TRUE(s->gameObject->activeSelf());
}

TEST_F(BoardTest, SlotDataSaveRewritesEveryRecordFromTheBoard) {
  StartWith({{0, 0, 2}, {16, 5, 4}});
  // With the old records gone, the save has to build the whole list from the board, not just
  // update entries.
  gm().myInfo.slotDatas.clear();
  gm().slotDataSave();
  const auto& r = gm().myInfo.slotDatas;
  ASSERT_EQ(r.size(), gm().allSlots.size());
  EXPECT_EQ(r.front().slotID, gm().makeSlots.front()->id);
  EXPECT_EQ(r.back().slotID, gm().fieldSlots.back()->id);
  // Empty slots get a record of zeros. Since 0 is also a real cat kind, as in slot 0 here, isCat
  // alone tells an empty slot from one holding cat 0.
  for (const SlotData& d : r) {
    Cat* cat = CatIn(d.slotID);
    EXPECT_EQ(d.isCat, cat ? 1 : 0);
    EXPECT_EQ(d.catID, cat ? cat->id : 0);
    EXPECT_EQ(d.catGrade, cat ? cat->grade : 0);
  }
}

}  // namespace

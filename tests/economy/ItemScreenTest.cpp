// The item screen: each item card's level as it changes play, summon +1 paid with
// level-up points, and the board following the new grade and slots once the screen closes.
#include "CardScreenRig.h"
#include "economy/CardDescPanel.h"
#include "economy/ItemPanel.h"
#include "economy/MakePlusDescPanel.h"

namespace {

// Adds two lookups to the card screen rig; the tests below set up a record, tap through the item
// screen and its detail, then read back the record and the board.
class ItemScreen : public CardScreenTest {
 protected:
  // The type alone is not enough here: the forItems flag picks the detail that serves item cards.
  // The result is null if no such screen exists, and callers use it unchecked.
  CardDescPanel* ItemDesc() {
    for (Screen* s : Screens())
      if (auto* d = dynamic_cast<CardDescPanel*>(s); d && d->forItems) return d;
    return nullptr;
  }
  // Counts the slots whose objects are active, so it shows what the board displays rather than
  // what makeSlotCnt records.
  int OpenMakeSlots() {
    int n = 0;
    for (CatSlot* s : gm().makeSlots) n += s->gameObject->activeSelf();
    return n;
  }
};

TEST_F(ItemScreen, EachItemLevelChangesPlay) {
  struct Case {
    int card, level;
  } cases[] = {{25, 4}, {26, 2}, {27, 1}, {28, 5}, {29, 9}};
  for (auto& c : cases) {
    MyInfo m = Collector();
    // The dearest case is card 29 at level 9, which costs 100 * 9 + 100 = 1000 stars.
    m.tear = 5000;
    m.cardDatas[size_t(c.card)].level = c.level;
    m.cardDatas[size_t(c.card)].curCnt = 40;
    StartWith(m);
    int slots = OpenMakeSlots();
    Open("itemBtn");
    // Tiles count from card 24, so card 25 sits on tile 1 and card 29 on tile 5.
    Open("ItemPanel.cardPanels[" + std::to_string(c.card - 24) + "]");
    ASSERT_TRUE(ItemDesc()->IsShown()) << c.card;
    ASSERT_TRUE(Tap("CardDescPanel.levelupBtn"));
    Frames(2);
    // The effects follow the level reached: card 25 going from 4 to 5 gives 6 - 0.5 = 5.5, and
    // card 28 going from 5 to 6 gives 22.
    const int L = c.level + 1;
    EXPECT_EQ(Card(c.card).level, L);
    const MyInfo& r = gm().myInfo;
    switch (c.card) {
      case 25: EXPECT_FLOAT_EQ(r.maketime, 6 - 0.1f * float(L)); break;
      case 26: EXPECT_EQ(r.makeMaxCnt, L + 6); break;
      // This level-up adds one to the stored slot count instead of deriving it from L.
      case 27: EXPECT_EQ(r.makeSlotCnt, 10); break;
      case 28: EXPECT_EQ(r.makePercent, 2 * L + 10); break;
      case 29: EXPECT_EQ(r.unionPercent, 2 * L + 10); break;
    }
    // The board takes the new slots when the screen closes.
    Tap("CardDescPanel.xBtn");
    Seconds(0.6f);
    ASSERT_TRUE(Tap("ItemPanel.xBtn"));
    Frames(2);
    EXPECT_EQ(OpenMakeSlots(), c.card == 27 ? slots + 1 : slots) << c.card;
  }
}

TEST_F(ItemScreen, SlotPlusAtItsMaximumShowsMaxAndNoLevelUp) {
  MyInfo m = Collector();
  m.cardDatas[27].level = 6;
  // Level 6 asks for all 7 copies and 700 stars, which Collector's 1000 cover.
  m.cardDatas[27].maxCnt = 7;
  m.cardDatas[27].curCnt = 7;
  StartWith(m);
  Open("itemBtn");
  Open("ItemPanel.cardPanels[3]");
  ASSERT_TRUE(Tap("CardDescPanel.levelupBtn"));
  Frames(2);
  EXPECT_EQ(Card(27).level, 7);
  EXPECT_EQ(Card(27).maxCnt, 7);
  EXPECT_EQ(gm().myInfo.makeSlotCnt, 10);
  EXPECT_EQ(ItemDesc()->progressText->text, "Max");
  // Tap skips buttons that are inactive, disabled or not interactable, so false means the level-up
  // can't be pressed.
  EXPECT_FALSE(Tap("CardDescPanel.levelupBtn"));
}

TEST_F(ItemScreen, SummonPlusSpendsPointsAndRaisesTheBoardOnLeaving) {
  MyInfo m = Collector({{0, 0, 2}, {1, 4, 5}});
  m.makeGrade = 3;
  m.cardDatas[24].level = 3;
  m.cardDatas[24].maxCnt = 4;
  // Level 3 costs 4 points, so 5 pay for one level and leave 1.
  m.cardDatas[24].curCnt = 5;
  StartWith(m);
  Open("itemBtn");
  Open("ItemPanel.cardPanels[0]");
  auto* plus = Find<MakePlusDescPanel>();
  ASSERT_TRUE(plus->IsShown());
  EXPECT_FALSE(plus->levelupMaskObj->activeSelf());
  ASSERT_TRUE(Tap("MakePlusDescPanel.levelupBtn"));
  ASSERT_TRUE(Tap("MakePlusDescPanel.levelupBtn"));  // within the second: ignored
  Frames(2);
  EXPECT_EQ(Card(24).level, 4);
  EXPECT_EQ(Card(24).curCnt, 1);
  EXPECT_EQ(Card(24).maxCnt, 4);
  EXPECT_EQ(gm().myInfo.makeGrade, 4);
  EXPECT_EQ(gm().myInfo.tear, 1000);                // no stars involved
  EXPECT_TRUE(plus->levelupMaskObj->activeSelf());  // one point left: covered
  Seconds(1.1f);
  // The cover doesn't stop Tap from pressing the button, so the level-up itself has to refuse.
  ASSERT_TRUE(Tap("MakePlusDescPanel.levelupBtn"));
  Frames(2);
  EXPECT_EQ(Card(24).level, 4);  // short of points: nothing

  EXPECT_EQ(CatIn(0)->grade, 2);  // the board waits for the screen to close
  Tap("MakePlusDescPanel.xBtn");
  Seconds(0.6f);
  ASSERT_TRUE(Tap("ItemPanel.xBtn"));
  Seconds(1);
  // The new grade 4 is a floor: the grade 2 cat rises to it, and the grade 5 cat keeps its own.
  EXPECT_EQ(CatIn(0)->grade, 4);
  EXPECT_EQ(CatIn(1)->grade, 5);
  EXPECT_EQ(Saved().makeGrade, 4);
}

TEST_F(ItemScreen, AnItemNotOwnedIgnoresItsTile) {
  MyInfo m = Collector();
  m.cardDatas[29].curCnt = 0;
  StartWith(m);
  Open("itemBtn");
  // The tile still takes the press, so what is tested is that no detail opens.
  ASSERT_TRUE(Tap("ItemPanel.cardPanels[5]"));
  Seconds(0.5f);
  EXPECT_FALSE(ItemDesc()->IsShown());
}

}  // namespace

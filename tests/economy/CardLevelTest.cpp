// A card's level bought on its detail panel: for stars, for diamonds in one step, the
// points it pays landing on the summon +1 card, the lock against a double press, and the
// presses that must spend nothing.
#include "CardScreenRig.h"
#include "economy/CardDescPanel.h"
#include "economy/CatPanel.h"
#include "economy/DiaLevelupPanel.h"
#include "economy/LevelupResultPanel.h"
#include "economy/WarningPanel.h"

namespace {

class CardLevel : public CardScreenTest {
 protected:
  void OpenCard(int id) {
    Open("catBtn");
    Open("CatPanel.cardPanels[" + std::to_string(id) + "]");
    ASSERT_TRUE(IsShown<CardDescPanel>());
  }
  CardDescPanel& Desc() { return *Find<CardDescPanel>(); }
};

TEST_F(CardLevel, StarsAndCopiesBuyALevelThatReachesTheBoardAndPaysAPoint) {
  MyInfo m = Collector({{15, 0, 3}});
  m.cardDatas[0].curCnt = 7;
  m.cardDatas[24].curCnt = 0;
  StartWith(m);
  OpenCard(0);
  EXPECT_EQ(Desc().starCost, 50);
  ww::BigInteger before = CatIn(15)->damage;

  ASSERT_TRUE(Tap("CardDescPanel.levelupBtn"));
  EXPECT_EQ(Card(0).level, 2);
  EXPECT_EQ(Card(0).curCnt, 2);
  EXPECT_EQ(gm().myInfo.tear, 950);
  EXPECT_EQ(Card(0).damage, 20 + 4);
  EXPECT_EQ(CatIn(15)->damage, GradeDamage(24, 3));
  EXPECT_GT(CatIn(15)->damage, before);
  EXPECT_EQ(Saved().cardDatas[0].level, 2);
  ASSERT_TRUE(IsShown<LevelupResultPanel>());
  EXPECT_EQ(Find<LevelupResultPanel>()->point, 1);
  EXPECT_EQ(Find<CatPanel>()->starText->text, "950");

  // The point flies to the collection's counter and is added when it lands.
  EXPECT_EQ(Card(24).curCnt, 0);
  Seconds(3);
  EXPECT_EQ(Card(24).curCnt, 1);
  EXPECT_EQ(Find<CatPanel>()->levelupText->text, "1");
  EXPECT_EQ(Saved().cardDatas[24].curCnt, 1);
}

TEST_F(CardLevel, APressWithinASecondOfTheLastIsIgnored) {
  MyInfo m = Collector();
  m.cardDatas[0].curCnt = 20;
  StartWith(m);
  OpenCard(0);
  ASSERT_TRUE(Tap("CardDescPanel.levelupBtn"));
  ASSERT_TRUE(Tap("CardDescPanel.levelupBtn"));
  Seconds(0.9f);
  ASSERT_TRUE(Tap("CardDescPanel.levelupBtn"));
  EXPECT_EQ(Card(0).level, 2);
  EXPECT_EQ(gm().myInfo.tear, 950);
  Seconds(0.2f);
  ASSERT_TRUE(Tap("CardDescPanel.levelupBtn"));
  EXPECT_EQ(Card(0).level, 3);
  EXPECT_EQ(gm().myInfo.tear, 950 - 60);
}

TEST_F(CardLevel, ShortfallsOpenTheDiamondOfferAndItBuysTheLevelOnce) {
  // An epic card one copy and 30 stars short: 1 + 80 diamonds.
  MyInfo m = Collector();
  m.tear = 120;
  m.cardDatas[2].curCnt = 1;
  StartWith(m);
  OpenCard(2);
  EXPECT_EQ(Desc().cardX, 1);
  EXPECT_EQ(Desc().tearX, 30);
  EXPECT_EQ(Desc().diaCost, 81);
  ASSERT_TRUE(Tap("CardDescPanel.levelupBtn"));
  Seconds(0.5f);
  ASSERT_TRUE(IsShown<DiaLevelupPanel>());
  EXPECT_EQ(Card(2).level, 1);  // nothing spent yet
  EXPECT_EQ(gm().myInfo.tear, 120);
  EXPECT_EQ(gm().myInfo.diamond, 300);
  EXPECT_EQ(Find<DiaLevelupPanel>()->costText->text, "81");

  ASSERT_TRUE(Tap("DiaLevelupPanel.okBtn"));
  Tap("DiaLevelupPanel.okBtn");  // a second tap while it closes buys nothing more
  Seconds(1);
  EXPECT_EQ(Card(2).level, 2);
  EXPECT_EQ(Card(2).curCnt, 0);
  EXPECT_EQ(gm().myInfo.tear, 0);
  EXPECT_EQ(gm().myInfo.diamond, 300 - 81);
  EXPECT_FALSE(IsShown<DiaLevelupPanel>());
  EXPECT_EQ(Find<LevelupResultPanel>()->point, 5);
  EXPECT_EQ(Saved().diamond, 300 - 81);
}

TEST_F(CardLevel, TooFewDiamondsWarnAndSpendNothing) {
  MyInfo m = Collector();
  m.diamond = 50;
  m.cardDatas[3].curCnt = 0;
  m.cardDatas[3].level = 2;  // owned, but the legend's copy costs 400
  StartWith(m);
  OpenCard(3);
  ASSERT_TRUE(Tap("CardDescPanel.levelupBtn"));
  Seconds(0.5f);
  ASSERT_TRUE(Tap("DiaLevelupPanel.okBtn"));
  Seconds(0.5f);
  ASSERT_TRUE(IsShown<WarningPanel>());
  EXPECT_EQ(Find<WarningPanel>()->id, 1);
  EXPECT_EQ(Card(3).level, 2);
  EXPECT_EQ(gm().myInfo.diamond, 50);
  EXPECT_EQ(gm().myInfo.tear, 1000);
  ASSERT_TRUE(Tap("WarningPanel.btn"));  // closes, until the shop exists
  Seconds(0.6f);
  EXPECT_FALSE(IsShown<WarningPanel>());
}

TEST_F(CardLevel, ACardNotOwnedShowsNoWayToLevelItOrUseIt) {
  StartWith(Collector());
  OpenCard(7);
  EXPECT_TRUE(Desc().nothave);
  EXPECT_FALSE(Tap("CardDescPanel.levelupBtn"));
  EXPECT_FALSE(Tap("CardDescPanel.useBtn"));
  EXPECT_TRUE(Desc().notOwnedText->gameObject->activeInHierarchy());
  EXPECT_EQ(Card(7).level, 1);
  EXPECT_EQ(gm().myInfo.tear, 1000);
}

TEST_F(CardLevel, TheSquadButtonShowsForOwnedCardsOutsideAFullSquad) {
  struct Case {
    int card;
    std::vector<int> squad;
    bool useShown, badgeShown;
  } cases[] = {
      {1, {0, 4, 8, 12}, true, false},  // owned, not in the squad
      {4, {0, 4, 8, 12}, false, true},  // in the squad
      {1, {0, 4, 8}, false, false},     // the squad still grows by itself
  };
  for (auto& c : cases) {
    MyInfo m = Collector();
    m.selectCats = c.squad;
    m.cardDatas[1].curCnt = 2;
    m.cardDatas[4].curCnt = 2;
    StartWith(m);
    OpenCard(c.card);
    EXPECT_EQ(Desc().useBtn->gameObject->activeInHierarchy(), c.useShown) << "card " << c.card;
    EXPECT_EQ(Desc().alreadyUseObj->activeInHierarchy(), c.badgeShown) << "card " << c.card;
  }
}

}  // namespace

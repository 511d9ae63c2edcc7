// The background screen: choosing shows the background everywhere at once, buying takes
// diamonds only when there are enough, and the locks keep unowned backgrounds out of reach.
#include "GameRig.h"
#include "battle/BGBuyPanel.h"
#include "battle/BGPanel.h"
#include "core/GameConfig.h"
#include "economy/WarningPanel.h"
#include "platform/UI.h"

namespace {

class BackgroundTest : public GameRig {
 protected:
  // Looked up again on each call, so no test holds a panel pointer across StartWith or Restart.
  BGPanel& panel() { return *FindScreen<BGPanel>(); }
  BGBuyPanel& buy() { return *FindScreen<BGBuyPanel>(); }
  // A failed ASSERT here returns from Tap only, and the calling test carries on. The 30 frames let
  // the press play out before anything is checked.
  void Tap(const std::string& name) {
    ww::GameObject* o = scene().FindAny(name);
    ASSERT_NE(o, nullptr) << name;
    ASSERT_TRUE(o->activeInHierarchy()) << name;
    ASSERT_TRUE(o->GetComponent<ww::Button>()->Press()) << name;
    Frames(30);
  }
  std::string BoardPicture() { return gm().bg->GetComponent<ww::SpriteRenderer>()->sprite; }
  // The default of 0 means a result of 0 can be either background 0 or no stored choice.
  int StoredBG() { return ww::App::Get().settings->GetInt("BG", 0); }
  void OpenScreen(MyInfo m) {
    StartWith(m);
    Tap("bgBtn");
    ASSERT_TRUE(panel().IsShown());
  }
};

TEST_F(BackgroundTest, ChoosingShowsItOnTheBoardAndMarksItAcrossARestart) {
  MyInfo m = Veteran(20);
  // One flag per background: 0 and 2 are owned, while 1, 3 and 4 stay locked.
  m.bgs = {1, 0, 1, 0, 0};
  OpenScreen(m);
  EXPECT_TRUE(gm().isStop);
  EXPECT_FALSE(panel().entries[0]->lockObj->activeSelf());
  EXPECT_TRUE(panel().entries[1]->lockObj->activeSelf());
  EXPECT_FALSE(panel().entries[1]->btn->interactable) << "the lock keeps it from being chosen";

  Tap("BGPanel.entries[2]");
  EXPECT_EQ(StoredBG(), 2);
  EXPECT_EQ(BoardPicture(), "sprites/bg_2.svg");
  EXPECT_EQ(panel().backImage->sprite, "sprites/bg_2.svg") << "the screen's own wall follows";
  // The outline is a single object that moves under the chosen entry, so its parent tells which
  // one is marked.
  EXPECT_EQ(panel().outline->parent(), panel().entries[2]->gameObject);
  EXPECT_EQ(panel().entries[2]->btnImage->sprite, panel().blueBtn);
  EXPECT_EQ(panel().entries[0]->btnImage->sprite, panel().yellowBtn);

  Tap("BGPanel.xBtn");
  EXPECT_FALSE(panel().IsShown());
  Frames(2);
  EXPECT_FALSE(gm().isStop);
  Restart();
  EXPECT_EQ(BoardPicture(), "sprites/bg_2.svg");
}

TEST_F(BackgroundTest, BuyingTakesTheDiamondsOnlyWhenThereAreEnough) {
  // Reading the price from the game's own config keeps the test valid when prices are retuned. It
  // must be above 0, or the price - 1 case would start with -1 diamonds.
  const int price = ReadBGPrices(GameConfig::Load().raw)[3].price;
  ASSERT_GT(price, 0);
  struct Case {
    int diamonds;
    bool sold;
  };
  for (Case c : {Case{price - 1, false}, Case{price, true}}) {
    SCOPED_TRACE(c.diamonds);
    MyInfo m = Veteran(20);
    m.diamond = c.diamonds;
    OpenScreen(m);
    Tap("BGPanel.buyBtns[3]");
    ASSERT_TRUE(buy().IsShown());
    EXPECT_EQ(buy().id, 3);
    EXPECT_EQ(buy().bgImage->sprite, "sprites/bg_3.svg");
    Tap("BGBuyPanel.buyBtn");
    // The exact price leaves 0 diamonds; one diamond short leaves the balance untouched.
    EXPECT_EQ(gm().myInfo.diamond, c.sold ? 0 : c.diamonds);
    EXPECT_EQ(gm().myInfo.bgs[3], c.sold ? 1 : 0);
    EXPECT_EQ(Saved().bgs[3], c.sold ? 1 : 0);
    // A refused purchase keeps the dialog open and raises the warning; a sale closes the dialog.
    EXPECT_EQ(buy().IsShown(), !c.sold);
    EXPECT_EQ(gm().warningPanel->IsShown(), !c.sold);
    if (!c.sold) { EXPECT_EQ(gm().warningPanel->id, 1); }
    EXPECT_EQ(panel().entries[3]->lockObj->activeSelf(), !c.sold);
    EXPECT_EQ(StoredBG(), 0) << "buying is not choosing";
  }
}

TEST_F(BackgroundTest, OnlyDiamondPricesAreSold) {
  OpenScreen(Veteran(20));
  BGEntry* e = panel().entries[4];
  e->priceType = 0;
  e->BuyBtnClick();
  Frames(30);
  // Plenty of diamonds, so a refusal can only come from the price type.
  int diamonds = gm().myInfo.diamond = 99999;
  Tap("BGBuyPanel.buyBtn");
  EXPECT_EQ(gm().myInfo.diamond, diamonds);
  EXPECT_EQ(gm().myInfo.bgs[4], 0);
}

TEST_F(BackgroundTest, BeginnersCannotOpenItAndTheBackKeyHidesIt) {
  StartWith(Veteran(2));
  // Tap requires an active button that accepts the press, so the beginner is stopped after the
  // press, not by a hidden button.
  Tap("bgBtn");
  EXPECT_FALSE(panel().IsShown());

  OpenScreen(Veteran(20));
  Tap("BGPanel.buyBtns[1]");
  scene().input.PressBack();
  Frames(30);
  EXPECT_FALSE(buy().IsShown()) << "the dialog goes first";
  EXPECT_TRUE(panel().IsShown());
  scene().input.PressBack();
  Frames(30);
  EXPECT_FALSE(panel().IsShown());
}

TEST_F(BackgroundTest, MissingOrBadPricesLeaveEveryBackgroundObtainable) {
  // Entry 0 is valid, 1 has a negative price, 2 is not an object, 3 lacks its priceType and so
  // loses its price of 7 too, and 4 is absent.
  auto prices = ReadBGPrices(ww::Json::parse(R"({"backgrounds": [{"price": 10, "priceType": 1},
      {"price": -5, "priceType": 1}, "x", {"price": 7}]})"));
  ASSERT_EQ(prices.size(), 5u);
  EXPECT_EQ(prices[0].price, 10);
  for (int i = 1; i < 5; ++i) {
    EXPECT_EQ(prices[size_t(i)].id, i);
    EXPECT_EQ(prices[size_t(i)].price, 0);
    EXPECT_EQ(prices[size_t(i)].priceType, kDiamondPrice);
  }
  EXPECT_EQ(ReadBGPrices(ww::Json::object()).size(), 5u);
}

}  // namespace

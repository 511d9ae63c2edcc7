// The advert offers, the advert counter, the absence bonus, the UFO and the new-cat panel.
#include <set>

#include "EconomyRig.h"
#include "ads/ZARNAdsHandler.h"
#include "core/TextManager.h"
#include "economy/ADGiftPanel.h"
#include "economy/ADRewardPanel.h"
#include "economy/NewCatPanel.h"
#include "economy/ReconnectionPanel.h"
#include "economy/UFO.h"
#include "platform/LocalAdNetwork.h"
#include "platform/Scene.h"
#include "ui/Notice.h"

namespace {

// Plays the offers in a running game: a test starts from a save, opens a panel, presses its
// buttons, lets game time pass and then reads the diamonds, stars and advert count. Start makes
// adverts short, so a whole watch fits in a few seconds. ShowGift opens an offer of a chosen kind
// directly, without waiting for the UFO to bring one. Tests that start a game for each case drop
// the runner at the end of the pass, so nothing carries over.
class OfferPanelTest : public EconomyRig {
 protected:
  // The advert settings belong to the runner that StartWith sets up, so they have to be made again
  // after each start.
  void Start(MyInfo r = Veteran()) {
    StartWith(r);
    auto& ads = runner->ads();
    ads.SetReady();
    ads.SetVideoSeconds(0.3f);
    ads.SetAutoCloseSeconds(0.1f);
    Seconds(2.5f);
  }
  ADGiftPanel& gift() { return *gm().adGiftPanel; }
  // The id goes in before the panel is activated, because showing the panel is what draws the
  // amount for that kind. To draw again, switch the panel off first.
  void ShowGift(int id) {
    gift().id = id;
    gift().gameObject->SetActive(true);
    Frames(1);
  }
  void WatchAdvert() {
    Seconds(2);
    ASSERT_TRUE(ZARNAdsHandler::Shared().IsReady());
  }
  std::string Other(int i) { return TextManager::Instance->GetOther(i); }
  // Swaps each line break for one space, so a text wrapped for the panel compares equal to its
  // unwrapped source.
  static std::string Unwrapped(std::string s) {
    for (char& c : s)
      if (c == '\n') c = ' ';
    return s;
  }
};

TEST_F(OfferPanelTest, EachGiftKindSetsItsTitleAndAmount) {
  MyInfo r = Veteran();
  r.dropTear = 3;
  Start(r);
  struct Case {
    int id;
    std::set<int> amounts;
    bool amountShown;
  };
  const Case cases[] = {
      {1, {300, 400, 500}, true},
      {2, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, true},
      {3, {150, 10, 11, 12, 13, 14, 15}, true},
      {4, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    std::set<int> seen;
    // The amount is drawn anew at each showing. Sixty showings give even the eleven amounts of
    // kind 2 room to turn up.
    for (int i = 0; i < 60; ++i) {
      ShowGift(c.id);
      EXPECT_EQ(gift().cntText->gameObject->activeSelf(), c.amountShown);
      // The boss retry has no amount; it says what its video gives instead.
      EXPECT_EQ(gift().descText->gameObject->activeSelf(), !c.amountShown);
      if (!c.amountShown) { EXPECT_EQ(Unwrapped(gift().descText->text), Other(30)); }
      if (c.amountShown) seen.insert(gift().cnt);
      // Kind 3 comes in two forms, told apart by chargeType, and the title has to follow the form
      // that was drawn.
      if (c.id == 3) { EXPECT_EQ(gift().titleText->text, Other(gift().chargeType == 0 ? 28 : 11)); }
      gift().gameObject->SetActive(false);
    }
    // The sets must match exactly, so an amount that never came up fails just as one outside the
    // list does.
    if (c.amountShown) { EXPECT_EQ(seen, c.amounts); }
  }
}

TEST_F(OfferPanelTest, AWatchedAdvertPaysTheGiftAndCountsTowardTheExchange) {
  Start();
  int diamonds = gm().myInfo.diamond;
  ShowGift(2);
  // The amount is random, so it is read from the open panel before the press and not written into
  // the test.
  int amount = gift().cnt;
  gift().okBtn->Press();
  EXPECT_EQ(gm().myInfo.diamond, diamonds);  // nothing before the advert is watched
  // Long enough for the 0.3 second video, its closing and the payment.
  Seconds(3);
  EXPECT_EQ(gm().myInfo.diamond, diamonds + amount);
  EXPECT_EQ(gm().myInfo.adCnt, 1);
  EXPECT_FALSE(gift().IsShown());
  // Closing must also take the offer off the list of open panels, not just hide it.
  EXPECT_TRUE(gm().panels.empty());
}

TEST_F(OfferPanelTest, NoAdvertReadyLeavesTheOfferOpenAndSaysSo) {
  Start();
  // This must come after Start, which makes an advert ready.
  runner->ads().SetEmpty();
  ZARNAdsHandler::Shared().ResetCounter();
  ShowGift(0);
  int stars = gm().myInfo.tear;
  EXPECT_EQ(Notice::Showing(scene()), "");
  gift().okBtn->Press();
  Frames(1);
  EXPECT_EQ(Notice::Showing(scene()), Other(31));
  Seconds(3);
  EXPECT_EQ(Notice::Showing(scene()), "");  // the message goes by itself
  EXPECT_TRUE(gift().IsShown());
  EXPECT_EQ(gm().myInfo.tear, stars);
  EXPECT_EQ(gm().myInfo.adCnt, 0);

  // The absence bonus's video button answers the same way and pays nothing.
  gift().Close();
  Frames(30);
  // Asks for the bonus directly with a count of 5, so this test needs no log-out time in its save.
  gm().ReconnectionBonus(5);
  Frames(1);
  ReconnectionPanel* bonus = gm().reconnectionPanel;
  ASSERT_TRUE(bonus && bonus->IsShown());
  bonus->AdBtnClick();
  Frames(1);
  EXPECT_EQ(Notice::Showing(scene()), Other(31));
  EXPECT_TRUE(bonus->IsShown());
  // Compares with the stars read before the first press, so neither of the two buttons may have
  // paid.
  EXPECT_EQ(gm().myInfo.tear, stars);
}

// An exchange takes five adverts off the counter and keeps the rest: 7 shows as "7/5", pays 30
// diamonds and leaves "2/5". With 4 the count stays and nothing is paid.
TEST_F(OfferPanelTest, FiveAdvertsExchangeForThirtyDiamonds) {
  struct Case {
    int adverts;
    std::string before, after;
    bool paid;
  };
  const Case cases[] = {{4, "4/5", "4/5", false}, {5, "5/5", "0/5", true}, {7, "7/5", "2/5", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.adverts);
    MyInfo r = Veteran();
    r.adCnt = c.adverts;
    Start(r);
    ShowGift(0);
    ADRewardPanel& counter = *gm().adRewardPanel;
    Frames(1);
    EXPECT_EQ(counter.cntText->text, c.before);
    // The mask covers the button exactly when there are too few adverts to exchange.
    EXPECT_EQ(counter.btnMaskImage->gameObject->activeSelf(), !c.paid);
    int diamonds = gm().myInfo.diamond;
    counter.GetReward();
    Frames(1);
    EXPECT_EQ(counter.cntText->text, c.after);
    EXPECT_EQ(gm().myInfo.diamond, diamonds + (c.paid ? 30 : 0));
    // Seven adverts leave two after the first exchange, too few for another, so a second call must
    // not pay in any of the cases.
    counter.GetReward();  // the icons of the first exchange are still flying
    EXPECT_EQ(gm().myInfo.diamond, diamonds + (c.paid ? 30 : 0));
    runner.reset();
  }
}

TEST_F(OfferPanelTest, TheAbsenceBonusIsCollectedOnce) {
  MyInfo r = Veteran();
  // Five hours and one minute before the start gives a count of 5; the extra minute keeps the
  // absence clear of the five-hour edge and adds nothing to the count.
  r.logOutTimes = DateTimeToArr(kNow.AddSeconds(-5 * 3600 - 60));
  Start(r);
  ReconnectionPanel& bonus = *gm().reconnectionPanel;
  ASSERT_TRUE(bonus.IsShown());
  ASSERT_EQ(bonus.cnt, 5);
  EXPECT_EQ(bonus.titleText->text, Other(2));
  int diamonds = gm().myInfo.diamond;
  bonus.getBtn->Press();
  // The second press comes with no frame in between, so the first must already have closed the way
  // to another payment.
  bonus.getBtn->Press();
  Seconds(1);
  EXPECT_EQ(gm().myInfo.diamond, diamonds + 5);
  EXPECT_FALSE(bonus.IsShown());
}

TEST_F(OfferPanelTest, WatchingForTheAbsenceBonusPaysDoubleAndCloses) {
  MyInfo r = Veteran();
  r.logOutTimes = DateTimeToArr(kNow.AddSeconds(-5 * 3600 - 60));
  Start(r);
  ReconnectionPanel& bonus = *gm().reconnectionPanel;
  ASSERT_TRUE(bonus.IsShown());
  int diamonds = gm().myInfo.diamond;
  bonus.adBtn->Press();
  Seconds(3);
  // The count of 5 is paid twice over, 10 in all, and not 5 on top of a doubled 10.
  EXPECT_EQ(gm().myInfo.diamond, diamonds + 10);
  EXPECT_FALSE(bonus.IsShown());
}

TEST_F(OfferPanelTest, TheUFODropsAGiftThatOpensAnOfferAndLeavesWithIt) {
  Start();
  UFO& ufo = *gm().ufo;
  int ufoSounds = Heard("UFO");
  ufo.gameObject->SetActive(true);
  EXPECT_EQ(Heard("UFO"), ufoSounds + 1);
  Seconds(4);
  EXPECT_FALSE(ufo.giftBtn->interactable);  // still falling
  // Eight seconds after it appears the gift has landed, and only then does its button take a tap.
  Seconds(4);
  ASSERT_TRUE(ufo.giftBtn->gameObject->activeSelf());
  ASSERT_TRUE(ufo.giftBtn->interactable);
  EXPECT_NEAR(ufo.giftBtn->gameObject->transform.localPosition().y, ufo.dropPos.y, 1);
  ufo.giftBtn->Press();
  Frames(1);
  ASSERT_TRUE(gift().IsShown());
  EXPECT_GE(gift().id, 0);
  // The UFO draws only from kinds 0 to 2; kinds 3 and 4 do not come from it.
  EXPECT_LE(gift().id, 2);
  // Walking away from the offer loses the gift too.
  gift().xBtn->Press();
  Seconds(1);
  EXPECT_FALSE(gift().IsShown());
  EXPECT_FALSE(ufo.gameObject->activeSelf());

  // An untouched gift goes after its wait.
  ufo.gameObject->SetActive(true);
  Seconds(10);
  ASSERT_TRUE(ufo.gameObject->activeSelf());
  // The wait began before this point, so a further full giftTime is sure to run past its end.
  Seconds(ufo.giftTime);
  EXPECT_FALSE(ufo.gameObject->activeSelf());
  // The button's own flag is read, so it must have been switched off itself and not merely hidden
  // along with the UFO.
  EXPECT_FALSE(ufo.giftBtn->gameObject->activeSelf());
}

TEST_F(OfferPanelTest, APaidGiftTakesNoMoreTapsAndLeavesWithItsUFO) {
  for (int kind : {0, 1, 2}) {
    SCOPED_TRACE(kind);
    Start();
    UFO& ufo = *gm().ufo;
    ufo.gameObject->SetActive(true);
    Seconds(8);
    // The offer is opened by the UFO's own gift first, so that the UFO is waiting on it; the kind
    // under test is put in its place afterwards.
    ufo.giftBtn->Press();
    Frames(1);
    ASSERT_TRUE(gift().IsShown());
    // The offer of this kind, whatever the tap drew.
    gift().gameObject->SetActive(false);
    ShowGift(kind);
    int stars = gm().myInfo.tear, diamonds = gm().myInfo.diamond;
    gift().okBtn->Press();
    // Steps one frame at a time and stops as soon as the offer closes, so the next tap comes while
    // the UFO may still be leaving. The limit of 180 frames keeps a stuck offer from hanging the
    // test.
    for (int i = 0; i < 180 && gift().IsShown(); ++i) Frames(1);
    ASSERT_FALSE(gift().IsShown()) << "the advert paid";

    // Tapping the gift again, while the UFO is still on its way out, opens no second offer.
    if (ufo.giftBtn->gameObject->activeInHierarchy()) ufo.giftBtn->Press();
    Frames(1);
    EXPECT_FALSE(gift().IsShown());
    Seconds(1.2f);
    EXPECT_FALSE(ufo.gameObject->activeSelf());
    Seconds(2);
    EXPECT_EQ(gm().myInfo.adCnt, 1);
    // A kind may pay in stars or in diamonds, so the two gains are added: one payment makes the
    // sum equal to cnt, and a second would double it.
    EXPECT_EQ(gm().myInfo.tear - stars + gm().myInfo.diamond - diamonds, gift().cnt) << "paid once";
    runner.reset();
  }
}

TEST_F(OfferPanelTest, ANewCatIsAnnouncedWithItsFirstCopy) {
  Start();
  NewCatPanel& panel = *gm().newCatPanel;
  int copies = gm().myInfo.cardDatas[8].curCnt;
  // SetInfo does more than fill in the panel: it adds the copy and saves it, which the two count
  // checks below rely on.
  panel.SetInfo(8);
  Frames(1);
  EXPECT_TRUE(panel.IsShown());
  EXPECT_EQ(gm().myInfo.cardDatas[8].curCnt, copies + 1);
  EXPECT_EQ(Saved().cardDatas[8].curCnt, copies + 1);
  EXPECT_EQ(panel.nameText->text, TextManager::Instance->GetCat(8));
  // Only the first eight bytes are compared, so the rest of the description may differ from the
  // stored text.
  EXPECT_EQ(panel.descText->text.substr(0, 8), TextManager::Instance->GetCatDesc2(4).substr(0, 8));
  EXPECT_EQ(panel.catImage->sprite, "sprites/cat_8.svg");
  panel.okBtn->Press();
  Seconds(1);
  EXPECT_FALSE(panel.IsShown());
}

}  // namespace

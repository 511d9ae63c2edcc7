// The shop as a player meets it: boxes for diamonds, the free box's wait, the daily shop's
// reroll, real-money products through the local store, and package 3's five boxes.
#include <fmt/format.h>

#include "CardScreenRig.h"
#include "core/Cards.h"
#include "core/DateArr.h"
#include "economy/BuyOkPanel.h"
#include "economy/BuyPanel.h"
#include "economy/DayShop.h"
#include "economy/EventShopPanel.h"
#include "economy/IAPManager.h"
#include "economy/ShopPanel.h"
#include "economy/StoreProducts.h"
#include "economy/WarningPanel.h"
#include "platform/Json.h"
#include "platform/LocalStore.h"

namespace {

class ShopTest : public CardScreenTest {
 protected:
  void Start(MyInfo m = Collector()) {
    StartWith(m);
    QuickAdverts();
    Seconds(1.5f);
  }
  ShopPanel& shop() { return *gm().shopPanel; }
  void OpenShop(int tab) {
    Open("shopBtn");
    Open(fmt::format("ShopPanel.btns[{}]", tab));
  }
  ww::LocalStore& store() { return runner->store(); }
  // The products the store's own file still owes the game.
  std::vector<std::string> Owed() {
    std::string text;
    std::vector<std::string> ids;
    if (!ww::ReadFile(DataDir() + "/store.json", text)) return ids;
    ww::Json doc = ww::Json::parse(text);
    for (auto& e : doc["pending"]) ids.push_back(e["productId"].get<std::string>());
    return ids;
  }
  bool WarningShown(int id) { return gm().warningPanel->IsShown() && gm().warningPanel->id == id; }
};

// Paid in full the box opens at once; one diamond short, nothing is taken and the warning
// leads to the diamonds.
TEST_F(ShopTest, AGoldBoxCostsItsPriceAndAShortfallBuysNothing) {
  for (int diamonds : {100, 99}) {
    SCOPED_TRACE(diamonds);
    MyInfo m = Collector();
    m.diamond = diamonds;
    Start(m);
    OpenShop(ShopPanel::kBoxTab);
    Open("BuyPanel[gold]");
    auto* ok = FindScreen<BuyOkPanel>();
    ASSERT_TRUE(ok->IsShown());
    EXPECT_EQ(ok->itemID, "gold");
    EXPECT_EQ(ok->price, 100);
    Open("BuyOkPanel.buyBtn");
    EXPECT_FALSE(Tap("BuyOkPanel.buyBtn"));  // one tap, one purchase
    if (diamonds == 100) {
      EXPECT_EQ(gm().myInfo.diamond, 0);
      EXPECT_EQ(Saved().diamond, 0);
      ASSERT_TRUE(box().IsShown());
      EXPECT_EQ(box().boxid, 1);
      EXPECT_EQ(OpenShownBox(), 0);
      EXPECT_EQ(gm().myInfo.goldBoxCnt, 0);
    } else {
      EXPECT_EQ(gm().myInfo.diamond, 99);
      EXPECT_EQ(gm().myInfo.goldBoxCnt, 0);
      EXPECT_FALSE(box().IsShown());
      ASSERT_TRUE(WarningShown(1));
      Open("WarningPanel.btn");
      EXPECT_EQ(shop().id, ShopPanel::kDiamondTab);
      EXPECT_TRUE(shop().IsShown());
    }
    runner.reset();
  }
}

TEST(ShopCountdown, TheRunningSecondIsNotCounted) {
  struct Case {
    int seconds;
    const char* shown;
  } cases[] = {{600, "09:59"}, {61, "01:00"}, {60, "00:59"}, {1, "00:00"}, {0, "00:00"}, {-5, "00:00"}};
  for (const Case& c : cases) EXPECT_EQ(ShopPanel::CountdownText(ww::TimeSpan::FromSeconds(c.seconds)), c.shown);
}

// With one second left the box reads 00:00 and stays locked; once it is due a video opens
// it and the next wait starts at ten minutes.
TEST_F(ShopTest, TheFreeBoxWaitsOutItsLastSecond) {
  Start();
  OpenShop(ShopPanel::kBoxTab);
  gm().freeBoxTime = gm().currentTime.AddSeconds(1);
  Frames(1);
  EXPECT_EQ(shop().freeboxTimerText->text, "00:00");
  EXPECT_TRUE(shop().freeBoxMask->activeSelf());
  Tap("BuyPanel[free]");
  Seconds(1);
  EXPECT_FALSE(box().IsShown());

  for (int guard = 0; guard < 120 && (gm().freeBoxTime - gm().currentTime).TotalSeconds() > 0; ++guard) Frames(1);
  Frames(1);
  EXPECT_FALSE(shop().freeBoxMask->activeSelf());
  ASSERT_TRUE(Tap("BuyPanel[free]"));
  Seconds(1.5f);
  ASSERT_TRUE(box().IsShown());
  EXPECT_EQ(box().boxid, 0);
  // Ten minutes from the video's reward, a second or two ago.
  EXPECT_NEAR((gm().freeBoxTime - gm().currentTime).TotalSeconds(), 599, 1);
  EXPECT_EQ(ArrToDateTime(Saved().freeboxTime), gm().freeBoxTime);
}

// The reroll waits five minutes; a video then draws new offers, sold marks cleared, and
// the wait starts again.
TEST_F(ShopTest, TheDailyRerollTakesAVideoOnceTheWaitIsOver) {
  MyInfo m = Collector();
  m.dayShopResetTime = DateTimeToArr(kStartTime.AddSeconds(240));
  Start(m);
  OpenShop(ShopPanel::kDailyTab);
  auto before = gm().myInfo.dayShopDatas;
  Tap("ShopPanel.dayShopResetBtn");
  Seconds(1.5f);
  EXPECT_EQ(gm().myInfo.dayShopDatas[1].itemID, before[1].itemID);

  gm().dayShopResetTime = gm().currentTime;
  gm().myInfo.dayShopDatas[2].isSell = 1;
  Frames(1);
  ASSERT_TRUE(Tap("ShopPanel.dayShopResetBtn"));
  Seconds(1.5f);
  const auto& after = gm().myInfo.dayShopDatas;
  EXPECT_EQ(after[2].isSell, 0);
  EXPECT_EQ(after[0].itemID, "dia");
  EXPECT_NEAR((gm().dayShopResetTime - gm().currentTime).TotalSeconds(), 299, 1);
  EXPECT_EQ(Saved().dayShopDatas[1].itemID, after[1].itemID);
}

// A daily card offer bought: paid once, its card copies added, and marked sold for the day.
TEST_F(ShopTest, ADailyCardOfferIsSoldOnce) {
  MyInfo m = Collector();
  m.dayShopDatas[1] = {"5", 3, 0, 30};
  Start(m);
  OpenShop(ShopPanel::kDailyTab);
  int copies = Card(5).curCnt;
  Open("DayShop.buyPanels[1]");
  Open("BuyOkPanel.buyBtn");
  EXPECT_EQ(gm().myInfo.diamond, 270);
  EXPECT_EQ(Card(5).curCnt, copies + 3);
  EXPECT_EQ(Saved().dayShopDatas[1].isSell, 1);
  Open("ItemResultPanel.okBtn");
  EXPECT_FALSE(Tap("DayShop.buyPanels[1]") && FindScreen<BuyOkPanel>()->IsShown());
  EXPECT_EQ(gm().myInfo.diamond, 270);
}

// What each of the ten products hands over, the packages' boxes counted before they open.
TEST_F(ShopTest, EveryProductGrantsWhatItSells) {
  struct Case {
    const char* id;
    int diamonds, gold, dia, legend, package;
  } cases[] = {
      {"qv_dia_100", 100, 0, 0, 0, -1},      {"qv_dia_550", 550, 0, 0, 0, -1},   {"qv_dia_1200", 1200, 0, 0, 0, -1},
      {"qv_dia_2600", 2600, 0, 0, 0, -1},    {"qv_dia_8000", 8000, 0, 0, 0, -1}, {"qv_dia_14000", 14000, 0, 0, 0, -1},
      {"qv_goldpack", 150, 1, 0, 0, 0},      {"qv_diapack", 1000, 0, 1, 0, 1},   {"qv_legendpack1", 2000, 0, 0, 1, 2},
      {"qv_legendpack2", 10000, 0, 0, 5, 3},
  };
  ASSERT_EQ(std::size(cases), kStoreProducts.size());
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    MyInfo before = gm().myInfo;
    ASSERT_TRUE(IAPManager::Grant(c.id));
    const MyInfo& now = gm().myInfo;
    EXPECT_EQ(now.diamond - before.diamond, c.diamonds);
    EXPECT_EQ(now.goldBoxCnt - before.goldBoxCnt, c.gold);
    EXPECT_EQ(now.diaBoxCnt - before.diaBoxCnt, c.dia);
    EXPECT_EQ(now.legendBoxCnt - before.legendBoxCnt, c.legend);
    for (int p = 0; p < 4; ++p)
      EXPECT_EQ(now.eventShopBuy[size_t(p)], p == c.package ? 1 : before.eventShopBuy[size_t(p)]);
  }
  EXPECT_FALSE(IAPManager::Grant("qv_unknown"));
}

// Through the store's card: bought, the diamonds are in the save file and the store owes
// nothing; declined or cancelled, nothing is granted and only a failure is reported.
TEST_F(ShopTest, ADiamondPackThroughTheStore) {
  struct Case {
    const char* press;
    ww::LocalStore::NextAnswer queued;
    int diamonds;
    bool warned;
  } cases[] = {
      {"StoreCard.buyBtn", ww::LocalStore::NextAnswer::Player, 850, false},
      {"StoreCard.cancelBtn", ww::LocalStore::NextAnswer::Player, 300, false},
      {nullptr, ww::LocalStore::NextAnswer::Fail, 300, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.press ? c.press : "fail");
    Start();
    ASSERT_TRUE(store().IsInitialized());
    OpenShop(ShopPanel::kDiamondTab);
    if (c.queued != ww::LocalStore::NextAnswer::Player) store().QueueAnswer(c.queued);
    Open("IAPManager[qv_dia_550]");
    if (c.press) {
      ASSERT_TRUE(store().IsShowingCard());
      ASSERT_TRUE(Tap(c.press));
    }
    Seconds(1);
    EXPECT_FALSE(store().IsShowingCard());
    EXPECT_EQ(gm().myInfo.diamond, c.diamonds);
    EXPECT_EQ(Saved().diamond, c.diamonds);
    EXPECT_TRUE(Owed().empty());
    EXPECT_EQ(WarningShown(3), c.warned);
    runner.reset();
  }
}

// The store down at start: the button says so and buys nothing; the next opening of the
// shop sets the store up.
TEST_F(ShopTest, AStoreThatCannotBeReachedIsRetriedWhenTheShopOpens) {
  ASSERT_TRUE(Save(Collector(), SavePath()));
  StartGame(kStartTime);
  store().SetDown();
  Seconds(1);
  ASSERT_FALSE(store().IsInitialized());
  OpenShop(ShopPanel::kDiamondTab);
  Open("IAPManager[qv_dia_100]");
  EXPECT_FALSE(store().IsShowingCard());
  EXPECT_TRUE(WarningShown(4));
  Open("ShopPanel.xBtn");
  store().SetUp();
  Open("shopBtn");
  Seconds(1);
  EXPECT_TRUE(store().IsInitialized());
}

// The app dies once the store has recorded the purchase: nothing is granted then, the next
// start grants it exactly once, and the start after that finds nothing owed.
TEST_F(ShopTest, APurchaseKilledBeforeItsGrantArrivesOnceAtTheNextStart) {
  Start();
  bool killed = false;
  store().SetKillHandler([&] { killed = true; });
  store().QueueAnswer(ww::LocalStore::NextAnswer::Kill);
  OpenShop(ShopPanel::kDiamondTab);
  Open("IAPManager[qv_dia_1200]");
  Seconds(1);
  ASSERT_TRUE(killed);
  EXPECT_EQ(gm().myInfo.diamond, 300);
  EXPECT_EQ(Owed(), std::vector<std::string>{"qv_dia_1200"});

  runner.reset();  // killed: no quit, no save
  StartGame(kStartTime);
  Seconds(1.5f);
  EXPECT_EQ(gm().myInfo.diamond, 1500);
  EXPECT_EQ(Saved().diamond, 1500);
  EXPECT_TRUE(Owed().empty());
  Restart();
  Seconds(1.5f);
  EXPECT_EQ(gm().myInfo.diamond, 1500);
}

// Package 3 from the event shop: ten thousand diamonds and five legend boxes that open one
// after another, then the package stays covered.
TEST_F(ShopTest, PackageThreeOpensItsFiveLegendBoxesInTurn) {
  Start();
  OpenShop(ShopPanel::kDailyTab);
  Open("ShopPanel.eventshopObj");
  store().QueueAnswer(ww::LocalStore::NextAnswer::Buy);
  Open("EventShopPanel.btns[3]");
  Seconds(1.5f);
  EXPECT_EQ(gm().myInfo.diamond, 10300);
  EXPECT_EQ(Saved().legendBoxCnt, 5);
  for (int b = 0; b < 5; ++b) {
    SCOPED_TRACE(b);
    ASSERT_TRUE(box().IsShown());
    EXPECT_EQ(box().boxid, 3);
    EXPECT_EQ(gm().myInfo.legendBoxCnt, 5 - b);
    EXPECT_EQ(OpenShownBox(), 0);
    Seconds(1);
  }
  EXPECT_FALSE(box().IsShown());
  EXPECT_EQ(gm().myInfo.legendBoxCnt, 0);
  EXPECT_EQ(gm().myInfo.eventShopBuy[3], 1);
  EXPECT_FALSE(Tap("EventShopPanel.btns[3]") && store().IsShowingCard());
}

}  // namespace

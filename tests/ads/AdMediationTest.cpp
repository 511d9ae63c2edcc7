// The mediation between the game and the networks: who is asked to show, when the reward
// is paid, and what a failed or skipped advert leaves behind.
#include <gtest/gtest.h>

#include "AdsTestRig.h"

namespace {

// Counts the outcomes of one or more requests. The callbacks capture this object's address, so it
// must neither move nor go away while the handler may still call them.
struct Paid {
  int rewards = 0;
  int failures = 0;
  ZARNAdsHandler::Action reward() {
    return [this] { ++rewards; };
  }
  ZARNAdsHandler::Action failed() {
    return [this] { ++failures; };
  }
};

}  // namespace

TEST(AdMediation, BothReadyShowsOnlyTheFirstAndCountsItConsumedWhenItStarts) {
  AdsRig rig;
  auto ad = rig.ReadyA();
  rig.ReadyB();
  EXPECT_EQ(rig.handler.ReadOnlyReadyModuleCount(), 2);

  Paid paid;
  rig.handler.ShowAd(paid.reward());
  // The order of preference is fixed here: with both adverts ready, the first network is asked and
  // the second hears nothing.
  EXPECT_EQ(ad->shows, 1);
  EXPECT_TRUE(rig.b.shows.empty());
  EXPECT_EQ(rig.handler.ReadyModuleCount, 2);  // not playing yet
  ad->Open();
  // The count falls from 2 to 1 on the opened event and not on the request; the second network's
  // advert is what keeps the handler ready.
  EXPECT_EQ(rig.handler.ReadyModuleCount, 1);
  EXPECT_TRUE(rig.handler.IsReady());
}

TEST(AdMediation, FirstNotReadySecondIsShown) {
  AdsRig rig;
  rig.ReadyB();
  Paid paid;
  rig.handler.ShowAd(paid.reward(), paid.failed());
  // Comparing the whole list also proves that the video was asked for just once.
  EXPECT_EQ(rig.b.shows, std::vector<std::string>{"Android_Rewarded"});
  EXPECT_EQ(paid.failures, 0);
}

TEST(AdMediation, NothingReadyRunsTheFailureAtOnce) {
  AdsRig rig;
  Paid paid;
  rig.handler.ShowAd(paid.reward(), paid.failed());
  // Checked without stepping a frame: failures arrive inside ShowAd, whereas rewards are paid
  // frames later.
  EXPECT_EQ(paid.failures, 1);
  EXPECT_EQ(paid.rewards, 0);
}

TEST(AdMediation, RewardIsPaidTwoFramesLaterEvenWhenThePanelClosesThatFrame) {
  AdsRig rig;
  auto ad = rig.ReadyA();
  // Stands for the caller's own window. It is switched off in the same frame as the reward, so a
  // payment that depended on it would be lost.
  ww::GameObject* panel = rig.scene.CreateObject("ADGiftPanel");
  int afterRewarded = 0;
  rig.handler.OnAfterRewarded.Subscribe([&] { ++afterRewarded; });
  Paid paid;
  rig.handler.ShowAd(paid.reward());
  ad->Open();
  // Reward and closing both arrive before the next frame, so the closing must not cancel the
  // payment already under way.
  ad->EarnReward();
  ad->Close();
  panel->SetActive(false);

  rig.scene.Step(kFrame);
  EXPECT_EQ(paid.rewards, 0);
  rig.scene.Step(kFrame);
  EXPECT_EQ(paid.rewards, 1);
  EXPECT_EQ(afterRewarded, 1);
  // Further frames must not pay the same reward again.
  RunFrames(rig.scene, 5);
  EXPECT_EQ(paid.rewards, 1);
}

TEST(AdMediation, OnlyTheLatestRequestIsPaid) {
  AdsRig rig;
  auto ad = rig.ReadyA();
  rig.ReadyB();
  Paid first, second;
  rig.handler.ShowAd(first.reward());
  ad->Open();
  rig.handler.ShowAd(second.reward());  // the second network, while the first plays
  // The advert belongs to the first request, but the second has replaced its callbacks, so the
  // reward goes to the later caller.
  ad->EarnReward();
  RunFrames(rig.scene, 2);
  EXPECT_EQ(first.rewards, 0);
  EXPECT_EQ(second.rewards, 1);
}

// How each ending of a second-network video reaches the caller; every ending loads anew.
TEST(AdMediation, VideoEndingsPayOrFailAndLoadTheNextAdvert) {
  // Expected callbacks for each completion state: a state that is neither completed nor skipped
  // counts as a failure, though without the skipped event.
  struct Case {
    ww::ShowCompletionState state;
    int rewards, failures;
  } cases[] = {
      {ww::ShowCompletionState::Completed, 1, 0},
      {ww::ShowCompletionState::Skipped, 0, 1},
      {ww::ShowCompletionState::Unknown, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.state));
    AdsRig rig;
    rig.ReadyB();
    int skippedEvents = 0;
    rig.ads.videoAds->OnSkipped.Subscribe([&] { ++skippedEvents; });
    Paid paid;
    rig.handler.ShowAd(paid.reward(), paid.failed());
    rig.b.listener->OnShowStart("Android_Rewarded");
    EXPECT_EQ(rig.handler.ReadyModuleCount, 0);
    size_t loadsBefore = rig.b.loads.size();
    rig.b.listener->OnShowComplete("Android_Rewarded", c.state);
    // Failures are checked before any frame runs, rewards after three, because payment comes two
    // frames late.
    EXPECT_EQ(paid.failures, c.failures);
    RunFrames(rig.scene, 3);
    EXPECT_EQ(paid.rewards, c.rewards);
    EXPECT_EQ(skippedEvents, c.state == ww::ShowCompletionState::Skipped ? 1 : 0);
    EXPECT_EQ(rig.b.loads.size(), loadsBefore + 1);
  }
}

TEST(AdMediation, SuccessAfterTheCallbacksWereClearedPaysNothing) {
  AdsRig rig;
  rig.ReadyB();
  Paid paid;
  rig.handler.ShowAd(paid.reward(), paid.failed());
  rig.b.listener->OnShowStart("Android_Rewarded");
  // The failure runs its callback and drops both, so the completion that follows finds nobody to
  // pay and the failure count stays at 1.
  rig.b.listener->OnShowFailure("Android_Rewarded", ww::AdBError::Internal, "player crashed");
  EXPECT_EQ(paid.failures, 1);
  rig.b.listener->OnShowComplete("Android_Rewarded", ww::ShowCompletionState::Completed);
  RunFrames(rig.scene, 3);
  EXPECT_EQ(paid.rewards, 0);
  EXPECT_EQ(paid.failures, 1);
}

TEST(AdMediation, LiveDecidesTestIdsAndTheTestFlag) {
  for (bool live : {false, true}) {
    SCOPED_TRACE(live);
    AdsConfig config;
    config.live = live;
    AdsRig rig(config);
    // With live off, the test id is expected and the video network runs in test mode; with live
    // on, the live id and no test mode. The simulator stays listed as a test device either way.
    const std::string& expected = live ? config.liveIds.AndroidAppId : config.testIds.AndroidAppId;
    EXPECT_EQ(rig.ads.googleAds->AdUnitID(), expected);
    rig.a.CompleteInit();
    ASSERT_EQ(rig.a.loads.size(), 1u);
    EXPECT_EQ(rig.a.loads[0].unitId, expected);
    ASSERT_EQ(rig.a.configs.size(), 1u);
    EXPECT_EQ(rig.a.configs[0].childDirectedTreatment, ww::ChildDirectedTreatment::Unspecified);
    EXPECT_EQ(rig.a.configs[0].testDeviceIds, std::vector<std::string>{"SIMULATOR"});
    ASSERT_EQ(rig.b.inits.size(), 1u);
    EXPECT_EQ(rig.b.inits[0].testMode, !live);
    EXPECT_EQ(rig.b.inits[0].gameId, config.videoGameIdAndroid);
  }
}

// Disabling takes away the system's own subscriptions and nobody else's.
TEST(AdMediation, DisabledSystemLeavesOtherListenersInPlace) {
  AdsRig rig;
  int othersHeard = 0;
  rig.handler.OnReady.Subscribe([&] { ++othersHeard; });
  // Deactivating the object is what unsubscribes the system from the handler; the subscription
  // made above must survive it.
  rig.ads.system->gameObject->SetActive(false);

  auto ad = rig.ReadyA();  // the module still loads, but nobody counts it
  EXPECT_EQ(rig.handler.ReadyModuleCount, 0);
  Paid paid;
  rig.handler.ShowAd(paid.reward(), paid.failed());
  EXPECT_EQ(ad->shows, 0);
  EXPECT_EQ(paid.failures, 0);  // nobody listens: nothing happens
  rig.handler.UpdateCounter(1);
  // Exactly 1: the direct UpdateCounter call was heard, while the module's load a moment ago
  // raised nothing.
  EXPECT_EQ(othersHeard, 1);

  rig.ads.system->gameObject->SetActive(true);
  rig.handler.ShowAd(paid.reward());
  // Reactivating subscribes the system again, and the advert loaded meanwhile can be shown
  // although it was never counted. One show, not two: the request made while disabled was not kept
  // for later.
  EXPECT_EQ(ad->shows, 1);
}

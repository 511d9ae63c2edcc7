// The two network modules: what they ask their network after each answer, and their
// 12-second retries.
#include <gtest/gtest.h>

#include "AdsTestRig.h"

TEST(AdAdapters, FirstNetworkClosedWithoutRewardPaysNothingAndLoadsTheNext) {
  AdsRig rig;
  auto ad = rig.ReadyA();
  int rewards = 0, successes = 0;
  // OnSuccess is watched beside the caller's callback, so a success raised by the module shows
  // even if no reward reaches the caller.
  rig.ads.googleAds->OnSuccess.Subscribe([&] { ++successes; });
  rig.handler.ShowAd([&] { ++rewards; });
  ad->Open();
  // Taken after the advert opened, so the one extra load below can be put down to the closing.
  size_t loadsBefore = rig.a.loads.size();
  ad->Close();
  RunFrames(rig.scene, 3);
  EXPECT_EQ(successes, 0);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(rig.a.loads.size(), loadsBefore + 1);
  EXPECT_FALSE(rig.ads.googleAds->IsReady());
  rig.a.FillLastLoad();
  // 1 and not 2: opening took the shown advert off the count, so the refilled one stands alone.
  EXPECT_EQ(rig.handler.ReadyModuleCount, 1);
}

TEST(AdAdapters, SecondNetworkDownAtStartRetriesItsSetUpEvery12Seconds) {
  AdsRig rig;
  ASSERT_EQ(rig.b.inits.size(), 1u);
  // Each pass straddles the 12-second mark: 11.9 s is 714 frames and must bring no new attempt, 12
  // more frames make 12.1 s and must bring exactly one. The rig's first frame made attempt 1, so
  // the passes end with 2 and 3.
  for (size_t attempt = 1; attempt <= 2; ++attempt) {
    rig.b.listener->OnInitializationFailed(ww::AdBError::NoConnection, "video network unreachable");
    RunSeconds(rig.scene, 11.9f);
    EXPECT_EQ(rig.b.inits.size(), attempt);
    RunSeconds(rig.scene, 0.2f);
    EXPECT_EQ(rig.b.inits.size(), attempt + 1);
  }
  EXPECT_TRUE(Logged("video network unreachable"));
  // No advert may be asked for until the set-up has succeeded.
  EXPECT_TRUE(rig.b.loads.empty());
  rig.ReadyB();
  EXPECT_TRUE(rig.handler.IsReady());
}

// Each failed load is tried again 12 s later, as long as it keeps failing.
TEST(AdAdapters, FailedLoadsAreRetriedEvery12Seconds) {
  // The lambdas capture nothing, so they fit plain function pointers and one loop can drive either
  // network. The log line must be the complete line, because Logged compares for equality.
  struct Case {
    const char* name;
    void (*fail)(AdsRig&);
    size_t (*loads)(AdsRig&);
    const char* logLine;
  } cases[] = {
      {"first network error", [](AdsRig& r) { r.a.FailLastLoad(); }, [](AdsRig& r) { return r.a.loads.size(); },
       "Admob Error : 광고 로드 실패"},
      {"first network empty advert", [](AdsRig& r) { r.a.EmptyLastLoad(); }, [](AdsRig& r) { return r.a.loads.size(); },
       "Admob Error : 텅 빈 광고 에러"},
      {"second network",
       [](AdsRig& r) { r.b.listener->OnAdLoadFailed(r.b.loads.back(), ww::AdBError::NoFill, "no video to show"); },
       [](AdsRig& r) { return r.b.loads.size(); }, "no video to show"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new rig per case also empties the captured log, so a line found below was written in this
    // case.
    AdsRig rig;
    // Both networks are set up, and the one not under test leaves its load unanswered. That keeps
    // the handler unready at the end unless a failed load was wrongly counted.
    rig.a.CompleteInit();
    rig.b.listener->OnInitializationComplete();
    ASSERT_EQ(c.loads(rig), 1u);
    for (size_t attempt = 1; attempt <= 2; ++attempt) {
      c.fail(rig);
      RunSeconds(rig.scene, 11.9f);
      EXPECT_EQ(c.loads(rig), attempt);
      RunSeconds(rig.scene, 0.2f);
      EXPECT_EQ(c.loads(rig), attempt + 1);
    }
    EXPECT_TRUE(Logged(c.logLine));
    EXPECT_FALSE(rig.handler.IsReady());
  }
}

TEST(AdAdapters, RetriesKeepRealTimeWhenTheGameIsPaused) {
  AdsRig rig;
  // With the scale at zero, a retry timed in game time would never come due; the 12.1 s below
  // still bring the second attempt.
  rig.scene.time.timeScale = 0;
  rig.b.listener->OnInitializationFailed(ww::AdBError::NoConnection, "down");
  RunSeconds(rig.scene, 12.1f);
  EXPECT_EQ(rig.b.inits.size(), 2u);
}

TEST(AdAdapters, FirstNetworkReloadsAfterAFailedShowTheSecondDoesNot) {
  {
    AdsRig rig;
    auto ad = rig.ReadyA();
    int failures = 0;
    rig.handler.ShowAd([] {}, [&] { ++failures; });
    ad->FailToShow();
    EXPECT_EQ(failures, 1);
    // No frame is stepped since the failure: this reload is immediate and does not wait for the
    // 12-second retry.
    EXPECT_EQ(rig.a.loads.size(), 2u);
    // The broken advert left the count before the new one joined it.
    EXPECT_EQ(rig.handler.ReadyModuleCount, 0);
    rig.a.FillLastLoad();
    EXPECT_EQ(rig.handler.ReadyModuleCount, 1);
  }
  {
    AdsRig rig;
    rig.ReadyB();
    int failures = 0;
    rig.handler.ShowAd([] {}, [&] { ++failures; });
    rig.b.listener->OnShowFailure("Android_Rewarded", ww::AdBError::Internal, "video player failed");
    EXPECT_EQ(failures, 1);
    // 13 s is past the retry interval, so a delayed reload would have appeared by now. The video
    // never started, so it stays ready and keeps its place in the count.
    RunSeconds(rig.scene, 13);
    EXPECT_EQ(rig.b.loads.size(), 1u);
    EXPECT_TRUE(rig.ads.videoAds->IsReady());
    EXPECT_EQ(rig.handler.ReadyModuleCount, 1);
    EXPECT_TRUE(Logged("video player failed"));
  }
}

TEST(AdAdapters, ShowBeforeSetUpReportsFailure) {
  AdsRig rig;
  int failed = 0;
  rig.ads.videoAds->OnFailed.Subscribe([&] { ++failed; });
  rig.ads.googleAds->OnFailed.Subscribe([&] { ++failed; });
  rig.ads.videoAds->Show();
  rig.ads.googleAds->Show();
  EXPECT_EQ(failed, 2);
  // The module reports the failure itself, without passing the request on to its network.
  EXPECT_TRUE(rig.b.shows.empty());
}

// The local network under the whole ads stack, in a running scene: what a player (or a
// driver script) sees from tapping an advert button to being paid.
#include <gtest/gtest.h>

#include "AdsTestRig.h"
#include "platform/LocalAdNetwork.h"
#include "platform/UI.h"

namespace {

struct LocalRig {
  ZARNAdsHandler handler;
  ww::LocalAdNetwork net;
  ww::Scene scene;
  AdsObjects ads;
  int rewards = 0, failures = 0;

  explicit LocalRig(std::vector<std::string> order = AdsConfig().order, void (*before)(ww::LocalAdNetwork&) = nullptr) {
    ww::Log::ClearCaptured();
    if (before) before(net);
    scene.CreateObject("EventSystem")->AddComponent<ww::EventSystem>();
    AdsConfig config;
    config.order = std::move(order);
    ads = CreateAdsSystem(scene, config, handler);
    ads.googleAds->network = &net;
    ads.videoAds->network = &net;
  }
  void ShowAd() {
    handler.ShowAd([this] { ++rewards; }, [this] { ++failures; });
  }
  bool CardUp() const { return scene.Find("AdVideoCard") != nullptr; }
};

}  // namespace

TEST(LocalAdNetwork, LoadsAfterTheDelayAndACompletedVideoPaysThroughTheWholeStack) {
  LocalRig rig;
  // Set-up then load, 1.5 s of real time each.
  RunSeconds(rig.scene, 2.9f);
  EXPECT_FALSE(rig.handler.IsReady());
  RunSeconds(rig.scene, 0.2f);
  EXPECT_EQ(rig.handler.ReadyModuleCount, 2);

  rig.ShowAd();
  ASSERT_TRUE(rig.net.IsShowing());
  EXPECT_TRUE(rig.CardUp());
  EXPECT_EQ(rig.handler.ReadyModuleCount, 1);  // the first network's advert is playing
  // The card takes the taps meant for the game underneath.
  for (ww::Vec2 tap : {ww::Vec2{540, 1700}, ww::Vec2{60, 100}}) {
    ww::Graphic* hit = ww::EventSystem::Current()->Raycast(tap);
    ASSERT_NE(hit, nullptr);
    ww::GameObject* root = hit->gameObject;
    while (root->parent()) root = root->parent();
    EXPECT_EQ(root, rig.net.card()->gameObject);
  }

  RunSeconds(rig.scene, 4.9f);
  EXPECT_EQ(rig.rewards, 0);
  RunSeconds(rig.scene, 0.2f);
  EXPECT_EQ(rig.rewards, 1);
  EXPECT_EQ(rig.failures, 0);

  RunSeconds(rig.scene, 1.5f);  // the card closes by itself in a scripted run
  EXPECT_FALSE(rig.CardUp());
  RunSeconds(rig.scene, 1.6f);  // and the next advert is loaded
  EXPECT_EQ(rig.handler.ReadyModuleCount, 2);
  EXPECT_EQ(rig.rewards, 1);
}

// What the driver's "ads skip" / "ads fail" / "ads complete" do to the next show, on
// each network; afterwards shows complete again.
TEST(LocalAdNetwork, NextShowModesOnEitherNetwork) {
  struct Case {
    const char* name;
    std::vector<std::string> order;
    void (*mode)(ww::LocalAdNetwork&);
    bool cardAfterHalfASecond;
    int rewards, failures;
  } cases[] = {
      {"skip, first network", {"GoogleMobileAds"}, [](ww::LocalAdNetwork& n) { n.SetNextShowSkips(); }, true, 0, 0},
      {"skip, second network", {"VideoAds"}, [](ww::LocalAdNetwork& n) { n.SetNextShowSkips(); }, true, 0, 1},
      {"fail, first network", {"GoogleMobileAds"}, [](ww::LocalAdNetwork& n) { n.SetNextShowFails(); }, false, 0, 1},
      {"fail, second network", {"VideoAds"}, [](ww::LocalAdNetwork& n) { n.SetNextShowFails(); }, false, 0, 1},
      {"complete, second network", {"VideoAds"}, [](ww::LocalAdNetwork& n) { n.SetNextShowCompletes(); }, true, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LocalRig rig(c.order, [](ww::LocalAdNetwork& n) { n.SetReady(); });
    RunFrames(rig.scene, 5);
    ASSERT_TRUE(rig.handler.IsReady());
    c.mode(rig.net);
    rig.ShowAd();
    RunSeconds(rig.scene, 0.5f);
    EXPECT_EQ(rig.CardUp(), c.cardAfterHalfASecond);
    RunSeconds(rig.scene, 8);
    EXPECT_FALSE(rig.CardUp());
    EXPECT_EQ(rig.rewards, c.rewards);
    // A skipped advert of the first network is only a close without the reward.
    EXPECT_EQ(rig.failures, c.failures);
    EXPECT_EQ(rig.net.nextShow(), ww::LocalAdNetwork::NextShow::Complete);
    EXPECT_TRUE(rig.handler.IsReady());  // loaded again
  }
}

TEST(LocalAdNetwork, EmptyAndDownNetworksRecoverThroughTheRetriesOnceReady) {
  for (auto mode : {&ww::LocalAdNetwork::SetEmpty, &ww::LocalAdNetwork::SetDown}) {
    bool down = mode == &ww::LocalAdNetwork::SetDown;
    SCOPED_TRACE(down ? "down" : "empty");
    LocalRig rig;
    (rig.net.*mode)();
    RunSeconds(rig.scene, 3.2f);
    EXPECT_FALSE(rig.handler.IsReady());
    EXPECT_TRUE(Logged("Admob Error : 광고 로드 실패"));
    EXPECT_TRUE(Logged(down ? "Video network: no connection" : "Video network: no advert to show"));

    rig.net.SetReady();
    RunSeconds(rig.scene, 12.5f);  // the modules' next attempts
    EXPECT_EQ(rig.handler.ReadyModuleCount, 2);
  }
}

/*
 * Building an AdsRig wires a scene's ads objects to two fake networks and steps one frame, in
 * which the modules start setting themselves up. Their requests pile up in vectors, the newest
 * last. A test answers through the helpers of the first network or the stored listener of the
 * second, then steps the scene for whatever waits on time. Set-up has to be completed before there
 * is a load to fill or fail.
 */
#pragma once
// Scripted stand-ins for the two networks: they record what the modules ask and answer only
// when a test tells them to, so every order of network events can be played exactly.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdsSetup.h"
#include "platform/AdNetworks.h"
#include "platform/Log.h"
#include "platform/Scene.h"

// RunSeconds counts 60 frames to a second, so the two must change together.
constexpr float kFrame = 1.f / 60.f;

inline void RunFrames(ww::Scene& s, int n) {
  for (int i = 0; i < n; ++i) s.Step(kFrame);
}
// The added half rounds to the nearest frame where the cast alone would cut off: 0.2 s gives 12
// frames.
inline void RunSeconds(ww::Scene& s, float seconds) { RunFrames(s, int(seconds * 60 + 0.5f)); }

inline bool Logged(const std::string& line) {
  auto& all = ww::Log::Captured();
  // Matches whole lines, not parts of them.
  return std::find(all.begin(), all.end(), line) != all.end();
}

struct ScriptedAd : ww::RewardedAdA {
  int shows = 0;
  std::function<void()> reward;
  void Show(std::function<void()> onEarnedReward) override {
    ++shows;
    // Kept until the test calls EarnReward, which does nothing if the advert was never shown.
    reward = std::move(onEarnedReward);
  }
  void Open() {
    if (onOpened) onOpened();
  }
  void EarnReward() {
    if (reward) reward();
  }
  void Close() {
    if (onClosed) onClosed();
  }
  void FailToShow() {
    if (onFailedToShow) onFailedToShow("the video broke");
  }
};

struct ScriptedNetworkA : ww::AdNetworkA {
  std::vector<ww::AdRequestConfiguration> configs;
  std::vector<std::function<void()>> inits;
  struct Load {
    std::string unitId;
    LoadCallback done;
  };
  std::vector<Load> loads;

  void SetRequestConfiguration(const ww::AdRequestConfiguration& c) override { configs.push_back(c); }
  void Initialize(std::function<void()> onComplete) override { inits.push_back(std::move(onComplete)); }
  void LoadRewarded(const std::string& unitId, LoadCallback done) override {
    loads.push_back({unitId, std::move(done)});
  }

  void CompleteInit() {
    // Called through a copy: the callback may make a new request, and a growing vector would move
    // the stored function while it runs. The load helpers below do the same.
    auto f = inits.back();
    f();
  }
  std::shared_ptr<ScriptedAd> FillLastLoad() {
    auto ad = std::make_shared<ScriptedAd>();
    auto done = loads.back().done;
    // The pair of arguments tells the outcomes apart: an advert without an error is a fill, no
    // advert with a text is a failure, and neither of them is the empty answer.
    done(ad, std::nullopt);
    return ad;
  }
  void FailLastLoad() {
    auto done = loads.back().done;
    done(nullptr, std::string("no fill"));
  }
  void EmptyLastLoad() {
    auto done = loads.back().done;
    done(nullptr, std::nullopt);
  }
};

struct ScriptedNetworkB : ww::AdNetworkB {
  struct Init {
    std::string gameId;
    bool testMode;
  };
  std::vector<Init> inits;
  std::vector<std::string> loads, shows;
  // Null until the first Initialize; tests speak to the module through it directly.
  ww::AdNetworkBListener* listener = nullptr;

  void Initialize(const std::string& gameId, bool testMode, ww::AdNetworkBListener* l) override {
    inits.push_back({gameId, testMode});
    listener = l;
  }
  void Load(const std::string& placementId, ww::AdNetworkBListener* l) override {
    loads.push_back(placementId);
    listener = l;
  }
  void Show(const std::string& placementId, ww::AdNetworkBListener* l) override {
    shows.push_back(placementId);
    listener = l;
  }
};

// The game scene's ads objects on scripted networks. The handler and the networks outlive
// the scene, as the shared handler and the app's networks do.
struct AdsRig {
  // Members are destroyed in reverse order, so the scene goes before what its modules point to;
  // keep the scene below the handler and networks.
  ZARNAdsHandler handler;
  ScriptedNetworkA a;
  ScriptedNetworkB b;
  ww::Scene scene;
  AdsObjects ads;

  explicit AdsRig(AdsConfig config = {}) {
    ww::Log::ClearCaptured();
    ads = CreateAdsSystem(scene, config, handler);
    // The networks must be in place before the first step, since the modules turn to them in that
    // frame.
    ads.googleAds->network = &a;
    ads.videoAds->network = &b;
    scene.Step(kFrame);  // first frame: the modules are set up
  }

  std::shared_ptr<ScriptedAd> ReadyA() {
    a.CompleteInit();
    return a.FillLastLoad();
  }
  void ReadyB() {
    b.listener->OnInitializationComplete();
    // The load being answered exists only because the line above completed the set-up, so the
    // order matters.
    b.listener->OnAdLoaded(b.loads.back());
  }
};

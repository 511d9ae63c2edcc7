/*
 * Keeps one rewarded advert loaded and reports its life to the ads system through the base
 * module's events. Initialize leads to a load, a loaded advert marks the module ready, opening it
 * consumes that readiness, and closing it loads the next. A failed load waits and tries again; a
 * show that cannot happen reports failure. Network callbacks are wrapped so that they do nothing
 * once the module is gone.
 */
#include "ads/GoogleMobileAdsCallbackListener.h"

#include "platform/App.h"
#include "platform/Log.h"
#include "platform/Routine.h"

ww::AdNetworkA* GoogleMobileAdsCallbackListener::Sdk() const { return network ? network : ww::App::Get().adNetworkA; }

void GoogleMobileAdsCallbackListener::Initialize() {
  adUnitId_ = (TestMode() ? TestIDs : LiveIDs).TargetID();
  ww::AdNetworkA* sdk = Sdk();
  if (!sdk) {
    ww::Log::Error("GoogleMobileAdsCallbackListener: no rewarded-advert network on this platform");
    return;
  }
  ww::AdRequestConfiguration config;
  config.childDirectedTreatment = ww::ChildDirectedTreatment::Unspecified;
  config.testDeviceIds = {"SIMULATOR"};
  sdk->SetRequestConfiguration(config);
  sdk->Initialize(WhileAlive([this] {
    isInitialized = true;
    LoadAd();
  }));
}

void GoogleMobileAdsCallbackListener::LoadAd() {
  ww::AdNetworkA* sdk = Sdk();
  if (!sdk) return;
  sdk->LoadRewarded(adUnitId_,
                    WhileAlive([this](std::shared_ptr<ww::RewardedAdA> ad, std::optional<std::string> error) {
                      OnLoaded(std::move(ad), std::move(error));
                    }));
}

void GoogleMobileAdsCallbackListener::OnLoaded(std::shared_ptr<ww::RewardedAdA> ad, std::optional<std::string> error) {
  if (error || !ad) {
    ww::Log::Error(error ? "Admob Error : 광고 로드 실패" : "Admob Error : 텅 빈 광고 에러");
    RetryLoad();
    return;
  }
  rewardedAd = std::move(ad);
  // Events of an earlier advert that still arrive are not this advert's.
  ww::RewardedAdA* current = rewardedAd.get();
  // Captures the bare address, since a shared pointer held by the advert's own callbacks would
  // keep the advert alive.
  auto mine = [this, current] { return rewardedAd.get() == current; };
  rewardedAd->onOpened = WhileAlive([this, mine] {
    if (mine()) OnOpened();
  });
  rewardedAd->onClosed = WhileAlive([this, mine] {
    if (mine()) OnClosed();
  });
  rewardedAd->onFailedToShow = WhileAlive([this, mine](const std::string& e) {
    if (mine()) OnFailedToShow(e);
  });
  Ready();
}

void GoogleMobileAdsCallbackListener::RetryLoad() {
  StopRoutine(retry_);
  retry_ = StartRoutine(RetryLoadCor());
}

// Real time: a slowed or paused game must not hold back the next advert.
ww::Routine GoogleMobileAdsCallbackListener::RetryLoadCor() {
  co_await ww::WaitRealSeconds(kRetrySeconds);
  // Cleared before loading: a failure answered at once reaches RetryLoad, whose StopRoutine would
  // otherwise be given this still running routine.
  retry_ = {};
  LoadAd();
}

void GoogleMobileAdsCallbackListener::Show() {
  if (isInitialized && IsReady() && rewardedAd) {
    rewardedAd->Show(WhileAlive([this] { Success(); }));
    return;
  }
  Failed();
}

void GoogleMobileAdsCallbackListener::OnOpened() { Consume(); }

void GoogleMobileAdsCallbackListener::OnClosed() { LoadAd(); }

// The advert is spent: it leaves the count before the next one joins it.
void GoogleMobileAdsCallbackListener::OnFailedToShow(const std::string& error) {
  Failed();
  // Does nothing if the advert had already opened, so the ready count is not lowered twice.
  Consume();
  LoadAd();
}

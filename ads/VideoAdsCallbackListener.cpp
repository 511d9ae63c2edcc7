/*
 * Runs the second network's adverts as a listener that the network calls back. Set-up completing
 * starts a load, a finished load marks the module ready, the start of a show consumes that, and
 * its completion reports the outcome and loads again. Failed set-up and failed loads each schedule
 * another try of the same step. Show needs finished set-up and a ready advert; otherwise it
 * reports failure at once.
 */
#include "ads/VideoAdsCallbackListener.h"

#include "platform/App.h"
#include "platform/Log.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

ww::AdNetworkB* VideoAdsCallbackListener::Sdk() const { return network ? network : ww::App::Get().adNetworkB; }

// The placement is chosen before the network is asked, so a network that answers at once
// already finds it.
void VideoAdsCallbackListener::Initialize() {
#if defined(__APPLE__) && TARGET_OS_IPHONE
  const std::string& gameId = myGameIdIOS;
  myAdUnitId = adUnitIdIOS;
#else
  const std::string& gameId = myGameIdAndroid;
  myAdUnitId = adUnitIdAndroid;
#endif
  ww::AdNetworkB* sdk = Sdk();
  if (!sdk) {
    ww::Log::Error("VideoAdsCallbackListener: no video-advert network on this platform");
    return;
  }
  sdk->Initialize(gameId, TestMode(), this);
}

void VideoAdsCallbackListener::LoadAd() {
  if (ww::AdNetworkB* sdk = Sdk()) sdk->Load(myAdUnitId, this);
}

// One handle serves both kinds of retry, so a new wait replaces the one pending and two never run
// side by side.
void VideoAdsCallbackListener::Retry(ww::Routine r) {
  StopRoutine(retry_);
  retry_ = StartRoutine(std::move(r));
}

// Real time, as for the first network's retries.
ww::Routine VideoAdsCallbackListener::RetryInitializeCor() {
  co_await ww::WaitRealSeconds(kRetrySeconds);
  // Forgotten before the new attempt: a failure answered at once calls Retry, which would
  // otherwise stop the routine it is running in.
  retry_ = {};
  Initialize();
}

ww::Routine VideoAdsCallbackListener::RetryLoadCor() {
  co_await ww::WaitRealSeconds(kRetrySeconds);
  retry_ = {};
  LoadAd();
}

void VideoAdsCallbackListener::OnInitializationComplete() {
  isInitialized = true;
  LoadAd();
}

void VideoAdsCallbackListener::OnInitializationFailed(ww::AdBError error, const std::string& message) {
  ww::Log::Error(message);
  Retry(RetryInitializeCor());
}

void VideoAdsCallbackListener::OnAdLoaded(const std::string& placementId) { Ready(); }

void VideoAdsCallbackListener::OnAdLoadFailed(const std::string& placementId, ww::AdBError error,
                                              const std::string& message) {
  ww::Log::Error(message);
  Retry(RetryLoadCor());
}

void VideoAdsCallbackListener::Show() {
  ww::AdNetworkB* sdk = Sdk();
  if (isInitialized && IsReady() && sdk) {
    sdk->Show(myAdUnitId, this);
    return;
  }
  Failed();
}

void VideoAdsCallbackListener::OnShowStart(const std::string& placementId) { Consume(); }

void VideoAdsCallbackListener::OnShowClick(const std::string& placementId) {}

void VideoAdsCallbackListener::OnShowComplete(const std::string& placementId, ww::ShowCompletionState state) {
  // The outcome decides which callback the system runs: only Completed leads to the reward, while
  // Skipped and anything else end in the failed callback.
  switch (state) {
    case ww::ShowCompletionState::Skipped: Skipped(); break;
    case ww::ShowCompletionState::Completed: Success(); break;
    default: Failed(); break;
  }
  LoadAd();
}

void VideoAdsCallbackListener::OnShowFailure(const std::string& placementId, ww::AdBError error,
                                             const std::string& message) {
  Failed();
  ww::Log::Error(message);
}

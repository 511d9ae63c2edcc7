#pragma once
// The second network's video adverts, by placement. Set-up and loads that fail are retried
// every 12 s without end; a show that fails leaves the loaded advert as it was.
#include <string>

#include "ads/ZARNAdsModuleBase.h"
#include "platform/AdNetworks.h"

class VideoAdsCallbackListener : public ZARNAdsModuleBase, public ww::AdNetworkBListener {
 public:
  static constexpr float kRetrySeconds = 12;

  std::string myGameIdAndroid;
  std::string adUnitIdAndroid = "Android_Rewarded";
  std::string myGameIdIOS;
  std::string adUnitIdIOS = "iOS_Rewarded";
  std::string myAdUnitId;

  // The SDK; App::Get().adNetworkB when not set.
  ww::AdNetworkB* network = nullptr;

  void Initialize() override;
  void Show() override;

  void OnInitializationComplete() override;
  void OnInitializationFailed(ww::AdBError error, const std::string& message) override;
  void OnAdLoaded(const std::string& placementId) override;
  void OnAdLoadFailed(const std::string& placementId, ww::AdBError error, const std::string& message) override;
  void OnShowStart(const std::string& placementId) override;
  void OnShowClick(const std::string& placementId) override;
  void OnShowComplete(const std::string& placementId, ww::ShowCompletionState state) override;
  void OnShowFailure(const std::string& placementId, ww::AdBError error, const std::string& message) override;

 private:
  ww::AdNetworkB* Sdk() const;
  void LoadAd();
  ww::Routine RetryInitializeCor();
  ww::Routine RetryLoadCor();
  void Retry(ww::Routine r);

  ww::RoutineHandle retry_;
};

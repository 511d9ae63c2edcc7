#pragma once
// The first network's rewarded adverts: one advert loaded at a time, reloaded after it
// closes or fails to show, loads retried every 12 s without end.
#include <memory>
#include <optional>
#include <string>

#include "ads/GoogleAdUnitIdBundle.h"
#include "ads/ZARNAdsModuleBase.h"
#include "platform/AdNetworks.h"

class GoogleMobileAdsCallbackListener : public ZARNAdsModuleBase {
 public:
  static constexpr float kRetrySeconds = 12;

  GoogleAdUnitIdBundle TestIDs;
  GoogleAdUnitIdBundle LiveIDs;
  std::shared_ptr<ww::RewardedAdA> rewardedAd;

  // The SDK; App::Get().adNetworkA when not set.
  ww::AdNetworkA* network = nullptr;

  void Initialize() override;
  void Show() override;

  const std::string& AdUnitID() const { return adUnitId_; }

 private:
  ww::AdNetworkA* Sdk() const;
  void LoadAd();
  void OnLoaded(std::shared_ptr<ww::RewardedAdA> ad, std::optional<std::string> error);
  void RetryLoad();
  ww::Routine RetryLoadCor();
  void OnOpened();
  void OnClosed();
  void OnFailedToShow(const std::string& error);

  std::string adUnitId_;
  ww::RoutineHandle retry_;
};

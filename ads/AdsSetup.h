#pragma once
// Builds the ads system object of the game scene the way a scene file would hold it: the
// system with its two network modules as children, configured before it wakes.
#include <string>
#include <vector>

#include "ads/GoogleAdUnitIdBundle.h"
#include "ads/GoogleMobileAdsCallbackListener.h"
#include "ads/VideoAdsCallbackListener.h"
#include "ads/ZARNAdsHandler.h"
#include "ads/ZARNAdsSystem.h"

namespace ww {
class Scene;
}

struct AdsConfig {
  bool live = false;
  GoogleAdUnitIdBundle testIds;
  GoogleAdUnitIdBundle liveIds;
  std::string videoGameIdAndroid;
  std::string videoGameIdIOS;
  // Module names, first asked first: "GoogleMobileAds", "VideoAds".
  std::vector<std::string> order;

  AdsConfig();
};

struct AdsObjects {
  ZARNAdsSystem* system = nullptr;
  GoogleMobileAdsCallbackListener* googleAds = nullptr;
  VideoAdsCallbackListener* videoAds = nullptr;
};

// The modules use App::Get().adNetworkA / adNetworkB unless their `network` is set before
// the scene's next frame.
AdsObjects CreateAdsSystem(ww::Scene& scene, const AdsConfig& config,
                           ZARNAdsHandler& handler = ZARNAdsHandler::Shared());

/*
 * Supplies the default advert ids and assembles the ads objects in a scene. Both network modules
 * are created and configured as children of one root, then the system on that root gets its
 * handler and its asking order, and the root is switched on last.
 */
#include "ads/AdsSetup.h"

#include "platform/Log.h"
#include "platform/Scene.h"

// Our own ids: the local networks accept any, and a phone build replaces the live ones.
AdsConfig::AdsConfig() {
  testIds.AndroidAppId = "whiskerwall-test-rewarded-android";
  testIds.IOSAppId = "whiskerwall-test-rewarded-ios";
  liveIds.AndroidAppId = "whiskerwall-rewarded-android";
  liveIds.IOSAppId = "whiskerwall-rewarded-ios";
  videoGameIdAndroid = "whiskerwall-android";
  videoGameIdIOS = "whiskerwall-ios";
  order = {"GoogleMobileAds", "VideoAds"};
}

AdsObjects CreateAdsSystem(ww::Scene& scene, const AdsConfig& config, ZARNAdsHandler& handler) {
  AdsObjects made;
  ww::GameObject* root = scene.CreateObject("ZARNAdsSystem");
  // Kept inactive while it is built, because the system's OnEnable subscribes to whatever Handler
  // and Order hold at that moment.
  root->SetActive(false);

  made.googleAds = scene.CreateObject("GoogleMobileAds", root)->AddComponent<GoogleMobileAdsCallbackListener>();
  made.googleAds->TestIDs = config.testIds;
  made.googleAds->LiveIDs = config.liveIds;

  made.videoAds = scene.CreateObject("VideoAds", root)->AddComponent<VideoAdsCallbackListener>();
  made.videoAds->myGameIdAndroid = config.videoGameIdAndroid;
  made.videoAds->myGameIdIOS = config.videoGameIdIOS;

  made.system = root->AddComponent<ZARNAdsSystem>();
  made.system->Live = config.live;
  made.system->Handler = &handler;
  // List a name once: the system subscribes per entry, so a repeat would count that module's
  // advert twice.
  for (const std::string& name : config.order) {
    if (name == "GoogleMobileAds")
      made.system->Order.push_back(made.googleAds);
    else if (name == "VideoAds")
      made.system->Order.push_back(made.videoAds);
    else
      ww::Log::Error("Unknown ad module in the order: " + name);
  }
  root->SetActive(true);
  return made;
}

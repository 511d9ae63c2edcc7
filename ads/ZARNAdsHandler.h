#pragma once
// The game's one way to rewarded adverts. Panels ask IsReady and ShowAd; the ads system
// listens to OnShowAd and keeps the ready count. One shared instance: every advert panel
// and the system hold the same handler.
#include <functional>

#include "ads/AdsEvent.h"

class ZARNAdsHandler {
 public:
  using Action = std::function<void()>;

  static ZARNAdsHandler& Shared();

  AdsEvent<Action, Action> OnShowAd;  // (reward, failed)
  AdsEvent<> OnAfterRewarded;
  AdsEvent<> OnReady;  // the count changed to above 0
  AdsEvent<> OnEmpty;  // the count changed to 0 or below

  int ReadyModuleCount = 0;

  bool IsReady() const { return ReadyModuleCount > 0; }
  int ReadOnlyReadyModuleCount() const { return ReadyModuleCount; }

  // Nothing happens when no system listens.
  void ShowAd(Action reward, Action failed = {});
  void UpdateCounter(int amount);
  void AfterRewarded();
  // The count starts over whenever the handler is (re)loaded.
  void ResetCounter() { ReadyModuleCount = 0; }
};

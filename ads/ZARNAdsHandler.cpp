/*
 * Passes advert requests and rewards on to subscribers, and announces availability on each counter
 * update, so going from 1 to 2 fires OnReady again.
 */
#include "ads/ZARNAdsHandler.h"

ZARNAdsHandler& ZARNAdsHandler::Shared() {
  static ZARNAdsHandler handler;
  return handler;
}

void ZARNAdsHandler::ShowAd(Action reward, Action failed) { OnShowAd.Invoke(std::move(reward), std::move(failed)); }

void ZARNAdsHandler::UpdateCounter(int amount) {
  ReadyModuleCount += amount;
  if (ReadyModuleCount <= 0)
    OnEmpty.Invoke();
  else
    OnReady.Invoke();
}

void ZARNAdsHandler::AfterRewarded() { OnAfterRewarded.Invoke(); }

#include "ads/ZARNAdsModuleBase.h"

// Counted on the change only, so the system's ready count stays the number of modules that
// really hold an unplayed advert, whatever order a network reports things in.
void ZARNAdsModuleBase::Ready() {
  if (isReady_) return;
  isReady_ = true;
  OnReady.Invoke();
}

void ZARNAdsModuleBase::Consume() {
  if (!isReady_) return;
  isReady_ = false;
  OnConsume.Invoke();
}

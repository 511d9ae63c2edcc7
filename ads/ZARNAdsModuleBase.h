#pragma once
// One ad network as the ads system sees it: it sets its network up, keeps one advert
// loaded and tells the system what happens through five events.
#include <functional>
#include <memory>
#include <utility>

#include "ads/AdsEvent.h"
#include "platform/Object.h"

class ZARNAdsModuleBase : public ww::Behaviour {
 public:
  AdsEvent<> OnReady;    // an advert is loaded
  AdsEvent<> OnSuccess;  // the viewer earned the reward
  AdsEvent<> OnSkipped;
  AdsEvent<> OnFailed;   // showing failed
  AdsEvent<> OnConsume;  // the loaded advert started playing

  bool IsReady() const { return isReady_; }
  std::function<bool()> GetTestModeValue;  // set by the system
  bool isInitialized = false;

  // Set the network up and start loading.
  virtual void Initialize() = 0;
  // Show the loaded advert, or report failure.
  virtual void Show() = 0;

  void SetTestModeFunction(std::function<bool()> f) { GetTestModeValue = std::move(f); }

 protected:
  void Ready();
  void Consume();
  void Success() { OnSuccess.Invoke(); }
  void Skipped() { OnSkipped.Invoke(); }
  void Failed() { OnFailed.Invoke(); }

  // With no system to ask, the module keeps to test adverts.
  bool TestMode() const { return GetTestModeValue ? GetTestModeValue() : true; }

  // Wraps a network callback so it does nothing once this module is gone: the network may
  // answer after the module's scene has closed.
  template <class F>
  auto WhileAlive(F f) const {
    return [alive = std::weak_ptr<int>(alive_), f = std::move(f)](auto&&... a) {
      if (!alive.expired()) f(std::forward<decltype(a)>(a)...);
    };
  }

 private:
  bool isReady_ = false;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

#pragma once
// Owns the ad network modules and answers the handler: shows an advert from the first
// ready module in Order and pays the stored reward two frames after a completed view.
// One live system per program; a second one removes its own object.
//
// Order, Handler and Live are set before the object becomes active (the subscriptions
// are made when it is enabled); the modules are set up on its first frame.
#include <functional>
#include <memory>
#include <vector>

#include "ads/AdsEvent.h"
#include "ads/ZARNAdsHandler.h"
#include "ads/ZARNAdsModuleBase.h"
#include "platform/Object.h"

class ZARNAdsSystem : public ww::Behaviour {
 public:
  using Action = std::function<void()>;

  static ZARNAdsSystem* instance;

  bool Live = false;
  std::vector<ZARNAdsModuleBase*> Order;
  ZARNAdsHandler* Handler = &ZARNAdsHandler::Shared();
  Action RewardCallback;
  Action FailedCallback;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  ~ZARNAdsSystem() override;

 private:
  void Show(Action reward, Action failed);
  void PayReward();
  ww::Routine PayRewardCor();
  void SkippedOrFailed();
  void AddReadyCounter();
  void SubtractReadyCounter();
  bool IsTestMode() const;
  void ClearCallbacks();
  void LogReadyModuleCount();
  void Leave();

  bool duplicate_ = false;
  std::vector<AdsSubscription> subscriptions_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

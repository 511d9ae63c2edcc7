#include "ads/ZARNAdsSystem.h"

#include <string>

#include "platform/Log.h"
#include "platform/Routine.h"
#include "platform/Scene.h"

ZARNAdsSystem* ZARNAdsSystem::instance = nullptr;

void ZARNAdsSystem::Awake() {
  if (instance && instance != this) {
    duplicate_ = true;
    scene().Destroy(gameObject);
    return;
  }
  instance = this;
}

void ZARNAdsSystem::OnEnable() {
  if (duplicate_ || !Handler) return;
  subscriptions_.push_back(Handler->OnShowAd.Subscribe(
      [this](Action reward, Action failed) { Show(std::move(reward), std::move(failed)); }));
  subscriptions_.push_back(Handler->OnReady.Subscribe([this] { LogReadyModuleCount(); }));
  subscriptions_.push_back(Handler->OnEmpty.Subscribe([this] { LogReadyModuleCount(); }));
  for (ZARNAdsModuleBase* m : Order) {
    if (!m) continue;
    subscriptions_.push_back(m->OnSuccess.Subscribe([this] { PayReward(); }));
    subscriptions_.push_back(m->OnConsume.Subscribe([this] { SubtractReadyCounter(); }));
    subscriptions_.push_back(m->OnReady.Subscribe([this] { AddReadyCounter(); }));
    subscriptions_.push_back(m->OnFailed.Subscribe([this] { SkippedOrFailed(); }));
    subscriptions_.push_back(m->OnSkipped.Subscribe([this] { SkippedOrFailed(); }));
    // Kept after this system goes (the modules may outlive it by a frame): then it says test mode.
    m->SetTestModeFunction([this, alive = std::weak_ptr<int>(alive_)] { return alive.expired() || IsTestMode(); });
  }
}

void ZARNAdsSystem::OnDisable() {
  for (auto& s : subscriptions_) s.Unsubscribe();
  subscriptions_.clear();
}

// No module has loaded anything yet, whatever an earlier system left in the count.
void ZARNAdsSystem::Start() {
  if (duplicate_) return;
  if (Handler) Handler->ResetCounter();
  for (ZARNAdsModuleBase* m : Order)
    if (m) m->Initialize();
}

// The modules go with this system, so their adverts leave the count with it.
void ZARNAdsSystem::Leave() {
  if (instance != this) return;
  instance = nullptr;
  OnDisable();
  if (Handler) Handler->ResetCounter();
}

void ZARNAdsSystem::OnDestroy() { Leave(); }
ZARNAdsSystem::~ZARNAdsSystem() { Leave(); }

void ZARNAdsSystem::Show(Action reward, Action failed) {
  RewardCallback = std::move(reward);
  FailedCallback = std::move(failed);
  for (ZARNAdsModuleBase* m : Order) {
    if (m && m->IsReady()) {
      m->Show();
      return;
    }
  }
  SkippedOrFailed();
}

void ZARNAdsSystem::PayReward() { StartRoutine(PayRewardCor()); }

// Two frames on, so the reward lands after the advert's own closing has settled (a panel
// that closes in the same frame still gets paid).
ww::Routine ZARNAdsSystem::PayRewardCor() {
  co_await ww::NextFrame();
  co_await ww::NextFrame();
  // Taken before the call: a reward that asks for another advert keeps that request.
  Action reward = std::move(RewardCallback);
  ClearCallbacks();
  if (reward) reward();
  if (Handler) Handler->AfterRewarded();
}

void ZARNAdsSystem::SkippedOrFailed() {
  Action failed = std::move(FailedCallback);
  ClearCallbacks();
  if (failed) failed();
}

void ZARNAdsSystem::AddReadyCounter() {
  if (Handler) Handler->UpdateCounter(1);
}

void ZARNAdsSystem::SubtractReadyCounter() {
  if (Handler) Handler->UpdateCounter(-1);
}

bool ZARNAdsSystem::IsTestMode() const { return !Live; }

void ZARNAdsSystem::ClearCallbacks() {
  RewardCallback = nullptr;
  FailedCallback = nullptr;
}

void ZARNAdsSystem::LogReadyModuleCount() {
  ww::Log::Info("ZARNAdsSystem.Handler.ReadyModuleCount: " + std::to_string(Handler ? Handler->ReadyModuleCount : 0));
}

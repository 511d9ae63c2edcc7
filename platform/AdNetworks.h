#pragma once
// The two rewarded-video networks as the game's adapters see them. Only the calls and
// callbacks the adapters use are here; a phone build puts each vendor's SDK behind one of
// these, and LocalAdNetwork stands in for both on the desktop and in tests.
//
// Every callback arrives on the main thread, never from inside the call that asked for it
// unless stated (a show that cannot start reports so at once).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ww {

// ---- First network: rewarded adverts as objects -------------------------------------

enum class ChildDirectedTreatment { Unspecified, Yes, No };

struct AdRequestConfiguration {
  ChildDirectedTreatment childDirectedTreatment = ChildDirectedTreatment::Unspecified;
  std::vector<std::string> testDeviceIds;
};

// One loaded advert. It plays once; load a new one after it closes.
class RewardedAdA {
 public:
  virtual ~RewardedAdA() = default;

  // Plays the advert; onEarnedReward runs when the viewer has earned the reward.
  virtual void Show(std::function<void()> onEarnedReward) = 0;

  // Full-screen events, set by the owner before showing.
  std::function<void()> onOpened;
  std::function<void()> onClosed;
  std::function<void(const std::string& error)> onFailedToShow;
};

class AdNetworkA {
 public:
  // Receives the loaded advert, or an error (or, from a faulty network, neither).
  using LoadCallback = std::function<void(std::shared_ptr<RewardedAdA> ad, std::optional<std::string> error)>;

  virtual ~AdNetworkA() = default;
  virtual void SetRequestConfiguration(const AdRequestConfiguration& config) = 0;
  virtual void Initialize(std::function<void()> onComplete) = 0;
  // Loads with a fresh default request.
  virtual void LoadRewarded(const std::string& unitId, LoadCallback onLoaded) = 0;
};

// ---- Second network: placements and one listener ------------------------------------

enum class AdBError { Internal, InvalidArgument, NotInitialized, NoConnection, NoFill, NotReady, AlreadyShowing };
const char* AdBErrorName(AdBError e);

enum class ShowCompletionState { Skipped, Completed, Unknown };

class AdNetworkBListener {
 public:
  virtual ~AdNetworkBListener() = default;
  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(AdBError error, const std::string& message) = 0;
  virtual void OnAdLoaded(const std::string& placementId) = 0;
  virtual void OnAdLoadFailed(const std::string& placementId, AdBError error, const std::string& message) = 0;
  virtual void OnShowStart(const std::string& placementId) = 0;
  virtual void OnShowClick(const std::string& placementId) = 0;
  virtual void OnShowComplete(const std::string& placementId, ShowCompletionState state) = 0;
  virtual void OnShowFailure(const std::string& placementId, AdBError error, const std::string& message) = 0;
};

// The listener passed to a call must outlive the callbacks of that call.
class AdNetworkB {
 public:
  virtual ~AdNetworkB() = default;
  virtual void Initialize(const std::string& gameId, bool testMode, AdNetworkBListener* listener) = 0;
  virtual void Load(const std::string& placementId, AdNetworkBListener* listener) = 0;
  virtual void Show(const std::string& placementId, AdNetworkBListener* listener) = 0;
};

}  // namespace ww

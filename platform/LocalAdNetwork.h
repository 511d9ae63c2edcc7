#pragma once
// Both ad networks as one local service, so every advert path of the game can be played
// and tested on the desktop. From the game's side it behaves like the real thing: set-up
// and loads answer after a short delay of real time, a load may find nothing to show, the
// network may be down, and a show puts a full-screen video card up (AdVideoCard) that
// ends completed, skipped or failed.
//
// Answers are decided when they are delivered, not when they are asked for, so a mode
// set while a load is on its way decides how that load ends.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/AdNetworks.h"
#include "platform/AdVideoCard.h"
#include "platform/ServiceAnswers.h"
#include "platform/UI.h"

namespace ww {

class Scene;
class LocalRewardedAd;

class LocalAdNetwork : public AdNetworkA, public AdNetworkB {
 public:
  enum class Availability { Normal, Ready, Empty, Down };
  enum class NextShow { Complete, Skip, Fail };

  LocalAdNetwork();
  ~LocalAdNetwork() override;
  LocalAdNetwork(const LocalAdNetwork&) = delete;
  LocalAdNetwork& operator=(const LocalAdNetwork&) = delete;

  // First network.
  void SetRequestConfiguration(const AdRequestConfiguration& config) override;
  void Initialize(std::function<void()> onComplete) override;
  void LoadRewarded(const std::string& unitId, LoadCallback onLoaded) override;
  // Second network.
  void Initialize(const std::string& gameId, bool testMode, AdNetworkBListener* listener) override;
  void Load(const std::string& placementId, AdNetworkBListener* listener) override;
  void Show(const std::string& placementId, AdNetworkBListener* listener) override;

  // ---- Modes (the driver's "ads ..." commands) ----
  void SetReady();  // loads and set-ups answer at once and succeed; the network is up
  void SetEmpty();  // the network is up but has nothing to load
  void SetDown();   // no connection: set-up of the second network and every load fail
  // What the next show does; after it, shows complete again.
  void SetNextShowFails();
  void SetNextShowSkips();  // ends as skipped about a second in
  void SetNextShowCompletes();

  // ---- Tuning ----
  void SetAnswerDelay(float realSeconds) { answerDelay_ = realSeconds; }  // 1.5 s by default
  void SetVideoSeconds(float s) { videoSeconds_ = s; }                    // 5 s by default
  void SetSkipAfterSeconds(float s) { skipAfter_ = s; }                   // 1 s by default
  void SetAutoCloseSeconds(float s) { autoClose_ = s; }                   // 1.5 s; < 0 waits for Close
  void SetFont(const FontRef& font) { font_ = font; }
  // Asked each time a card opens, so a language change shows on the next advert.
  void SetWords(std::function<AdCardWords()> words) { words_ = std::move(words); }

  // ---- What a tester or the driver may look at ----
  Availability availability() const { return availability_; }
  NextShow nextShow() const { return nextShow_; }
  bool IsShowing() const { return card_ != nullptr; }
  AdVideoCard* card() const { return card_; }
  const AdRequestConfiguration& requestConfiguration() const { return requestConfig_; }
  bool testModeB() const { return testModeB_; }
  static const char* Name(Availability a);
  static const char* Name(NextShow n);

 private:
  friend class LocalRewardedAd;
  void Schedule(std::function<void()> run);
  NextShow TakeNextShow();
  AdCardSetup CardSetup(bool skip) const;
  // Opens the card for one advert; false (with the reason) when none can be shown now.
  bool OpenCard(bool skip, std::string* why);
  void CardEnded();

  bool ShowRewarded(LocalRewardedAd& ad, std::function<void()> onEarnedReward);

  Availability availability_ = Availability::Normal;
  NextShow nextShow_ = NextShow::Complete;
  float answerDelay_ = 1.5f;
  float videoSeconds_ = 5;
  float skipAfter_ = 1;
  float autoClose_ = 1.5f;
  FontRef font_;
  std::function<AdCardWords()> words_;

  AdRequestConfiguration requestConfig_;
  bool initializedA_ = false;
  bool initializedB_ = false;
  bool testModeB_ = false;
  std::set<std::string> loadedPlacements_;

  ServiceAnswers answers_;
  AdVideoCard* card_ = nullptr;
  std::shared_ptr<LocalAdNetwork*> self_;  // adverts and cards hold it weakly
};

}  // namespace ww

/*
 * Plays the part of two rewarded-advert networks inside the program, with set test modes deciding
 * whether loads and shows succeed. Set-up and load answers are queued and run later in the scene,
 * while shows act at once by opening a video card. Each network must be set up before its loads
 * succeed, and a load must succeed before a show. Both share one card and one next-show outcome,
 * so only one advert plays at a time. Callbacks that may outlive the network reach it through a
 * shared cell, which the destructor clears.
 */
#include "platform/LocalAdNetwork.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Scene.h"

namespace ww {

// A loaded advert of the first network. It plays once.
class LocalRewardedAd : public RewardedAdA, public std::enable_shared_from_this<LocalRewardedAd> {
 public:
  LocalRewardedAd(std::weak_ptr<LocalAdNetwork*> net, std::string unit)
      : net_(std::move(net)), unitId(std::move(unit)) {}
  void Show(std::function<void()> onEarnedReward) override {
    auto net = net_.lock();
    // Both tests are needed: the cell may be gone, or still held by someone else but already
    // cleared by the destructor.
    if (!net || !*net) {
      if (onFailedToShow) onFailedToShow("The advert's network has shut down");
      return;
    }
    (*net)->ShowRewarded(*this, std::move(onEarnedReward));
  }
  void Fail(const std::string& why) {
    if (onFailedToShow) onFailedToShow(why);
  }
  // The game may keep an advert longer than the network lives, so the advert holds the cell weakly
  // and not the network's address.
  std::weak_ptr<LocalAdNetwork*> net_;
  std::string unitId;
  // Set as soon as a show is attempted, so an advert whose video fails to play is spent as well.
  bool used = false;
};

LocalAdNetwork::LocalAdNetwork() : self_(std::make_shared<LocalAdNetwork*>(this)) {}

LocalAdNetwork::~LocalAdNetwork() {
  *self_ = nullptr;
  // Cleared above before being released: a holder that has already locked the cell then reads
  // null, and later locks fail.
  self_.reset();
}

const char* LocalAdNetwork::Name(Availability a) {
  switch (a) {
    case Availability::Normal: return "normal";
    case Availability::Ready: return "ready";
    case Availability::Empty: return "empty";
    case Availability::Down: return "down";
  }
  return "normal";
}

const char* LocalAdNetwork::Name(NextShow n) {
  switch (n) {
    case NextShow::Complete: return "complete";
    case NextShow::Skip: return "skip";
    case NextShow::Fail: return "fail";
  }
  return "complete";
}

// ---- Modes ----------------------------------------------------------------------------

void LocalAdNetwork::SetReady() {
  availability_ = Availability::Ready;
  answers_.Hurry();  // whatever is on its way arrives on the next frame
}
void LocalAdNetwork::SetEmpty() { availability_ = Availability::Empty; }
void LocalAdNetwork::SetDown() { availability_ = Availability::Down; }
void LocalAdNetwork::SetNextShowFails() { nextShow_ = NextShow::Fail; }
void LocalAdNetwork::SetNextShowSkips() { nextShow_ = NextShow::Skip; }
void LocalAdNetwork::SetNextShowCompletes() { nextShow_ = NextShow::Complete; }

// The chosen outcome serves one show of either network, then falls back to Complete.
LocalAdNetwork::NextShow LocalAdNetwork::TakeNextShow() { return std::exchange(nextShow_, NextShow::Complete); }

// ---- Answers in real time ----------------------------------------------------------------

void LocalAdNetwork::Schedule(std::function<void()> run) {
  // The delay is fixed when the request is made, but the queued answers read the availability when
  // they run. A load requested while the network is down can thus still succeed if it is ready by
  // then.
  float delay = availability_ == Availability::Ready ? 0 : answerDelay_;
  // A refused post is only logged; nothing here tells the requester.
  if (!answers_.Post(delay, std::move(run))) Log::Error("LocalAdNetwork: no scene is running to answer in");
}

// ---- First network -----------------------------------------------------------------------

void LocalAdNetwork::SetRequestConfiguration(const AdRequestConfiguration& config) { requestConfig_ = config; }

// Set-up completes even with no connection, as the first network's does; its loads then fail.
void LocalAdNetwork::Initialize(std::function<void()> onComplete) {
  Schedule([this, onComplete = std::move(onComplete)] {
    // Set before the callback, so a load started from onComplete finds the network set up.
    initializedA_ = true;
    if (onComplete) onComplete();
  });
}

void LocalAdNetwork::LoadRewarded(const std::string& unitId, LoadCallback onLoaded) {
  Schedule([this, unitId, onLoaded = std::move(onLoaded)] {
    if (!onLoaded) return;
    // The first matching reason is the one reported: an empty unit id is named even when the
    // connection is down too.
    if (unitId.empty()) return onLoaded(nullptr, "Invalid ad unit id");
    if (!initializedA_) return onLoaded(nullptr, "The network is not set up");
    if (availability_ == Availability::Down) return onLoaded(nullptr, "Network error: no connection");
    if (availability_ == Availability::Empty) return onLoaded(nullptr, "No fill: no advert to show");
    onLoaded(std::make_shared<LocalRewardedAd>(self_, unitId), std::nullopt);
  });
}

bool LocalAdNetwork::ShowRewarded(LocalRewardedAd& ad, std::function<void()> onEarnedReward) {
  // This refusal and the next come before the outcome is taken, so they leave a chosen skip or
  // failure for a later show.
  if (ad.used) {
    ad.Fail("This advert has already been shown");
    return false;
  }
  if (card_) {
    ad.Fail("Another advert is showing");
    return false;
  }
  NextShow next = TakeNextShow();
  ad.used = true;
  std::string why = "The video could not be played";
  // A chosen failure never opens a card and keeps the text above; a card that cannot open replaces
  // it with its own reason.
  if (next == NextShow::Fail || !OpenCard(next == NextShow::Skip, &why)) {
    ad.Fail(why);
    return false;
  }
  std::weak_ptr<LocalAdNetwork*> net = self_;
  // The card's handlers share ownership of the advert, so it stays alive while it plays even if
  // the game lets go of it.
  auto keep = ad.shared_from_this();
  auto closed = [net, keep] {
    // The card is forgotten before onClosed runs, so that handler can show another advert straight
    // away. onClosed runs even when the network is gone.
    if (auto n = net.lock(); n && *n) (*n)->CardEnded();
    if (keep->onClosed) keep->onClosed();
  };
  card_->onRewardTime = [keep, onEarnedReward = std::move(onEarnedReward)] {
    if (onEarnedReward) onEarnedReward();
  };
  card_->onClosed = closed;
  // Skipping and closing look alike to the game; the reward callback, which has its own event, is
  // what tells them apart.
  card_->onSkipped = closed;
  // When the card goes away this way, the network frees its slot and the advert's onClosed is not
  // called.
  card_->onGone = [net] {
    if (auto n = net.lock(); n && *n) (*n)->CardEnded();
  };
  if (ad.onOpened) ad.onOpened();
  return true;
}

// ---- Second network ----------------------------------------------------------------------

void LocalAdNetwork::Initialize(const std::string& gameId, bool testMode, AdNetworkBListener* listener) {
  testModeB_ = testMode;
  // The listener is kept as a plain pointer, so it must still exist when the answer runs.
  Schedule([this, gameId, listener] {
    if (!listener) return;
    if (availability_ == Availability::Down)
      return listener->OnInitializationFailed(AdBError::NoConnection, "Video network: no connection");
    if (gameId.empty())
      return listener->OnInitializationFailed(AdBError::InvalidArgument, "Video network: the game id is empty");
    initializedB_ = true;
    listener->OnInitializationComplete();
  });
}

void LocalAdNetwork::Load(const std::string& placementId, AdNetworkBListener* listener) {
  Schedule([this, placementId, listener] {
    if (!listener) return;
    // Set-up is checked before the placement id here, so an empty id on a network not set up
    // reports NotInitialized.
    if (!initializedB_)
      return listener->OnAdLoadFailed(placementId, AdBError::NotInitialized, "Video network: not set up");
    if (placementId.empty())
      return listener->OnAdLoadFailed(placementId, AdBError::InvalidArgument, "Video network: empty placement id");
    if (availability_ == Availability::Down)
      return listener->OnAdLoadFailed(placementId, AdBError::NoConnection, "Video network: no connection");
    if (availability_ == Availability::Empty)
      return listener->OnAdLoadFailed(placementId, AdBError::NoFill, "Video network: no advert to show");
    loadedPlacements_.insert(placementId);
    listener->OnAdLoaded(placementId);
  });
}

// A show that cannot start says so at once; a failed one leaves the placement loaded.
void LocalAdNetwork::Show(const std::string& placementId, AdNetworkBListener* listener) {
  // Without a listener nothing is shown and the chosen outcome is kept.
  if (!listener) return;
  if (!initializedB_)
    return listener->OnShowFailure(placementId, AdBError::NotInitialized, "Video network: not set up");
  if (!loadedPlacements_.count(placementId))
    return listener->OnShowFailure(placementId, AdBError::NotReady, "Video network: nothing loaded for " + placementId);
  if (card_)
    return listener->OnShowFailure(placementId, AdBError::AlreadyShowing, "Video network: another advert is showing");
  NextShow next = TakeNextShow();
  std::string why = "Video network: the video could not be played";
  if (next == NextShow::Fail || !OpenCard(next == NextShow::Skip, &why))
    return listener->OnShowFailure(placementId, AdBError::Internal, why);
  // Reached only once the card is open; from here the placement needs a new load before it can
  // show again.
  loadedPlacements_.erase(placementId);
  std::weak_ptr<LocalAdNetwork*> net = self_;
  auto ended = [net, placementId, listener](ShowCompletionState state) {
    auto n = net.lock();
    // Unlike the first network's closing handler, this one says nothing to the listener once the
    // network is gone.
    if (!n || !*n) return;
    (*n)->CardEnded();
    listener->OnShowComplete(placementId, state);
  };
  // Closing and skipping share one path and differ only in the state reported, which is how the
  // listener knows whether the video was completed.
  card_->onClosed = [ended] { ended(ShowCompletionState::Completed); };
  card_->onSkipped = [ended] { ended(ShowCompletionState::Skipped); };
  card_->onClicked = [net, placementId, listener] {
    if (auto n = net.lock(); n && *n) listener->OnShowClick(placementId);
  };
  card_->onGone = [net] {
    if (auto n = net.lock(); n && *n) (*n)->CardEnded();
  };
  // Told last, when the card's handlers are all in place.
  listener->OnShowStart(placementId);
}

// ---- The card ----------------------------------------------------------------------------

AdCardSetup LocalAdNetwork::CardSetup(bool skip) const {
  AdCardSetup s;
  s.videoSeconds = videoSeconds_;
  // A show not chosen to skip passes -1 in place of a time.
  s.autoSkipAfter = skip ? skipAfter_ : -1;
  s.autoCloseAfter = autoClose_;
  s.font = font_;
  // Asked for at each opening, so the card gets the words as they are at that moment.
  if (words_) s.words = words_();
  return s;
}

bool LocalAdNetwork::OpenCard(bool skip, std::string* why) {
  // The card needs a running scene; without one the reason is handed back and card_ stays null.
  Scene* s = Scene::Current();
  if (!s) {
    *why = "No screen to play the video on";
    return false;
  }
  card_ = AdVideoCard::Open(*s, CardSetup(skip));
  return true;
}

// Only forgets the card, without closing it; a null card_ is what lets either network show again.
void LocalAdNetwork::CardEnded() { card_ = nullptr; }

}  // namespace ww

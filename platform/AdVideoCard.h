#pragma once
// The full-screen card the local ad network plays instead of a video: a sponsor line, a
// countdown (a number and a bar), a skip button and, once the reward is earned, a close
// button. It lies over everything on its own canvas and takes every tap, as a real
// advert's screen would. Time is real time, so the game's speed setting does not shorten it.
#include <functional>
#include <string>

#include "platform/Object.h"
#include "platform/UI.h"

namespace ww {

// "{n}" in rewardIn is replaced by the whole seconds left.
struct AdCardWords {
  std::string rewardIn = "Reward in {n}";
  std::string skip = "Skip";
  std::string close = "Close";
  std::string sponsor = "A short video from our sponsors";
  std::string rewarded = "Reward earned!";
};

struct AdCardSetup {
  float videoSeconds = 5;
  float autoSkipAfter = -1;     // < 0: only the viewer skips
  float autoCloseAfter = 1.5f;  // after the reward; < 0: stays until Close is pressed
  FontRef font;
  AdCardWords words;
};

class AdVideoCard : public Behaviour {
 public:
  static constexpr int kSortingOrder = 30000;

  // A new card in the scene; it ends by destroying its own object.
  static AdVideoCard* Open(Scene& scene, const AdCardSetup& setup);

  // The card's story, each told once: the reward is earned, then it closes; or it is skipped.
  std::function<void()> onRewardTime;
  std::function<void()> onClosed;
  std::function<void()> onSkipped;
  std::function<void()> onClicked;  // the sponsor's picture was tapped
  // The card vanished without ending (its scene went away).
  std::function<void()> onGone;

  void Skip();   // before the reward
  void Close();  // after the reward
  bool rewardEarned() const { return rewardEarned_; }
  float remainingSeconds() const;

  void Update() override;
  ~AdVideoCard() override;

 private:
  void Build();
  void Refresh();
  void End(std::function<void()> story);

  AdCardSetup setup_;
  float elapsed_ = 0;
  float sinceReward_ = 0;
  bool rewardEarned_ = false;
  bool ended_ = false;
  Text* countText_ = nullptr;
  Text* rewardText_ = nullptr;
  Image* progressFill_ = nullptr;
  GameObject* skipBtn_ = nullptr;
  GameObject* closeBtn_ = nullptr;
};

}  // namespace ww

#pragma once
// The title scene's one behaviour: it loads the game scene in the background and lets it
// replace the title once loading is nearly done and the player has tapped, while the
// start label blinks. Its object is "LoadingSceneManager"; the full-screen button "title"
// is the tap the driver presses.
#include <memory>
#include <string>

#include "platform/Object.h"
#include "platform/Routine.h"
#include "platform/SceneLoading.h"
#include "platform/UI.h"

class LoadingSceneManager : public ww::Behaviour {
 public:
  std::string nextScene = "Game";
  ww::Text* startText = nullptr;       // the blinking start label
  ww::Image* progressImage = nullptr;  // the loading bar's fill (optional)

  void Start() override;
  // A tap on the title: the game starts if it is loaded far enough, else nothing happens.
  void TitleTap();

  float Loading() const { return load_ ? load_->progress : 0.f; }
  bool Started() const { return load_ && load_->allowSceneActivation; }

 private:
  ww::Routine LoadingCor();
  bool ReadyToStart() const { return load_ && load_->progress >= ww::SceneBuild::kReady; }
  std::shared_ptr<ww::AsyncOperation> load_;
};

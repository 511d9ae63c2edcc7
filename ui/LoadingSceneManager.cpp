/*
 * Starts the label's fade-in and endless blink, and a routine that checks the background load once
 * a frame, fills the bar and lets a finished touch or a TitleTap call release the loaded scene.
 */
#include "ui/LoadingSceneManager.h"

#include "platform/App.h"
#include "platform/Scene.h"

void LoadingSceneManager::Start() {
  if (startText) {
    auto& tweens = scene().tweens;
    ww::GameObject* label = startText->gameObject;
    tweens.Fade(label, 0, 1).SetEase(ww::Ease::Linear).OnComplete([this, label] {
      scene().tweens.Fade(label, 1, 1).SetEase(ww::Ease::Linear).SetLoops(-1, ww::LoopType::Yoyo);
    });
  }
  StartRoutine(LoadingCor());
}

ww::Routine LoadingSceneManager::LoadingCor() {
  co_await ww::NextFrame{};
  load_ = ww::App::Get().LoadSceneAsync(nextScene);
  load_->allowSceneActivation = false;
  while (!load_->isDone) {
    // Progress is scaled by the ready threshold, so the bar is full just when a tap begins to
    // count.
    if (progressImage) progressImage->fillAmount = load_->progress / ww::SceneBuild::kReady;
    if (ReadyToStart()) {
      auto& input = scene().input;
      if (input.touchCount() > 0 && input.GetTouch(0).phase == ww::TouchPhase::Ended) TitleTap();
    }
    co_await ww::NextFrame{};
  }
}

void LoadingSceneManager::TitleTap() {
  if (ReadyToStart()) load_->allowSceneActivation = true;
}

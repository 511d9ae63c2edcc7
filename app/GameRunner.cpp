#include "app/GameRunner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "app/GameScene.h"
#include "app/QuitSignals.h"
#include "platform/App.h"
#include "platform/Audio.h"
#include "platform/LocalAdNetwork.h"
#include "platform/Log.h"
#include "platform/RecordingAudio.h"
#include "platform/Storage.h"

void RegisterGameDump();

GameRunner::GameRunner() = default;

GameRunner::~GameRunner() {
  // The scene goes first: its objects still talk to the services below while they end.
  scene_.reset();
  ww::App& app = ww::App::Get();
  app.clock = nullptr;
  app.settings = nullptr;
  app.audio = nullptr;
  app.adNetworkA = nullptr;
  app.adNetworkB = nullptr;
  app.overlayShowing = nullptr;
}

bool GameRunner::Init(const RunOptions& o) {
  options_ = o;
  ww::App& app = ww::App::Get();
  app.headless = o.headless;
  app.deviceLanguage = o.deviceLanguage;
  app.assetsDir = ww::AssetsDir();
  app.dataDir = o.dataDir.empty() ? ww::DefaultDataDir() : o.dataDir;
  std::error_code ec;
  std::filesystem::create_directories(app.dataDir, ec);
  if (!std::filesystem::is_directory(app.dataDir)) {
    std::fprintf(stderr, "whiskerwall: cannot use data directory %s\n", app.dataDir.c_str());
    return false;
  }
  if (o.headless || o.now) {
    // A clock that moves with the frames, so a scripted day passes the same way every run.
    manualClock_ = std::make_unique<ww::ManualClock>(o.now ? *o.now : ww::SystemClock().Now());
    app.clock = manualClock_.get();
  } else {
    systemClock_ = std::make_unique<ww::SystemClock>();
    app.clock = systemClock_.get();
  }
  // After the clock: a settings file that cannot be read is kept aside under its time.
  settings_ = std::make_unique<ww::SettingsStore>(app.dataDir + "/settings.json");
  app.settings = settings_.get();

  host_ = o.headless ? ww::CreateHeadlessHost() : ww::CreateWindowHost();
  ww::HostConfig hc;
  hc.width = o.width;
  hc.height = o.height;
  std::string err;
  if (!host_->Init(hc, &err)) {
    std::fprintf(stderr, "whiskerwall: %s\n", err.c_str());
    return false;
  }
  audio_ =
      o.headless ? std::unique_ptr<ww::AudioBackend>(std::make_unique<ww::RecordingAudio>()) : ww::CreateSdlAudio();
  app.audio = audio_.get();

  ads_ = std::make_unique<ww::LocalAdNetwork>();
  app.adNetworkA = ads_.get();
  app.adNetworkB = ads_.get();
  app.overlayShowing = [ads = ads_.get()] { return ads->IsShowing(); };

  RegisterGameDump();
  MakeScene();
  return true;
}

void GameRunner::MakeScene() {
  scene_.reset();
  scene_ = std::make_unique<ww::Scene>("Game");
  if (options_.seed) scene_->random.Seed(*options_.seed);
  BuildGameScene(*scene_);
}

void GameRunner::HandleSceneRequest() {
  ww::App& app = ww::App::Get();
  if (app.sceneToLoad.empty()) return;
  // The title scene hands straight over to the game scene, so either name starts a fresh game.
  app.sceneToLoad.clear();
  MakeScene();
}

void GameRunner::Frame(float dt) {
  if (manualClock_) manualClock_->Advance(dt);
  scene_->Step(dt);
  HandleSceneRequest();
}

void GameRunner::Pause(bool paused) { scene_->NotifyPause(paused); }
void GameRunner::Focus(bool focused) { scene_->NotifyFocus(focused); }
void GameRunner::Quit() { scene_->NotifyQuit(); }

int GameRunner::RunWindow() {
  ww::App& app = ww::App::Get();
  std::vector<ww::AppEvent> events;
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  while (!app.quitRequested && QuitSignal() == 0) {
    events.clear();
    host_->PollEvents(*scene_, events);
    bool quit = false;
    for (auto e : events) {
      switch (e) {
        case ww::AppEvent::Quit: quit = true; break;
        case ww::AppEvent::FocusLost: Focus(false); break;
        case ww::AppEvent::FocusGained: Focus(true); break;
        case ww::AppEvent::Paused: Pause(true); break;
        case ww::AppEvent::Resumed: Pause(false); break;
      }
    }
    if (quit) break;
    auto now = Clock::now();
    float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    // A stall (a dragged window, a breakpoint) must not fast-forward the game.
    Frame(std::clamp(dt, 0.0f, 0.1f));
    host_->Render(*scene_);
  }
  Quit();
  return 0;
}

#include "app/GameRunner.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "app/DumpSections.h"
#include "app/GameScene.h"
#include "app/QuitSignals.h"
#include "platform/App.h"
#include "platform/Audio.h"
#include "platform/Controls.h"
#include "platform/LocalAdNetwork.h"
#include "platform/LocalStore.h"
#include "platform/Log.h"
#include "platform/RecordingAudio.h"
#include "platform/Storage.h"
#include "ui/TitleScene.h"

namespace {
const char* const kTitleSceneName = "Title";
const char* const kGameSceneName = "Game";
}  // namespace

GameRunner::GameRunner() = default;

GameRunner::~GameRunner() {
  // The scenes go first: their objects still talk to the services below while they end.
  build_ = {};
  loading_.reset();
  scene_.reset();
  ww::App& app = ww::App::Get();
  app.clock = nullptr;
  app.settings = nullptr;
  app.audio = nullptr;
  app.adNetworkA = nullptr;
  app.adNetworkB = nullptr;
  app.store = nullptr;
  app.overlayShowing = nullptr;
}

bool GameRunner::Init(const RunOptions& o) {
  options_ = o;
  ww::App& app = ww::App::Get();
  app.headless = o.headless;
  app.devTools = o.dev;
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
  store_ = std::make_unique<ww::LocalStore>(app.dataDir + "/store.json");
  if (o.storeDown) store_->SetDown();
  app.store = store_.get();
  app.overlayShowing = [ads = ads_.get(), store = store_.get()] { return ads->IsShowing() || store->IsShowingCard(); };

  RegisterGameDump();
  RegisterStartUpDump();
  MakeScene(kTitleSceneName);
  return true;
}

void GameRunner::MakeScene(const std::string& name) {
  build_ = {};
  loading_.reset();
  load_.reset();
  scene_.reset();
  // The driver goes straight to the game unless it was asked for the title.
  bool title = name == kTitleSceneName && StartsOnTitle();
  scene_ = std::make_unique<ww::Scene>(title ? kTitleSceneName : kGameSceneName);
  if (options_.seed) scene_->random.Seed(*options_.seed);
  // What the build sets is written once, after it.
  struct Held {
    ww::SettingsStore& settings;
    ~Held() { settings.Release(); }
  } held{*settings_};
  settings_->Hold();
  if (title)
    BuildTitleScene(*scene_);
  else
    BuildGameScene(*scene_);
}

void GameRunner::HandleSceneRequest() {
  ww::App& app = ww::App::Get();
  if (app.sceneToLoad.empty()) return;
  std::string name = std::exchange(app.sceneToLoad, {});
  MakeScene(name);
}

void GameRunner::AdvanceLoad() {
  ww::App& app = ww::App::Get();
  if (!app.sceneToLoadAsync.empty()) {
    std::string name = std::exchange(app.sceneToLoadAsync, {});
    build_ = {};
    loading_.reset();
    load_ = app.asyncLoad;
    if (name != kGameSceneName) {
      ww::Log::Error("No scene named \"" + name + "\" to load");
      load_.reset();
      return;
    }
    loading_ = std::make_unique<ww::Scene>(name);
    if (options_.seed) loading_->random.Seed(*options_.seed);
    build_ = BuildGameSceneSteps(*loading_);
  }
  if (!loading_ || !load_) return;
  // What the pieces start (adverts answering later, say) belongs to the new scene.
  loading_->MakeCurrent();
  if (!build_.ready()) build_.Step();
  load_->progress = std::min(build_.progress(), ww::SceneBuild::kReady);
  if (build_.ready() && load_->allowSceneActivation) {
    build_.RunToEnd();
    build_ = {};
    scene_ = std::move(loading_);  // the old scene ends here
    load_->progress = 1;
    load_->isDone = true;
    load_.reset();
    app.asyncLoad.reset();
  }
  scene_->MakeCurrent();
}

void GameRunner::Frame(float dt) {
  if (manualClock_) manualClock_->Advance(dt);
  scene_->Step(dt);
  HandleSceneRequest();
  AdvanceLoad();
}

void GameRunner::Pause(bool paused) { scene_->NotifyPause(paused); }
void GameRunner::Focus(bool focused) { scene_->NotifyFocus(focused); }
void GameRunner::Quit() { scene_->NotifyQuit(); }

bool GameRunner::Deliver(ww::AppEvent e) {
  switch (e) {
    case ww::AppEvent::Quit: return false;
    case ww::AppEvent::FocusLost:
    case ww::AppEvent::FocusGained: {
      // The browser reports leaving a page both as a hidden page and as a lost focus;
      // the game hears each change once.
      bool focused = e == ww::AppEvent::FocusGained;
      if (focused != focused_) Focus(focused_ = focused);
      break;
    }
    case ww::AppEvent::Paused:
    case ww::AppEvent::Resumed: {
      bool paused = e == ww::AppEvent::Paused;
      if (paused == paused_) break;
      Pause(paused_ = paused);
      if (!paused) {
        pacer_.Reset();  // the time away is not played on return
        lastTick_.reset();
      }
      break;
    }
  }
  return true;
}

static_assert(FrameRest::kRestFrames < FramePacer::kMaxFrames, "a rest must never cost game time");

bool GameRunner::Tick(double now) {
  ww::App& app = ww::App::Get();
  std::vector<ww::AppEvent> events;
  host_->PollEvents(*scene_, events);
  for (auto e : events)
    if (!Deliver(e)) return false;
  // A finger held down may be dragging, and a field being typed in shows each key: the
  // game answers both every frame.
  const ww::Input& input = scene_->input;
  if (!events.empty() || input.HasPending() || input.fingerDown() || ww::InputField::Focused()) rest_.Wake();
  pacer_.SetFrameRate(app.targetFrameRate);
  if (app.quitRequested) return false;
  // Resting, the frames owed wait until a pass's worth of them is due; the pacer is not
  // told of the time until then, so none of it is lost.
  if (rest_.resting() && lastTick_ && now - *lastTick_ < pacer_.UntilNext(FrameRest::kRestFrames)) return true;
  int frames = lastTick_ ? pacer_.Advance(now - *lastTick_) : 1;
  lastTick_ = now;
  for (int i = 0; i < frames && !app.quitRequested; ++i) Frame(float(pacer_.FrameSeconds()));
  if (app.quitRequested) return false;
  if (frames > 0) rest_.Shown(frames, host_->Render(*scene_));
  return true;
}

int GameRunner::RunWindow() {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  for (int passes = 1; QuitSignal() == 0 && Tick(std::chrono::duration<double>(Clock::now() - start).count());
       ++passes) {
    if (passes == options_.windowFrames) break;
    // Without a vsync to wait on (a software renderer, a 144 Hz screen between game
    // frames) the loop would spin; wait for the next frame instead. A resting loop waits
    // longer, so it must hear the finger the moment it comes.
    if (rest_.resting()) {
      const double since = std::chrono::duration<double>(Clock::now() - start).count() - lastTick_.value_or(0);
      host_->Wait(pacer_.UntilNext(FrameRest::kRestFrames) - since);
    } else {
      std::this_thread::sleep_for(std::chrono::duration<double>(pacer_.UntilNext()));
    }
  }
  Quit();
  return 0;
}

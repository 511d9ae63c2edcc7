#pragma once
// Owns the running game: the services of the App, the host (window or none), the game
// scene, and the frame step with the app's lifecycle notifications.
#include <memory>
#include <optional>
#include <string>

#include "app/FramePacer.h"
#include "app/FrameRest.h"
#include "platform/Clock.h"
#include "platform/Host.h"
#include "platform/Scene.h"
#include "platform/SceneLoading.h"

namespace ww {
class SettingsStore;
class AudioBackend;
}  // namespace ww
namespace ww {
class LocalAdNetwork;
class LocalStore;
}  // namespace ww

struct RunOptions {
  bool headless = false;
  std::string dataDir;  // empty: the default persistent directory
  std::optional<uint64_t> seed;
  std::optional<ww::DateTime> now;  // device clock at start
  std::string deviceLanguage = "English";
  std::string script;  // driver script file; empty reads standard input
  bool title = false;  // the driver starts on the title scene too (the window always does)
  bool dev = false;    // the developer tools
  int width = 540, height = 960;
  int windowFrames = 0;    // the window closes after this many frames; 0 runs until quit
  bool storeDown = false;  // the store's set-up fails until told otherwise
};

class GameRunner {
 public:
  GameRunner();
  ~GameRunner();

  // False (with a message on standard error) when the game cannot start.
  bool Init(const RunOptions& options);
  ww::Scene& scene() { return *scene_; }
  ww::Host& host() { return *host_; }
  ww::ManualClock* manualClock() { return manualClock_.get(); }
  ww::LocalAdNetwork& ads() { return *ads_; }
  ww::LocalStore& store() { return *store_; }

  // One frame of realDt seconds: the device clock moves with it in headless runs.
  void Frame(float realDt);
  void Pause(bool paused);
  void Focus(bool focused);
  void Quit();  // the quit notification; the caller then ends the run

  // An event of the app's life from the host or the page: pause, focus and quit, each
  // change passed to the scene once. False for Quit.
  bool Deliver(ww::AppEvent event);

  // One pass of the window loop: the host's events, the game frames due by `nowSeconds`
  // (any steady clock), and the drawing when a frame ran. The desktop loop and the
  // browser's animation frame both call it. False once the run should end; the caller
  // then sends Quit(). While the picture stands still, frames wait to be run a few at a
  // time (FrameRest).
  bool Tick(double nowSeconds);
  bool resting() const { return rest_.resting(); }

  // The window loop of ./play; returns the exit status.
  int RunWindow();

 private:
  void MakeScene(const std::string& name);
  void HandleSceneRequest();
  void AdvanceLoad();  // one piece of a background load; the swap once it may start
  bool StartsOnTitle() const { return !options_.headless || options_.title; }

  RunOptions options_;
  std::unique_ptr<ww::Host> host_;
  std::unique_ptr<ww::SettingsStore> settings_;
  std::unique_ptr<ww::AudioBackend> audio_;
  std::unique_ptr<ww::ManualClock> manualClock_;
  std::unique_ptr<ww::SystemClock> systemClock_;
  std::unique_ptr<ww::LocalAdNetwork> ads_;
  std::unique_ptr<ww::LocalStore> store_;
  std::unique_ptr<ww::Scene> scene_;
  FramePacer pacer_;
  FrameRest rest_;
  std::optional<double> lastTick_;
  bool paused_ = false, focused_ = true;
  // A scene being built in the background while scene_ runs.
  std::unique_ptr<ww::Scene> loading_;
  ww::SceneBuild build_;
  std::shared_ptr<ww::AsyncOperation> load_;
};

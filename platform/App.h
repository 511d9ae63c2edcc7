#pragma once
// Services that outlive a scene: the program's identity, the device, storage and the
// platform's vendor-like services. Set up by app/ before the game scene is made.
#include <functional>
#include <memory>
#include <string>

namespace ww {

class DeviceClock;
class SettingsStore;
class AudioBackend;
class AdNetworkA;  // rewarded adverts, first network
class AdNetworkB;  // video adverts, second network
struct AsyncOperation;
class Store;       // the in-app store

struct App {
  std::string version = WW_VERSION;
  std::string dataDir;                     // persistent data directory
  std::string assetsDir;                   // resources
  std::string deviceLanguage = "English";  // a Language value name
  bool headless = false;
  bool devTools = false;  // the developer buttons (--dev); never on for players
  bool quitRequested = false;
  std::string sceneToLoad;
  // True while a platform service covers the whole screen (an advert video, the store's
  // sheet): the game
  // then leaves the back key alone, as a phone's full-screen activity would take it.
  std::function<bool()> overlayShowing;  // set by the game; the app loop loads it after the frame
  int targetFrameRate = 60;

  DeviceClock* clock = nullptr;
  SettingsStore* settings = nullptr;
  AudioBackend* audio = nullptr;
  AdNetworkA* adNetworkA = nullptr;
  AdNetworkB* adNetworkB = nullptr;
  Store* store = nullptr;

  static App& Get();
  void Quit() { quitRequested = true; }
  void LoadScene(const std::string& name) { sceneToLoad = name; }
  // Builds the scene in the background, a piece a frame, beside the one on screen
  // (platform/SceneLoading.h); the app loop carries it out.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  std::string sceneToLoadAsync;
  std::shared_ptr<AsyncOperation> asyncLoad;
};

}  // namespace ww

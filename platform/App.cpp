/*
 * Creates the single App on first use and records background load requests, the latest replacing
 * any earlier one.
 */
#include "platform/App.h"

#include "platform/SceneLoading.h"

namespace ww {

App& App::Get() {
  static App app;
  return app;
}

std::shared_ptr<AsyncOperation> App::LoadSceneAsync(const std::string& name) {
  sceneToLoadAsync = name;
  asyncLoad = std::make_shared<AsyncOperation>();
  return asyncLoad;
}

}  // namespace ww

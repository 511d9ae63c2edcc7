// How the program started, in the driver's dump: the title scene while it shows, and
// whether the developer tools are on.
#include "app/DumpSections.h"
#include "platform/App.h"
#include "platform/Scene.h"
#include "ui/LoadingSceneManager.h"

namespace {

ww::Json TitleState(ww::Scene& scene) {
  ww::GameObject* o = scene.FindAny("LoadingSceneManager");
  auto* title = o ? o->GetComponent<LoadingSceneManager>() : nullptr;
  if (!title) return nullptr;
  return {{"loading", title->Loading()}, {"started", title->Started()}};
}

}  // namespace

void RegisterStartUpDump() {
  for (auto& s : DumpSections())
    if (s.name == "title") return;
  DumpSections().push_back({"title", TitleState});
  DumpSections().push_back({"dev", [](ww::Scene&) { return ww::Json(ww::App::Get().devTools); }});
}

#include "app/MovingTouches.h"

#include <string>

#include "battle/BGPanel.h"
#include "battle/ChapterPanel.h"
#include "economy/CardDescPanel.h"
#include "platform/Scene.h"
#include "ui/Bounce.h"
#include "ui/FadePingPong.h"
#include "ui/RotateObj.h"
#include "ui/UpArrow.h"

namespace {

template <class T>
T* Attach(ww::GameObject* o) {
  if (!o) return nullptr;
  if (T* had = o->GetComponent<T>()) return had;
  return o->AddComponent<T>();
}

bool OneOf(const std::string& name, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (name == n) return true;
  return false;
}

}  // namespace

void AttachMovingTouches(ww::Scene& scene) {
  for (const auto& o : scene.objects()) {
    if (o->destroyed()) continue;
    const std::string& name = o->name;
    // The still glows behind a dialog's prize; the box screen's and the boss button's
    // lights have animations of their own.
    if (name == "glow" && o->GetComponent<ww::Image>()) Attach<RotateObj>(o.get());
    // The red marks on the menu and the "New" badges on the card screens.
    if (OneOf(name, {"catNewObj", "catUpObj", "shopNewObj", "itemUpObj"}))
      Attach<Bounce>(o.get())->holdsWithPlay = true;
    if (name == "newBadge") Attach<Bounce>(o.get());
    // The arrows on the card tiles and the item screen; the card detail's arrow plays its
    // own rise after a level-up.
    if (OneOf(name, {"upArrowImage", "upArrowObj"})) {
      ww::GameObject* owner = o->parent();
      if (!owner || !owner->GetComponent<CardDescPanel>()) Attach<UpArrow>(o.get());
    }
  }
  if (auto* chapters = FindScreen<ChapterPanel>()) Attach<FadePingPong>(chapters->outline);
  if (auto* backgrounds = FindScreen<BGPanel>()) Attach<FadePingPong>(backgrounds->outline);
}

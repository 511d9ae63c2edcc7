#include "ui/UiPrefabs.h"

#include "core/TextManager.h"
#include "platform/Pool.h"
#include "platform/Scene.h"
#include "ui/FadeText.h"

namespace {

ww::Text* MakeLabel(ww::GameObject* o, float size, ww::Vec2 box) {
  auto* t = o->AddComponent<ww::Text>();
  t->fontSize = size;
  t->size = box;
  t->bold = true;
  t->outlineWidth = 3;
  t->outlineColor = {0.2f, 0.12f, 0.1f, 0.85f};
  if (TextManager::Instance) t->font = TextManager::Instance->m_font;
  return t;
}

}  // namespace

void RegisterUiPrefabs(const GameConfig& config) {
  auto& prefabs = ww::Prefabs::Instance();
  prefabs.Register("FadeText", [config](ww::Scene& s) {
    auto* o = s.CreateObject("FadeText");
    MakeLabel(o, 44, {320, 70});
    auto* f = o->AddComponent<FadeText>();
    f->ease = config.fadeTextEase;
    f->colors.assign(config.fadeTextColors.begin(), config.fadeTextColors.end());
    if (s.mainCamera) f->pixelsPerUnit = s.mainCamera->PixelsPerUnit();
    return o;
  });
  prefabs.Register("GradeText", [](ww::Scene& s) {
    auto* o = s.CreateObject("GradeText");
    MakeLabel(o, 34, {120, 50});
    return o;
  });
  prefabs.Register("UnionText", [](ww::Scene& s) {
    auto* o = s.CreateObject("UnionText");
    MakeLabel(o, 40, {260, 60})->color = {1, 0.92f, 0.4f, 1};
    return o;
  });
  prefabs.Register("plusCashText", [](ww::Scene& s) {
    auto* o = s.CreateObject("plusCashText");
    MakeLabel(o, 40, {220, 60})->color = {1, 0.9f, 0.35f, 1};
    return o;
  });
}

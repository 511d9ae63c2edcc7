/*
 * Registers one factory per label name; each builds a fresh object in the scene it is given and
 * returns it. Text, and a badge's tier, are left for the user of the object to set.
 */
#include "ui/UiPrefabs.h"

#include "platform/Pool.h"
#include "platform/Scene.h"
#include "ui/FadeText.h"
#include "ui/PanelLayout.h"

void RegisterUiPrefabs(const GameConfig& config) {
  auto& prefabs = ww::Prefabs::Instance();
  // The config is captured by copy because the factory runs after this call, when the caller's
  // object may be gone.
  prefabs.Register("FadeText", [config](ww::Scene& s) {
    auto* o = s.CreateObject("FadeText");
    panelui::AddLabel(o, {320, 70}, 44);
    auto* f = o->AddComponent<FadeText>();
    f->ease = config.fadeTextEase;
    f->colors.assign(config.fadeTextColors.begin(), config.fadeTextColors.end());
    // Read when the label is created, so the scene's camera must be set by then; otherwise
    // FadeText keeps its own default.
    if (s.mainCamera) f->pixelsPerUnit = s.mainCamera->PixelsPerUnit();
    return o;
  });
  prefabs.Register("GradeText", [](ww::Scene& s) {
    auto* o = s.CreateObject("GradeText");
    // The badge comes before the lettering so the number is drawn on it; the cat sets
    // both to its grade's tier.
    auto* badge = o->AddComponent<ww::Image>();
    badge->sprite = "sprites/grade_badge_0.svg";
    badge->size = {72, 72};
    badge->raycastTarget = false;
    panelui::AddLabel(o, {44, 30}, 32);
    return o;
  });
  prefabs.Register("UnionText", [](ww::Scene& s) {
    auto* o = s.CreateObject("UnionText");
    panelui::AddLabel(o, {260, 60}, 40, panelui::kGold);
    return o;
  });
  prefabs.Register("plusCashText", [](ww::Scene& s) {
    auto* o = s.CreateObject("plusCashText");
    panelui::AddLabel(o, {220, 60}, 40, panelui::kGold);
    return o;
  });
}

// The dimming backdrops the dialogs take when they open.
#include "core/GameManager.h"
#include "core/SceneParts.h"
#include "platform/Scene.h"
#include "ui/MaskPanel.h"
#include "ui/PanelLayout.h"

namespace {

// As many panels can be open at once as there are backdrops.
constexpr int kBackdrops = 4;

MaskPanel* MakeBackdrop(ww::Scene& s, ww::GameObject* canvas, int i) {
  auto* img = panelui::Picture(s, "maskPanel" + std::to_string(i), canvas, "sprites/mask_dim.svg",
                               {ww::kCanvasWidth / 2, ww::kCanvasHeight / 2}, {ww::kCanvasWidth, ww::kCanvasHeight});
  img->raycastTarget = true;  // nothing below an open panel takes taps
  img->color.a = 0;
  ww::GameObject* o = img->gameObject;
  o->SetActive(false);
  o->AddComponent<ww::Button>();
  auto* mask = o->AddComponent<MaskPanel>();
  mask->image = img;
  return mask;
}

}  // namespace

void BuildBackdrops(ww::Scene& s, GameManager& gm) {
  ww::GameObject* canvas = panelui::PanelCanvas(s);
  gm.maskPanels.clear();
  for (int i = 0; i < kBackdrops; ++i) gm.maskPanels.push_back(MakeBackdrop(s, canvas, i));
}

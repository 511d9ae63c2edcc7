#include "core/GameManager.h"
#include "core/SceneParts.h"
#include "platform/Scene.h"
#include "ui/GameClosePanel.h"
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

GameClosePanel* MakeGameClosePanel(ww::Scene& s) {
  const std::string cls = "GameClosePanel";
  ww::GameObject* o = panelui::MakePanelObject(s, cls);
  panelui::Frame(s, o, {820, 560});
  auto* p = o->AddComponent<GameClosePanel>();
  p->titleText = panelui::Title(s, o, -270);
  p->xBtn = panelui::CloseButton(s, o, cls, {360, -230});
  panelui::Picture(s, "catImage", o, "sprites/cat_0.svg", {0, -60}, {220, 220});
  p->okBtn = panelui::WideButton(s, o, cls, "okBtn", {-190, 160}, &p->okText, "sprites/btn_wide_red.svg", {330, 120});
  p->cancelBtn =
      panelui::WideButton(s, o, cls, "cancelBtn", {190, 160}, &p->cancelText, "sprites/btn_wide.svg", {330, 120});
  return p;
}

}  // namespace

void BuildPanelObjects(ww::Scene& s, GameManager& gm) {
  ww::GameObject* canvas = panelui::PanelCanvas(s);
  gm.maskPanels.clear();
  for (int i = 0; i < kBackdrops; ++i) gm.maskPanels.push_back(MakeBackdrop(s, canvas, i));
  gm.gameClosePanel = MakeGameClosePanel(s);
}

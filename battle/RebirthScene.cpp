// The rebirth panel's layout: the reward in pictures (four legend boxes, the diamonds)
// above the words, and the one button that opens the first box.
#include <string>

#include "battle/RebirthPanel.h"
#include "core/GameManager.h"
#include "platform/Scene.h"
#include "ui/PanelLayout.h"

using panelui::Label;
using panelui::Picture;

RebirthPanel* BuildRebirthPanel(ww::Scene& s) {
  const std::string cls = "RebirthPanel";
  ww::GameObject* o = panelui::MakePanelObject(s, cls);
  panelui::Frame(s, o, {900, 1180});
  auto* p = o->AddComponent<RebirthPanel>();
  p->titleText = panelui::Title(s, o, -580, 720);

  Picture(s, "glow", o, "sprites/box_open_glow.svg", {0, -300}, {700, 700})->color = {1, 0.92f, 0.6f, 0.8f};
  // Four boxes fanned out, the middle two in front.
  const float xs[] = {-270, 270, -95, 95};
  const float ys[] = {-280, -280, -320, -320};
  const float turns[] = {-12, 12, -4, 4};
  for (int i = 0; i < RebirthPanel::kLegendBoxes; ++i) {
    auto* box = Picture(s, "legendBox" + std::to_string(i), o, "sprites/box_3.svg", {xs[i], ys[i]}, {230, 230});
    box->gameObject->transform.SetLocalRotation(turns[i]);
  }
  auto* dia = Picture(s, "diamonds", o, "sprites/hud_counter.svg", {0, -120}, {330, 96});
  Picture(s, "icon", dia->gameObject, "sprites/icon_diamond.svg", {-130, 0}, {100, 100});
  Label(s, "amount", dia->gameObject, {25, -2}, {230, 80}, 52)->text = "+2000";

  p->descText = Label(s, "descText", o, {0, 120}, {780, 300}, 40, {0.36f, 0.2f, 0.12f, 1});
  p->descText->outlineWidth = 0;
  p->rebirthCntText = Label(s, "rebirthCntText", o, {0, 330}, {700, 70}, 46);
  p->okBtn = panelui::WideButton(s, o, cls, "okBtn", {0, 470}, &p->okText, "sprites/btn_wide.svg", {440, 150});
  return p;
}

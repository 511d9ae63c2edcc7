/*
 * Builds the common top of the full-screen panels and offers small helpers for their labels,
 * sounds and flashes. MakeScreenTop goes first through FullScreenObject, whose object becomes the
 * parent of the counters, title and close button. Positions are given from the canvas's top-left
 * corner and shifted by half the canvas, because the root sits at the screen centre. The helpers
 * accept a null label or image, or an absent manager, without failing.
 */
#include "economy/ScreenParts.h"

#include "core/TextManager.h"
#include "platform/Scene.h"
#include "ui/AudioManager.h"
#include "ui/LineBreak.h"
#include "ui/PanelLayout.h"

namespace screenparts {

ww::GameObject* FullScreenObject(ww::Scene& s, const std::string& className) {
  ww::GameObject* o = panelui::MakePanelObject(s, className);
  panelui::Backdrop(s, o, "sprites/screen_back.svg", /*centred=*/true);
  // The bar is 220 high, so a centre 110 below the canvas top puts its upper edge exactly on the
  // screen edge.
  panelui::Picture(s, "topBar", o, "sprites/hud_topbar.svg", {0, 110 - ww::kCanvasHeight / 2}, {1080, 220});
  return o;
}

Counters MakeCounters(ww::Scene& s, ww::GameObject* screen, const std::string& className) {
  Counters c;
  auto value = [&](ww::GameObject* pill, const char* icon) {
    ww::Image* i = panelui::Picture(s, "icon", pill, icon, {-128, 0}, {104, 104});
    c.pointIcon = i->gameObject;  // the last one made is the points'
    return panelui::Label(s, "value", pill, {22, -2}, {220, 84}, 50);
  };
  const ww::Vec2 pill{320, 96};
  auto at = [](float x) { return ww::Vec2{x - ww::kCanvasWidth / 2, 95 - ww::kCanvasHeight / 2}; };
  c.starBtn = panelui::PictureButton(s, screen, className, "starBtn", "sprites/hud_counter.svg", at(185), pill);
  c.stars = value(c.starBtn->gameObject, "sprites/icon_star.svg");
  c.diaBtn = panelui::PictureButton(s, screen, className, "diaBtn", "sprites/hud_counter.svg", at(540), pill);
  c.diamonds = value(c.diaBtn->gameObject, "sprites/icon_diamond.svg");
  ww::Image* points = panelui::Picture(s, "points", screen, "sprites/hud_counter.svg", at(895), pill);
  // This must stay the last call to value, since each call overwrites pointIcon with the icon it
  // has just made.
  c.points = value(points->gameObject, "sprites/icon_points.svg");
  return c;
}

ScreenTop MakeScreenTop(ww::Scene& s, const std::string& className, float titleY) {
  ScreenTop top;
  top.object = FullScreenObject(s, className);
  top.counters = MakeCounters(s, top.object, className);
  top.title = panelui::Title(s, top.object, titleY - ww::kCanvasHeight / 2, 720);
  top.xBtn =
      panelui::CloseButton(s, top.object, className, {990 - ww::kCanvasWidth / 2, titleY - ww::kCanvasHeight / 2});
  return top;
}

ww::Text* Badge(ww::Scene& s, ww::GameObject* parent, ww::Vec2 pos) {
  auto* tag = panelui::Picture(s, "newBadge", parent, "sprites/badge_new.svg", pos, {96, 48});
  ww::Text* t = panelui::Label(s, "label", tag->gameObject, {0, -2}, {84, 40}, 32);
  tag->gameObject->SetActive(false);
  // The caller gets the label but has to activate its parent, the tag, to make the badge visible.
  return t;
}

void Say(ww::Text* label, const std::string& text) {
  if (!label) return;
  if (auto* tm = TextManager::Instance)
    tm->SetString(label, text);
  else
    label->text = text;
}

void SayLines(ww::Text* label, const std::string& text) { panelui::SayWrapped(label, text); }

void Play(const char* sound) {
  if (AudioManager::Instance) AudioManager::Instance->PlaySound(sound, 1);
}

void Flash(ww::Image* flash) {
  if (!flash) return;
  ww::GameObject* o = flash->gameObject;
  auto& tweens = o->scene().tweens;
  // A fade still running from an earlier flash would go on lowering the alpha and then hide the
  // image in the middle of the new one.
  tweens.Kill(o);
  flash->color = ww::Color::White();
  o->SetActive(true);
  tweens.Fade(o, 0, 0.4f).OnComplete([flash, o] {
    flash->color = ww::Color::White();
    o->SetActive(false);
  });
}

}  // namespace screenparts

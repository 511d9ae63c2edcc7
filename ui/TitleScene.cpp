/*
 * Builds the title scene from back to front: camera, text service, canvas pictures and labels,
 * then a full-screen button. The text service must be started before the labels ask it for words.
 * The loader comes last, because it is handed the start label and the bar's fill, and the button
 * passes taps to it.
 */
#include "ui/TitleScene.h"

#include "core/TextManager.h"
#include "platform/App.h"
#include "platform/Scene.h"
#include "platform/UI.h"
#include "ui/LoadingSceneManager.h"
#include "ui/PanelLayout.h"

using panelui::Label;
using panelui::Picture;

namespace {

constexpr ww::Vec2 kCentre{ww::kCanvasWidth / 2, ww::kCanvasHeight / 2};
constexpr ww::Color kInk{0.36f, 0.2f, 0.12f, 1};

}  // namespace

void BuildTitleScene(ww::Scene& s) {
  s.CreateObject("EventSystem")->AddComponent<ww::EventSystem>();
  auto* camera = s.CreateObject("Main Camera")->AddComponent<ww::Camera>();
  camera->background = {1, 0.85f, 0.63f, 1};
  s.mainCamera = camera;

  // Its own words: the game scene's text service wakes only once that scene is built.
  auto* words = s.CreateObject("TextManager")->AddComponent<TextManager>();
  // Called directly because GetOther is needed further down in this same function.
  words->StartUp();

  auto* canvas = s.CreateObject("TitleCanvas");
  canvas->AddComponent<ww::Canvas>()->sortingOrder = 0;
  // Created first so that the pictures and labels added later are drawn over it.
  Picture(s, "background", canvas, "sprites/title_bg.svg", kCentre, {ww::kCanvasWidth, ww::kCanvasHeight});

  auto* logo = Picture(s, "logo", canvas, "sprites/title_logo.svg", {540, 400}, {900, 420});
  // A child of the logo, so the position is an offset from the logo's centre: {0, 30} lands at
  // {540, 430} on the canvas.
  ww::Text* name = Label(s, "nameText", logo->gameObject, {0, 30}, {720, 170}, 118, {1, 0.97f, 0.88f, 1});
  name->outlineWidth = 7;
  name->outlineColor = {0.45f, 0.22f, 0.1f, 1};
  words->SetString(name, words->GetOther(0));

  // The loading bar fills under the label; the label blinks from the first frame.
  auto* bar = Picture(s, "progressBar", canvas, "sprites/gauge_back.svg", {540, 1790}, {560, 40});
  // The same size as its track and centred on it; at a fillAmount of 0.5 it shows 280 of the 560
  // units.
  auto* fill = Picture(s, "progressFill", bar->gameObject, "sprites/gauge_fill.svg", {0, 0}, {560, 40});
  fill->fillMethod = ww::FillMethod::Horizontal;
  fill->fillAmount = 0;
  // The label spans y 1630 to 1750 and the bar 1770 to 1810, which leaves 20 units between them.
  ww::Text* start = Label(s, "startText", canvas, {540, 1690}, {900, 120}, 84);
  start->outlineWidth = 6;
  start->outlineColor = {0.3f, 0.16f, 0.08f, 1};
  words->SetString(start, words->GetOther(21));
  ww::Text* version = Label(s, "versionText", canvas, {1000, 1880}, {240, 44}, 30, kInk);
  version->outlineWidth = 0;
  version->text = "v" + ww::App::Get().version;

  // The whole screen is the start button, drawn over everything and showing nothing.
  auto* tap = Picture(s, "title", canvas, "", kCentre, {ww::kCanvasWidth, ww::kCanvasHeight});
  tap->color = {1, 1, 1, 0};
  tap->raycastTarget = true;
  auto* button = tap->gameObject->AddComponent<ww::Button>();

  auto* loader = s.CreateObject("LoadingSceneManager")->AddComponent<LoadingSceneManager>();
  loader->startText = start;
  loader->progressImage = fill;
  // Captures the pointer by value, since the local is gone when a tap arrives.
  button->onClick = [loader] { loader->TitleTap(); };
}

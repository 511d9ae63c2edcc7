// The settings panel's layout (volumes, the merge switch, the language, the rebirths,
// the reset) and the reset's question.
#include "core/TextManager.h"
#include "economy/ScreenParts.h"
#include "platform/Controls.h"
#include "platform/Scene.h"
#include "ui/InitConfirmPanel.h"
#include "ui/PanelLayout.h"
#include "ui/SettingPanel.h"

using panelui::InkLabel;
using panelui::Picture;

namespace {

// A row: its sign on the left and its name beside it. A name with nothing to its right may
// run to the panel's edge, so a long one (the Russian effects row) need not shrink to a whisper.
ww::Image* RowSign(ww::Scene& s, ww::GameObject* panel, const char* icon, float y, ww::Text** name,
                   float nameWidth = 340) {
  constexpr float kNameLeft = -250;
  auto* sign = Picture(s, icon, panel, std::string("sprites/") + icon + ".svg", {-330, y}, {110, 110});
  *name = InkLabel(s, "name", panel, {kNameLeft + nameWidth / 2, y}, {nameWidth, 60}, 42);
  (*name)->align = ww::TextAlign::Left;
  return sign;
}

ww::Slider* VolumeSlider(ww::Scene& s, ww::GameObject* panel, const std::string& name, float y) {
  auto* track = Picture(s, name, panel, "sprites/slider_track.svg", {100, y + 80}, {560, 56});
  track->raycastTarget = true;
  auto* fill = Picture(s, "fill", track->gameObject, "sprites/slider_fill.svg", {0, 0}, {560, 56});
  fill->fillMethod = ww::FillMethod::Horizontal;
  auto* knob = Picture(s, "knob", track->gameObject, "sprites/slider_knob.svg", {0, -4}, {100, 100});
  auto* slider = track->gameObject->AddComponent<ww::Slider>();
  slider->fillImage = fill;
  slider->handle = knob->gameObject;
  slider->minValue = 0;
  slider->maxValue = 1;
  return slider;
}

}  // namespace

SettingPanel* BuildSettingPanel(ww::Scene& s) {
  constexpr float kWideName = 640;  // the rows whose control sits below their name
  panelui::Dialog<SettingPanel> d(s, {900, 1500}, 700);
  const std::string& cls = d.name;
  ww::GameObject* o = d.object();
  SettingPanel* p = d.panel;
  p->titleText = d.title();

  p->bgmBtn = RowSign(s, o, "icon_music", -540, &p->bgmText, kWideName);
  p->bgmSlider = VolumeSlider(s, o, panelui::FieldName(cls, "bgmSlider"), -540);
  p->sfxBtn = RowSign(s, o, "icon_sfx", -300, &p->sfxText, kWideName);
  p->sfxSlider = VolumeSlider(s, o, panelui::FieldName(cls, "sfxSlider"), -300);

  RowSign(s, o, "icon_merge", -80, &p->mergeText);
  p->onSprite = "sprites/switch_on.svg";
  p->offSprite = "sprites/switch_off.svg";
  p->automergeOnOffBtn = panelui::PictureButton(s, o, cls, "automergeOnOffBtn", p->onSprite, {280, -80}, {190, 104});
  p->automergeImage = p->automergeOnOffBtn->gameObject->GetComponent<ww::Image>();

  RowSign(s, o, "icon_language", 110, &p->languageText, kWideName);
  auto* box = Picture(s, panelui::FieldName(cls, "dropdown"), o, "sprites/stat_frame.svg", {100, 230}, {560, 100});
  box->raycastTarget = true;
  box->color = {1, 0.96f, 0.88f, 1};
  auto* caption = InkLabel(s, "caption", box->gameObject, {-20, 0}, {460, 60}, 42);
  Picture(s, "arrow", box->gameObject, "sprites/arrow_up.svg", {230, 0}, {44, 48})
      ->gameObject->transform.SetLocalRotation(180);
  p->dropdown = box->gameObject->AddComponent<ww::Dropdown>();
  p->dropdown->captionText = caption;
  // Set here, not when the panel first shows: the settings button picks the entry before that.
  p->dropdown->options.assign(std::begin(kLanguageNames), std::end(kLanguageNames));
  if (TextManager::Instance)
    p->dropdown->font = TextManager::Instance->fonts.empty() ? ww::FontRef{} : TextManager::Instance->fonts[0];

  auto* rebirth = s.CreateObject("rebirthObj", o);
  Picture(s, "icon_rebirth", rebirth, "sprites/icon_rebirth.svg", {-330, 400}, {110, 110});
  p->rebirthCntText = InkLabel(s, "rebirthCntText", rebirth, {80, 400}, {560, 60}, 42);
  p->rebirthCntText->align = ww::TextAlign::Left;
  p->rebirthObj = rebirth;

  p->initBtn =
      panelui::WideButton(s, o, cls, "initBtn", {0, 600}, &p->initText, "sprites/btn_wide_red.svg", {540, 130});
  return p;
}

InitConfirmPanel* BuildInitConfirmPanel(ww::Scene& s) {
  panelui::Dialog<InitConfirmPanel> d(s, {840, 760}, 680);
  const std::string& cls = d.name;
  ww::GameObject* o = d.object();
  InitConfirmPanel* p = d.panel;
  p->titleText = d.title();
  Picture(s, "cat", o, "sprites/cat_0.svg", {0, -180}, {200, 200});
  p->descText = InkLabel(s, "descText", o, {0, 40}, {720, 200}, 36);
  p->okBtn = panelui::WideButton(s, o, cls, "okBtn", {-190, 260}, &p->okText, "sprites/btn_wide_red.svg", {330, 120});
  p->cancelBtn =
      panelui::WideButton(s, o, cls, "cancelBtn", {190, 260}, &p->cancelText, "sprites/btn_wide.svg", {330, 120});
  return p;
}

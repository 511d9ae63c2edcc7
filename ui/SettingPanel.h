#pragma once
// Settings: music and effect volumes (heard at once), automatic merging, the language and
// the number of rebirths, and the way to start the game over. Closing it applies the
// merge switch to the board and saves.
#include <string>

#include "ui/Panel.h"

namespace ww {
class Slider;
class Dropdown;
}  // namespace ww

class InitConfirmPanel;

class SettingPanel : public Panel {
 public:
  ww::Button* automergeOnOffBtn = nullptr;  // "SettingPanel.automergeOnOffBtn"
  ww::Image* automergeImage = nullptr;      // the switch's picture
  ww::Image* sfxBtn = nullptr;              // the rows' signs
  ww::Image* bgmBtn = nullptr;
  ww::Text *rebirthCntText = nullptr, *mergeText = nullptr, *bgmText = nullptr, *sfxText = nullptr;
  ww::Text *titleText = nullptr, *languageText = nullptr, *initText = nullptr;
  ww::GameObject* rebirthObj = nullptr;  // the rebirth row
  ww::Slider* bgmSlider = nullptr;       // "SettingPanel.bgmSlider"
  ww::Slider* sfxSlider = nullptr;       // "SettingPanel.sfxSlider"
  std::string onSprite, offSprite;
  ww::Dropdown* dropdown = nullptr;  // "SettingPanel.dropdown": entry index = Language value
  ww::Button* initBtn = nullptr;     // "SettingPanel.initBtn": asks before the reset
  InitConfirmPanel* initConfirmPanel = nullptr;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void BGMVolumeChange();
  void SFXVolumeChange();
  void MergeOnOffBtnClick();
  void SelectLanguage();
  void SetText();
  void InitBtnClick();

 protected:
  void DumpFields(ww::Json& out) const override;

 private:
  void ApplyVolumes();
};

SettingPanel* BuildSettingPanel(ww::Scene& scene);

// Each language's own name, in Language order, as the language list shows them.
extern const char* const kLanguageNames[12];

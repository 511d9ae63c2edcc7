/*
 * Fills the controls from GameManager's myInfo on opening and carries the player's changes back.
 * Awake wires each control to a handler; the volume and switch handlers write myInfo, and volumes
 * go on to AudioManager at once. Merging the board and saving wait for OnDisable. The managers are
 * looked up on each call, and a missing one cuts the step short.
 */
#include "ui/SettingPanel.h"

#include "core/GameManager.h"
#include "core/TextManager.h"
#include "platform/Controls.h"
#include "ui/AudioManager.h"
#include "ui/InitConfirmPanel.h"

// The layout copies these into the dropdown in order and SelectLanguage casts the index to
// Language, so picking "Deutsch" loads value 6. Reordering the names alone would load the wrong
// language.
const char* const kLanguageNames[12] = {"English",  "한국어",   "日本語",     "简体中文",
                                        "繁體中文", "Français", "Deutsch",    "Português",
                                        "Русский",  "Español",  "Tiếng Việt", "Bahasa Indonesia"};

void SettingPanel::Awake() {
  Panel::Awake();
  if (automergeOnOffBtn) automergeOnOffBtn->onClick = [this] { MergeOnOffBtnClick(); };
  if (bgmSlider) bgmSlider->onValueChanged = [this](float) { BGMVolumeChange(); };
  if (sfxSlider) sfxSlider->onValueChanged = [this](float) { SFXVolumeChange(); };
  if (dropdown) dropdown->onValueChanged = [this](int) { SelectLanguage(); };
  if (initBtn) initBtn->onClick = [this] { InitBtnClick(); };
}

void SettingPanel::OnEnable() {
  Panel::OnEnable();
  // Looked up here, not in the layout: BuildScreens registers the confirm panel after this one. A
  // failed lookup is tried again at the next opening.
  if (!initConfirmPanel) initConfirmPanel = FindScreen<InitConfirmPanel>();
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  const MyInfo& info = gm->myInfo;
  if (automergeImage) automergeImage->sprite = info.autoMerge == 1 ? onSprite : offSprite;
  if (rebirthObj) rebirthObj->SetActive(info.rebirthCnt > 0);
  // Without notifying, so that opening the panel does not run the volume handlers.
  if (bgmSlider) bgmSlider->SetValueWithoutNotify(info.bgmVolume);
  if (sfxSlider) sfxSlider->SetValueWithoutNotify(info.sfxVolume);
  SetText();
}

void SettingPanel::OnDisable() {
  Panel::OnDisable();
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  gm->AutoMergeAll();
  gm->SaveMyInfo();
}

void SettingPanel::SetText() {
  GameManager* gm = GameManager::Instance;
  auto* tm = TextManager::Instance;
  if (!gm || !tm) return;
  // At zero OnEnable hides this row, so its text is left alone.
  if (gm->myInfo.rebirthCnt > 0)
    tm->SetString(rebirthCntText, tm->GetOther(20) + " : " + std::to_string(gm->myInfo.rebirthCnt));
  tm->SetString(bgmText, tm->GetOther(23));
  tm->SetString(sfxText, tm->GetOther(24));
  tm->SetString(mergeText, tm->GetOther(5));
  tm->SetString(languageText, tm->GetOther(25));
  tm->SetString(titleText, tm->Get("setting", 0));
  tm->SetString(initText, tm->Get("setting", 1));
}

void SettingPanel::BGMVolumeChange() {
  GameManager* gm = GameManager::Instance;
  if (!gm || !bgmSlider) return;
  gm->myInfo.bgmVolume = bgmSlider->value();
  ApplyVolumes();
}

void SettingPanel::SFXVolumeChange() {
  GameManager* gm = GameManager::Instance;
  if (!gm || !sfxSlider) return;
  gm->myInfo.sfxVolume = sfxSlider->value();
  ApplyVolumes();
}

void SettingPanel::ApplyVolumes() {
  GameManager* gm = GameManager::Instance;
  // Both callers store their value first, so it is kept in myInfo even with no AudioManager.
  if (!gm || !AudioManager::Instance) return;
  AudioManager::Instance->SetVolumeBGM(gm->myInfo.bgmVolume);
  AudioManager::Instance->masterVolumeSFX = gm->myInfo.sfxVolume;
}

void SettingPanel::MergeOnOffBtnClick() {
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  if (AudioManager::Instance) AudioManager::Instance->PlaySound("Button", 1);
  // Anything but 1 counts as off: 1 becomes 0, while 0 or 2 becomes 1.
  gm->myInfo.autoMerge = gm->myInfo.autoMerge == 1 ? 0 : 1;
  if (automergeImage) automergeImage->sprite = gm->myInfo.autoMerge == 1 ? onSprite : offSprite;
}

void SettingPanel::SelectLanguage() {
  if (!dropdown || !TextManager::Instance) return;
  // Load before SetText, which reads its words from the TextManager.
  TextManager::Instance->LoadText(static_cast<Language>(dropdown->value()));
  SetText();
}

void SettingPanel::InitBtnClick() {
  if (AudioManager::Instance) AudioManager::Instance->PlaySound("Button", 1);
  if (initConfirmPanel) initConfirmPanel->gameObject->SetActive(true);
}

void SettingPanel::DumpFields(ww::Json& out) const {
  out["bgmSlider"] = bgmSlider ? bgmSlider->value() : 0.f;
  out["sfxSlider"] = sfxSlider ? sfxSlider->value() : 0.f;
  GameManager* gm = GameManager::Instance;
  out["autoMerge"] = gm ? gm->myInfo.autoMerge : 0;
}

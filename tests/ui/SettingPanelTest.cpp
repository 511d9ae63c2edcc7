// Settings: the volumes heard at once and saved on closing, the merge switch, the
// language list in the order of the languages, the rebirth count, and the reset behind
// its question.
#include "GameRig.h"
#include "core/TextManager.h"
#include "platform/Controls.h"
#include "ui/AudioManager.h"
#include "ui/InitConfirmPanel.h"
#include "ui/SettingPanel.h"

namespace {

// Drives the settings panel inside a running game at stage 40 and compares the widgets, the live
// state and the save. Volumes reach the live state at once but the save on closing, so that test
// reads Saved() on both sides of ClosePanel(). The reset goes through a second panel, whose answer
// decides whether the scene is rebuilt.
class Settings : public GameRig {
 protected:
  void SetUp() override {
    MyInfo m = Veteran(40);
    m.firstTutorial.fill(1);
    StartWith(m);
  }
  // Looked up anew on each call, so no pointer is held across a restart or a rebuilt scene.
  SettingPanel& Panel() { return *FindScreen<SettingPanel>(); }
  void OpenPanel() {
    gm().SettingBtnClick();
    Seconds(0.5f);
    ASSERT_TRUE(Panel().IsShown());
  }
  void ClosePanel() {
    Panel().Close();
    Seconds(0.6f);
  }
};

TEST_F(Settings, VolumesAreHeardAtOnceAndSavedOnClosing) {
  OpenPanel();
  Panel().sfxSlider->SetValue(0);
  Panel().bgmSlider->SetValue(0.3f);
  EXPECT_FLOAT_EQ(Audio()->musicVolume(), 0.3f);
  // Emptied first so the count covers just the next sound, which is asked for at volume 1: the
  // silence has to come from the slider's 0.
  ClearSounds();
  AudioManager::Instance->PlaySound("Button", 1);
  EXPECT_EQ(Heard("Button"), 0);          // effects silenced at once
  EXPECT_FLOAT_EQ(Saved().sfxVolume, 1);  // not yet written
  ClosePanel();
  EXPECT_FLOAT_EQ(Saved().sfxVolume, 0);
  EXPECT_FLOAT_EQ(Saved().bgmVolume, 0.3f);
  OpenPanel();
  EXPECT_FLOAT_EQ(Panel().sfxSlider->value(), 0);
  EXPECT_FLOAT_EQ(Panel().bgmSlider->value(), 0.3f);
  // A restart starts with them.
  ClosePanel();
  Restart();
  EXPECT_FLOAT_EQ(Audio()->musicVolume(), 0.3f);
  EXPECT_FLOAT_EQ(AudioManager::Instance->masterVolumeSFX, 0);
}

TEST_F(Settings, TheMergeSwitchAndTheRebirthCount) {
  OpenPanel();
  EXPECT_FALSE(Panel().rebirthObj->activeSelf());
  EXPECT_EQ(Panel().automergeImage->sprite, Panel().onSprite);
  Panel().MergeOnOffBtnClick();
  EXPECT_EQ(gm().myInfo.autoMerge, 0);
  EXPECT_EQ(Panel().automergeImage->sprite, Panel().offSprite);
  ClosePanel();
  EXPECT_EQ(Saved().autoMerge, 0);

  // Changed while the panel is closed, so the reopening has to pick it up and show the row.
  gm().myInfo.rebirthCnt = 1;
  OpenPanel();
  EXPECT_TRUE(Panel().rebirthObj->activeSelf());
  EXPECT_EQ(Panel().rebirthCntText->text, "Rebirths : 1");
}

TEST_F(Settings, TheLanguageListFollowsTheLanguagesAndRelabelsAtOnce) {
  OpenPanel();
  ASSERT_EQ(Panel().dropdown->options.size(), size_t(kLanguageCount));
  EXPECT_EQ(Panel().dropdown->value(), int(Language::English));
  Panel().dropdown->SetValue(2);
  EXPECT_EQ(TextManager::Instance->m_language, Language::Japanese);
  // Looked up after the switch, so this follows the text table; the literal title below pins the
  // wording itself.
  EXPECT_EQ(Panel().bgmText->text, TextManager::Instance->GetOther(23));
  EXPECT_EQ(Panel().titleText->text, "設定");
  // The last two are reachable only here.
  Panel().dropdown->SetValue(int(Language::Indonesian));
  EXPECT_EQ(TextManager::Instance->m_language, Language::Indonesian);
  EXPECT_EQ(ww::App::Get().settings->GetInt("language", -1), int(Language::Indonesian));
  ClosePanel();
  OpenPanel();
  EXPECT_EQ(Panel().dropdown->value(), int(Language::Indonesian));
}

TEST_F(Settings, TheResetAsksFirstAndCancelKeepsEverything) {
  gm().myInfo.tear = 4321;
  OpenPanel();
  Panel().InitBtnClick();
  Seconds(0.5f);
  auto* ask = FindScreen<InitConfirmPanel>();
  ASSERT_TRUE(ask->IsShown());
  ask->cancelBtn->Press();
  Seconds(0.6f);
  EXPECT_FALSE(ask->IsShown());
  EXPECT_EQ(gm().myInfo.tear, 4321);
  EXPECT_EQ(gm().myInfo.stage, 40);

  Panel().InitBtnClick();
  Seconds(0.5f);
  ask->okBtn->Press();
  Frames(1);
  // The waits above add up to 0.5 + 0.5 + 0.6 + 0.5 = 2.1 seconds, so a clock under 0.1 cannot
  // belong to the old scene.
  EXPECT_LT(scene().time.time, 0.1) << "the game scene is built again";
  EXPECT_EQ(gm().myInfo.stage, 1);
  EXPECT_EQ(Saved().tear, gm().tear);
}

}  // namespace

/*
 * Keeps a single live sound service and passes its clips, music and volumes to the audio backend.
 * Awake claims the static Instance and loads the clips, Start sets the volumes and starts the
 * track, and OnDestroy gives up the claim and stops the music. Without a backend the volumes are
 * still stored, but nothing plays.
 */
#include "ui/AudioManager.h"

#include "platform/App.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Storage.h"

AudioManager* AudioManager::Instance = nullptr;

std::vector<AudioClip> AudioManager::DefaultAudioClips() {
  static const char* const kNames[] = {
      "Button",  "Attack",     "Fire",      "Poison",    "Ice",         "Wind",    "Electric",   "Dark",      "Fire2",
      "Poison2", "Ice2",       "Wind2",     "Electric2", "Dark2",       "MakeCat", "SetSlot",    "CatReturn", "ReCycle",
      "Union",   "StageClear", "StageFail", "ShopValue", "CardLevelUp", "BoxOpen", "ItemResult", "GetLegend", "UFO",
  };
  std::vector<AudioClip> clips;
  for (const char* name : kNames) clips.push_back({name, std::string("sounds/") + name + ".wav"});
  return clips;
}

std::string AudioManager::AssetPath(const std::string& relative) {
  // The same root the other resources are read from: the app's when it names one.
  const std::string& dir = ww::App::Get().assetsDir;
  return (dir.empty() ? ww::AssetsDir() : dir) + "/" + relative;
}

void AudioManager::Awake() {
  // A second manager returns before loading anything, so its clip table stays empty.
  if (Instance && Instance != this) {
    scene().Destroy(gameObject);
    return;
  }
  Instance = this;
  effectsPlayer = ww::App::Get().audio;

  audioClipsDic.clear();
  for (const auto& clip : audioClip) {
    // The first clip of a name wins; a repeat is logged and its file is not loaded, so the table
    // and the backend hold the same clip.
    if (!audioClipsDic.emplace(clip.name, clip).second) {
      ww::Log::Error("Duplicate sound clip name: " + clip.name);
      continue;
    }
    if (effectsPlayer) effectsPlayer->LoadClip(clip.name, AssetPath(clip.path));
  }
}

void AudioManager::Start() {
  if (Instance != this) return;
  StartVolumes v = volumeSource ? volumeSource() : StartVolumes{masterVolumeBGM, masterVolumeSFX};
  SetVolumeBGM(v.bgm);
  masterVolumeSFX = v.sfx;
  if (effectsPlayer) {
    effectsPlayer->PlayMusic(AssetPath(bgmPlayer.clip), bgmPlayer.loop);
    bgmPlayer.playing = true;
  }
}

void AudioManager::OnDestroy() {
  // A duplicate being destroyed must not clear the survivor's Instance or stop its music.
  if (Instance != this) return;
  Instance = nullptr;
  // The track belongs to this scene; the next scene's service starts its own.
  if (effectsPlayer && bgmPlayer.playing) effectsPlayer->StopMusic();
  bgmPlayer.playing = false;
}

void AudioManager::PlaySound(const std::string& name, float volume) {
  if (!effectsPlayer || !audioClipsDic.count(name)) return;
  // The master is read at each call: a master of 0.5 and a volume of 0.8 play at 0.4.
  effectsPlayer->PlayOneShot(name, masterVolumeSFX * volume);
}

void AudioManager::SetVolumeBGM(float volume) {
  masterVolumeBGM = volume;
  bgmPlayer.volume = volume;
  if (effectsPlayer) effectsPlayer->SetMusicVolume(volume);
}

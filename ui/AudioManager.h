#pragma once
// Plays the game's sound effects by name and its one looping music track, each under a
// master volume the player sets in the settings. Every effect the game asks for is a name
// from the clip list; a name without a clip is simply not heard.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Object.h"

namespace ww {
class AudioBackend;
}

// One effect of the scene's clip list: the name the game plays it by, and its file under
// assets/.
struct AudioClip {
  std::string name;
  std::string path;
};

// The music source: which track, whether it loops, how loud, and whether it was started.
struct BgmPlayer {
  std::string clip = "sounds/Music.wav";
  bool loop = true;
  float volume = 1;
  bool playing = false;
};

class AudioManager : public ww::Behaviour {
 public:
  static AudioManager* Instance;

  // The volumes the music and the effects start at on the first frame. The player record
  // holds them; the controller sets this before the first frame.
  struct StartVolumes {
    float bgm = 1;
    float sfx = 1;
  };

  float masterVolumeSFX = 1;
  float masterVolumeBGM = 1;
  // Scene configuration; change it before the object is activated (creation reads it).
  std::vector<AudioClip> audioClip = DefaultAudioClips();
  std::map<std::string, AudioClip> audioClipsDic;  // built at creation, by clip name
  ww::AudioBackend* effectsPlayer = nullptr;       // the device's audio, taken at creation
  BgmPlayer bgmPlayer;
  // Unset: the first frame keeps the volumes as they are (1 unless the controller set them).
  std::function<StartVolumes()> volumeSource;

  // Every effect the game plays, each at "sounds/<Name>.wav".
  static std::vector<AudioClip> DefaultAudioClips();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void PlaySound(const std::string& name, float volume = 1);
  void SetVolumeBGM(float volume);

 private:
  static std::string AssetPath(const std::string& relative);
};

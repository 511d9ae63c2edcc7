#pragma once
// Sound through SDL_mixer: every clip decoded once, when first played, played on a pool of mixer
// channels so the same clip can overlap itself at different volumes; the music streams.
// Without an audio device (a server, a muted container) everything is silent, never fatal.
#include <map>
#include <string>

#include "platform/Audio.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace ww {

class SdlAudio : public AudioBackend {
 public:
  static constexpr int kChannels = 32;

  SdlAudio();
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool LoadClip(const std::string& name, const std::string& path) override;
  void PlayOneShot(const std::string& name, float volume) override;
  void PlayMusic(const std::string& path, bool loop) override;
  void SetMusicVolume(float volume) override;
  void StopMusic() override;

  bool deviceOpen() const { return open_; }
  int PlayingChannels() const;  // effects sounding right now
  int decodedClips() const { return int(chunks_.size()); }

 private:
  int FreeChannel();
  Mix_Chunk* Clip(const std::string& name);  // decoded on first use

  bool open_ = false;
  bool ownsSubsystem_ = false;
  int nextChannel_ = 0;
  std::map<std::string, std::string> paths_;  // clips known, by name
  std::map<std::string, Mix_Chunk*> chunks_;  // clips decoded
  _Mix_Music* music_ = nullptr;
  std::string musicPath_;
  float musicVolume_ = 1;
};

}  // namespace ww

#pragma once
// An audio backend that plays nothing and writes down what it was asked, so tests and the
// headless driver can tell what a player would have heard.
#include <map>
#include <string>
#include <vector>

#include "platform/Audio.h"

namespace ww {

class RecordingAudio : public AudioBackend {
 public:
  enum class CallKind { LoadClip, PlayOneShot, PlayMusic, SetMusicVolume, StopMusic };
  struct Call {
    CallKind kind;
    std::string name;   // clip name, or the music path for PlayMusic
    float volume = 0;   // PlayOneShot, SetMusicVolume
    bool loop = false;  // PlayMusic
  };
  // One effect as it would sound: a loaded clip at a volume above zero.
  struct Heard {
    std::string name;
    float volume;
  };

  bool LoadClip(const std::string& name, const std::string& path) override;
  void PlayOneShot(const std::string& name, float volume) override;
  void PlayMusic(const std::string& path, bool loop) override;
  void SetMusicVolume(float volume) override;
  void StopMusic() override;

  // The calls in order. A long headless run would grow the log without end, so past
  // kMaxCalls the older half is dropped.
  static constexpr size_t kMaxCalls = 100000;
  const std::vector<Call>& calls() const { return calls_; }
  // The effects that would have been heard, in order.
  std::vector<Heard> HeardEffects() const;
  const std::map<std::string, std::string>& clips() const { return clips_; }  // name -> path

  bool musicPlaying() const { return musicPlaying_; }
  bool musicLoops() const { return musicLoop_; }
  const std::string& musicPath() const { return musicPath_; }
  float musicVolume() const { return musicVolume_; }
  // The music is playing and loud enough to be heard.
  bool MusicAudible() const { return musicPlaying_ && musicVolume_ > 0; }

  // Forgets the calls; loaded clips and the music state stay, as they would on a device.
  void ClearCalls() { calls_.clear(); }

 private:
  void Record(Call c);

  std::vector<Call> calls_;
  std::map<std::string, std::string> clips_;
  std::string musicPath_;
  bool musicPlaying_ = false;
  bool musicLoop_ = false;
  float musicVolume_ = 1;
};

}  // namespace ww

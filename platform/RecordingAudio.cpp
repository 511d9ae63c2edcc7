/*
 * Stands in for a sound device by logging each request and keeping the loaded clips and the music
 * state. Whether a file exists decides if a clip loads or music counts as playing.
 */
#include "platform/RecordingAudio.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Storage.h"

namespace ww {

namespace {
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

void RecordingAudio::Record(Call c) {
  // Dropping 50000 calls at once means the remaining ones are shifted rarely, not on every call
  // once the log is full.
  if (calls_.size() >= kMaxCalls) calls_.erase(calls_.begin(), calls_.begin() + kMaxCalls / 2);
  calls_.push_back(std::move(c));
}

bool RecordingAudio::LoadClip(const std::string& name, const std::string& path) {
  // Logged before the file check, so failed loads appear among the calls too.
  Record({CallKind::LoadClip, name});
  // Answer as the device would: a clip whose file is missing cannot be played.
  if (!FileExists(path)) {
    Log::Error("Sound clip could not be loaded: " + path);
    return false;
  }
  clips_[name] = path;
  return true;
}

void RecordingAudio::PlayOneShot(const std::string& name, float volume) {
  Record({CallKind::PlayOneShot, name, Clamp01(volume)});
}

void RecordingAudio::PlayMusic(const std::string& path, bool loop) {
  Record({CallKind::PlayMusic, path, 0, loop});
  musicPath_ = path;
  musicLoop_ = loop;
  // A missing file still replaces the path and loop flag, and ends whatever was playing before.
  musicPlaying_ = FileExists(path);
  if (!musicPlaying_) Log::Error("Music could not be loaded: " + path);
}

void RecordingAudio::SetMusicVolume(float volume) {
  musicVolume_ = Clamp01(volume);
  Record({CallKind::SetMusicVolume, {}, musicVolume_});
}

void RecordingAudio::StopMusic() {
  Record({CallKind::StopMusic, {}});
  musicPlaying_ = false;
}

std::vector<RecordingAudio::Heard> RecordingAudio::HeardEffects() const {
  std::vector<Heard> out;
  // Volumes were clamped when logged, so a negative one is stored as 0 and left out here.
  for (const auto& c : calls_)
    if (c.kind == CallKind::PlayOneShot && c.volume > 0 && clips_.count(c.name)) out.push_back({c.name, c.volume});
  return out;
}

}  // namespace ww

#pragma once
// Sound for the game: short clips played by name over each other, and one music track.
// The game talks to an AudioBackend only; the SDL_mixer one lives in platform/sdl/, the
// recording one (tests, headless runs) in RecordingAudio.h.
#include <memory>
#include <string>

namespace ww {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  // Makes the clip at `path` playable as `name`; false when it cannot be had.
  virtual bool LoadClip(const std::string& name, const std::string& path) = 0;
  // Plays a loaded clip once at `volume` (0 to 1) on top of whatever is already playing,
  // the same clip included. A name that was never loaded is silent.
  virtual void PlayOneShot(const std::string& name, float volume) = 0;

  // Starts the track at `path` from its beginning, replacing any track that plays.
  virtual void PlayMusic(const std::string& path, bool loop) = 0;
  virtual void SetMusicVolume(float volume) = 0;  // 0 to 1, kept across tracks
  virtual void StopMusic() = 0;
};

// The SDL_mixer backend, made in platform/sdl/. It never fails: without an audio device
// it logs one error line and stays silent.
std::unique_ptr<AudioBackend> CreateSdlAudio();

}  // namespace ww

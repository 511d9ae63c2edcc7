#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace ww {

namespace {
int MixerVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

SdlAudio::SdlAudio() {
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      Log::Error(std::string("Audio device could not be opened, playing silent: ") + SDL_GetError());
      return;
    }
    ownsSubsystem_ = true;
  }
  // The clips and the music are 22050 Hz mono: a device opened the same way keeps every
  // clip in memory as stored (a quarter of what 44.1 kHz stereo copies would take) and loses
  // nothing. 512 frames (23 ms) keep taps feeling immediate.
  if (Mix_OpenAudio(22050, MIX_DEFAULT_FORMAT, 1, 512) != 0) {
    Log::Error(std::string("Audio device could not be opened, playing silent: ") + Mix_GetError());
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsSubsystem_ = false;
    return;
  }
  open_ = true;
  Mix_AllocateChannels(kChannels);
  Mix_VolumeMusic(MixerVolume(musicVolume_));
}

SdlAudio::~SdlAudio() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
  if (music_) Mix_FreeMusic(music_);
  Mix_CloseAudio();
  if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::LoadClip(const std::string& name, const std::string& path) {
  if (!open_) return false;
  // Only looked for here; decoded when first played, so start-up does not wait for the
  // sounds and a sound never played takes no memory.
  SDL_RWops* probe = SDL_RWFromFile(path.c_str(), "rb");
  if (!probe) {
    Log::Error("Sound clip could not be loaded: " + path + " (" + SDL_GetError() + ")");
    return false;
  }
  SDL_RWclose(probe);
  auto it = chunks_.find(name);
  if (it != chunks_.end()) {
    // A channel may still be playing the old clip; it must stop before the memory goes.
    for (int ch = 0; ch < kChannels; ++ch)
      if (Mix_GetChunk(ch) == it->second) Mix_HaltChannel(ch);
    Mix_FreeChunk(it->second);
    chunks_.erase(it);
  }
  paths_[name] = path;
  return true;
}

Mix_Chunk* SdlAudio::Clip(const std::string& name) {
  if (auto it = chunks_.find(name); it != chunks_.end()) return it->second;
  auto path = paths_.find(name);
  if (path == paths_.end()) return nullptr;
  // The file is opened and closed here rather than by the mixer: on a file it cannot
  // decode, the mixer leaves the opened file behind.
  SDL_RWops* file = SDL_RWFromFile(path->second.c_str(), "rb");
  Mix_Chunk* chunk = file ? Mix_LoadWAV_RW(file, 0) : nullptr;
  if (file) SDL_RWclose(file);
  if (!chunk) {
    Log::Error("Sound clip could not be loaded: " + path->second + " (" + Mix_GetError() + ")");
    paths_.erase(path);  // said once, then silent
    return nullptr;
  }
  chunks_.emplace(name, chunk);
  return chunk;
}

int SdlAudio::FreeChannel() {
  // Round robin from the last channel used, so a finished channel is not reused while a
  // just-started one sits idle; when all are busy the oldest sound makes way.
  for (int i = 0; i < kChannels; ++i) {
    int ch = (nextChannel_ + i) % kChannels;
    if (!Mix_Playing(ch)) {
      nextChannel_ = (ch + 1) % kChannels;
      return ch;
    }
  }
  int oldest = Mix_GroupOldest(-1);
  if (oldest < 0) return -1;
  Mix_HaltChannel(oldest);
  return oldest;
}

void SdlAudio::PlayOneShot(const std::string& name, float volume) {
  if (!open_ || volume <= 0) return;
  Mix_Chunk* chunk = Clip(name);
  if (!chunk) return;
  int ch = FreeChannel();
  if (ch < 0) return;
  // The chunk's own volume is shared by every play of that clip, so the volume of this
  // play goes on its channel, set before it starts so no buffer is mixed at a stale level.
  Mix_Volume(ch, MixerVolume(volume));
  if (Mix_PlayChannel(ch, chunk, 0) < 0) Mix_Volume(ch, MIX_MAX_VOLUME);
}

void SdlAudio::PlayMusic(const std::string& path, bool loop) {
  if (!open_) return;
  if (!music_ || path != musicPath_) {
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = Mix_LoadMUS(path.c_str());
    musicPath_ = music_ ? path : std::string();
    if (!music_) {
      Log::Error("Music could not be loaded: " + path + " (" + Mix_GetError() + ")");
      return;
    }
  }
  if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
    Log::Error("Music could not be played: " + path + " (" + Mix_GetError() + ")");
    return;
  }
  Mix_VolumeMusic(MixerVolume(musicVolume_));
}

void SdlAudio::SetMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
  if (open_) Mix_VolumeMusic(MixerVolume(musicVolume_));
}

void SdlAudio::StopMusic() {
  if (open_) Mix_HaltMusic();
}

int SdlAudio::PlayingChannels() const { return open_ ? Mix_Playing(-1) : 0; }

std::unique_ptr<AudioBackend> CreateSdlAudio() { return std::make_unique<SdlAudio>(); }

}  // namespace ww

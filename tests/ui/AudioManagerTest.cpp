// The sound service as the rest of the game uses it: effects by name under the player's
// effects volume, the looping music under the music volume, and the clips on disk.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/App.h"
#include "platform/Log.h"
#include "platform/RecordingAudio.h"
#include "platform/Scene.h"
#include "platform/Storage.h"
#include "ui/AudioManager.h"

using ww::RecordingAudio;

namespace {

constexpr float kFrame = 1.f / 60.f;

// Every name the game plays a sound by.
const char* const kSoundNames[] = {
    "Button",  "Attack",     "Fire",      "Poison",    "Ice",         "Wind",    "Electric",   "Dark",      "Fire2",
    "Poison2", "Ice2",       "Wind2",     "Electric2", "Dark2",       "MakeCat", "SetSlot",    "CatReturn", "ReCycle",
    "Union",   "StageClear", "StageFail", "ShopValue", "CardLevelUp", "BoxOpen", "ItemResult", "GetLegend", "UFO",
};

// A game scene with the sound service on a recording device, past its first frame.
struct AudioScene {
  RecordingAudio audio;
  // The initialiser runs before the constructor body installs the recorder, so this holds the
  // device that the destructor must put back.
  ww::AudioBackend* previous = ww::App::Get().audio;
  std::unique_ptr<ww::Scene> scene;
  AudioManager* manager = nullptr;

  // The order matters: the recorder is installed before the scene and service exist, and the
  // volume source is set before the first step, which applies the volumes and starts the music.
  explicit AudioScene(float bgm = 1, float sfx = 1) {
    ww::App::Get().audio = &audio;
    scene = std::make_unique<ww::Scene>();
    manager = scene->CreateObject("AudioManager")->AddComponent<AudioManager>();
    manager->volumeSource = [bgm, sfx] { return AudioManager::StartVolumes{bgm, sfx}; };
    scene->Step(kFrame);
  }
  ~AudioScene() {
    // The scene must go while the recorder is still the installed device. Left to member
    // destruction, it would go only after the body had already put the previous device back.
    scene.reset();
    ww::App::Get().audio = previous;
  }
};

// Calls PlaySound for each name inside one Update, as several rules would in one frame.
struct Requester : ww::Behaviour {
  // Filled by a test between steps, played in this order at the next Update and then emptied, so a
  // later step does not repeat them.
  std::vector<std::pair<std::string, float>> requests;
  void Update() override {
    for (auto& [name, volume] : requests) AudioManager::Instance->PlaySound(name, volume);
    requests.clear();
  }
};

// Reads four bytes, lowest first: 22 56 00 00 in hex is 0x5622, or 22050. The uint8_t casts stop
// bytes above 127 from turning negative, and the top byte is widened before its shift so it can't
// overflow int. The caller must make sure four bytes remain.
uint32_t U32(const std::string& b, size_t at) {
  return uint8_t(b[at]) | uint8_t(b[at + 1]) << 8 | uint8_t(b[at + 2]) << 16 | uint32_t(uint8_t(b[at + 3])) << 24;
}
uint16_t U16(const std::string& b, size_t at) { return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8); }

// When ok is false, why holds the reason; the format fields may already be filled by then, so
// check ok first.
struct WavInfo {
  bool ok = false;
  std::string why;
  int channels = 0, rate = 0, bits = 0;
  uint32_t dataBytes = 0;
};

// Walks the RIFF chunks the way a decoder would, so a truncated or mislabelled file fails.
WavInfo ReadWavHeader(const std::string& path) {
  WavInfo w;
  std::string b;
  // The comma form sets the reason and then returns w, whose ok is still false; the later failures
  // use it too.
  if (!ww::ReadFile(path, b)) return w.why = "cannot read", w;
  // compare gives 0 on a match, so a nonzero result means the tag differs. Twelve bytes cover the
  // RIFF tag, the size and the WAVE tag.
  if (b.size() < 12 || b.compare(0, 4, "RIFF") || b.compare(8, 4, "WAVE")) return w.why = "not RIFF/WAVE", w;
  // The stored size leaves out the tag and the size field itself: a file of 1000 bytes must say
  // 992.
  if (U32(b, 4) + 8 != b.size()) return w.why = "RIFF size does not match the file", w;
  bool fmt = false;
  for (size_t at = 12; at + 8 <= b.size();) {
    std::string id = b.substr(at, 4);
    uint32_t size = U32(b, at + 4);
    if (at + 8 + size > b.size()) return w.why = "chunk " + id + " runs past the end", w;
    if (id == "fmt ") {
      // The chunk body starts at at + 8, and format tag 1 means PCM. Sixteen bytes reach through
      // the bit depth, the last field read below.
      if (size < 16 || U16(b, at + 8) != 1) return w.why = "not PCM", w;
      w.channels = U16(b, at + 10);
      w.rate = int(U32(b, at + 12));
      w.bits = U16(b, at + 22);
      fmt = true;
    } else if (id == "data") {
      if (!fmt) return w.why = "data before fmt", w;
      w.dataBytes = size;
      w.ok = size > 0 && size % (w.channels * w.bits / 8) == 0;
      if (!w.ok) w.why = "empty or partial frames";
      return w;
    }
    // Chunks start on even offsets, so an odd body is followed by a pad byte that its size doesn't
    // count: size 5 moves on by 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1);
  }
  return w.why = "no data chunk", w;
}

// A directory set on the app wins; the platform's default is used only when that is empty.
std::string AssetsRoot() {
  const std::string& dir = ww::App::Get().assetsDir;
  return dir.empty() ? ww::AssetsDir() : dir;
}

}  // namespace

TEST(AudioManager, UnknownNameIsSilentAndRaisesNoError) {
  AudioScene s;
  ww::Log::ClearCaptured();
  // Starting the music in the first frame was already recorded, so the list has to be emptied
  // before it can prove silence.
  s.audio.ClearCalls();
  s.manager->PlaySound("Meow");
  s.manager->PlaySound("");
  s.manager->PlaySound("button");  // names are exact
  EXPECT_TRUE(s.audio.calls().empty());
  EXPECT_TRUE(ww::Log::Captured().empty());
}

TEST(AudioManager, FirstFrameAppliesStoredVolumesAndStartsLoopingMusic) {
  struct Case {
    float bgm, sfx;
    bool musicHeard;
    float attackHeardAt;  // 0: not heard
  };
  const Case cases[] = {
      {1, 0, true, 0},   // effects off: every effect silent, music plays on
      {0, 1, false, 1},  // music off: silent music, effects as usual
      {0.25f, 0.5f, true, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "bgm " << c.bgm << " sfx " << c.sfx);
    AudioScene s(c.bgm, c.sfx);
    EXPECT_TRUE(s.audio.musicPlaying());
    EXPECT_TRUE(s.audio.musicLoops());
    EXPECT_TRUE(ww::FileExists(s.audio.musicPath())) << s.audio.musicPath();
    EXPECT_EQ(s.audio.MusicAudible(), c.musicHeard);
    EXPECT_FLOAT_EQ(s.audio.musicVolume(), c.bgm);
    EXPECT_FLOAT_EQ(s.manager->masterVolumeSFX, c.sfx);

    s.audio.ClearCalls();
    for (const char* name : kSoundNames) s.manager->PlaySound(name);
    // GetLegend was already played once in the loop, which is why one more effect than there are
    // names is expected and why this one is the last.
    s.manager->PlaySound("GetLegend", 0.6f);  // the box panel's own volume
    auto heard = s.audio.HeardEffects();
    if (c.attackHeardAt == 0) {
      EXPECT_TRUE(heard.empty());
      continue;
    }
    // Stops the test before the indexing below if effects are missing. Index 1 is Attack, the
    // second name in the list.
    ASSERT_EQ(heard.size(), std::size(kSoundNames) + 1);
    EXPECT_FLOAT_EQ(heard[1].volume, c.attackHeardAt);
    EXPECT_EQ(heard.back().name, "GetLegend");
    // The call's own volume is multiplied by the player's: in the last case 0.6 * 0.5 = 0.3.
    EXPECT_FLOAT_EQ(heard.back().volume, 0.6f * c.sfx);
  }
}

TEST(AudioManager, VolumeChangesReachTheDeviceAtOnce) {
  AudioScene s;
  // No frame is stepped anywhere in this test, so a change that waited for the next Update would
  // fail it.
  s.manager->SetVolumeBGM(0);
  EXPECT_FALSE(s.audio.MusicAudible());
  EXPECT_FLOAT_EQ(s.manager->masterVolumeBGM, 0);
  s.manager->SetVolumeBGM(0.7f);
  EXPECT_FLOAT_EQ(s.audio.musicVolume(), 0.7f);

  s.audio.ClearCalls();
  s.manager->masterVolumeSFX = 0;
  s.manager->PlaySound("Union");
  s.manager->masterVolumeSFX = 0.4f;
  s.manager->PlaySound("Union");
  auto heard = s.audio.HeardEffects();
  // The first Union was asked for at volume 0 and does not count as heard; only the one at 0.4
  // remains.
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_FLOAT_EQ(heard[0].volume, 0.4f);
}

TEST(AudioManager, SeveralEffectsInOneFrameAllPlay) {
  AudioScene s;
  auto* r = s.scene->CreateObject("rules")->AddComponent<Requester>();
  s.scene->Step(kFrame);
  s.audio.ClearCalls();
  // Attack appears twice on purpose: a repeated name in one frame must be neither merged nor
  // dropped, and the order must hold.
  r->requests = {{"Attack", 1}, {"Fire", 1}, {"Attack", 1}, {"Fire2", 1}, {"MakeCat", 1}};
  s.scene->Step(kFrame);
  auto heard = s.audio.HeardEffects();
  ASSERT_EQ(heard.size(), 5u);
  const char* expected[] = {"Attack", "Fire", "Attack", "Fire2", "MakeCat"};
  for (size_t i = 0; i < heard.size(); ++i) EXPECT_EQ(heard[i].name, expected[i]);
}

TEST(AudioManager, SecondServiceDestroysItselfAndTheFirstKeepsPlaying) {
  AudioScene s;
  s.scene->CreateObject("AudioManager2")->AddComponent<AudioManager>();
  s.scene->Step(kFrame);
  EXPECT_EQ(AudioManager::Instance, s.manager);
  EXPECT_EQ(s.scene->FindAny("AudioManager2"), nullptr);
  int musicStarts = 0;
  // The calls are not cleared beforehand, so the count includes the first service's own start; a
  // second start would make it 2.
  for (const auto& c : s.audio.calls()) musicStarts += c.kind == RecordingAudio::CallKind::PlayMusic;
  EXPECT_EQ(musicStarts, 1);
  EXPECT_TRUE(s.audio.musicPlaying());
}

TEST(AudioManager, EveryGameSoundHasAPlayableClipOnDisk) {
  AudioScene s;
  std::map<std::string, std::string> configured;
  // Should a name be listed twice, the later path replaces the earlier one here.
  for (const auto& c : AudioManager::DefaultAudioClips()) configured[c.name] = c.path;
  for (const char* name : kSoundNames) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(configured.count(name));
    EXPECT_EQ(s.audio.clips().count(name), 1u);  // handed to the device at creation
    WavInfo w = ReadWavHeader(AssetsRoot() + "/" + configured[name]);
    EXPECT_TRUE(w.ok) << w.why;
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.rate, 22050);
    EXPECT_EQ(w.bits, 16);
    // Short effects: a tenth of a second at least, a few seconds at most.
    EXPECT_GE(w.dataBytes, 22050 * 2 / 20u);
    // One second is 22050 samples of 2 bytes, 44100 bytes, so the limit is 132300.
    EXPECT_LE(w.dataBytes, 22050 * 2 * 3u);
  }
  WavInfo music = ReadWavHeader(AssetsRoot() + "/" + s.manager->bgmPlayer.clip);
  EXPECT_TRUE(music.ok) << music.why;
  // That is 882000 bytes, twenty seconds when counted as 16-bit mono at 22050 Hz.
  EXPECT_GE(music.dataBytes, 22050 * 2 * 20u);  // a loop long enough not to nag
}

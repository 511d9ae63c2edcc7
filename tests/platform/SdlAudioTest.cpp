// The SDL_mixer backend on the dummy audio driver: clips load from the real files, the
// same clip overlaps itself, and a crowd of effects never runs out of channels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "ScratchDir.h"

#include "platform/Log.h"
#include "platform/Storage.h"
#include "platform/sdl/SdlAudio.h"

TEST(SdlAudio, OverlapsClipsAndMakesRoomWhenEveryChannelIsBusy) {
  ww::SdlAudio audio;
  if (!audio.deviceOpen()) GTEST_SKIP() << "no audio driver here";
  const std::string dir = ww::AssetsDir() + "/sounds/";
  ASSERT_TRUE(audio.LoadClip("Ice2", dir + "Ice2.wav"));
  ww::Log::ClearCaptured();
  EXPECT_FALSE(audio.LoadClip("Nope", dir + "Nope.wav"));
  EXPECT_EQ(ww::Log::Captured().size(), 1u);

  for (int i = 0; i < 3; ++i) audio.PlayOneShot("Ice2", 0.3f * (i + 1));
  EXPECT_EQ(audio.PlayingChannels(), 3);
  audio.PlayOneShot("Ice2", 0);  // silent: takes no channel
  audio.PlayOneShot("Nope", 1);  // never loaded: silent
  EXPECT_EQ(audio.PlayingChannels(), 3);
  for (int i = 0; i < ww::SdlAudio::kChannels + 8; ++i) audio.PlayOneShot("Ice2", 1);
  EXPECT_EQ(audio.PlayingChannels(), ww::SdlAudio::kChannels);

  audio.PlayMusic(dir + "Music.wav", true);
  audio.SetMusicVolume(0.5f);
  audio.StopMusic();
}

// Start-up only looks for the files; a clip is decoded when first played, and one that
// turns out not to be a sound is said once and then stays silent.
TEST(SdlAudio, AClipIsDecodedWhenFirstPlayedAndABadOneIsSaidOnce) {
  ww::SdlAudio audio;
  if (!audio.deviceOpen()) GTEST_SKIP() << "no audio driver here";
  ScratchDir dir;
  {
    std::ofstream bad(dir / "Broken.wav");
    bad << "not a sound";
  }
  ASSERT_TRUE(audio.LoadClip("Fire", ww::AssetsDir() + "/sounds/Fire.wav"));
  ASSERT_TRUE(audio.LoadClip("Broken", dir / "Broken.wav"));
  EXPECT_EQ(audio.decodedClips(), 0);
  audio.PlayOneShot("Fire", 1);
  EXPECT_EQ(audio.decodedClips(), 1);
  EXPECT_EQ(audio.PlayingChannels(), 1);
  ww::Log::ClearCaptured();
  audio.PlayOneShot("Broken", 1);
  audio.PlayOneShot("Broken", 1);
  EXPECT_EQ(ww::Log::Captured().size(), 1u);
  EXPECT_EQ(audio.PlayingChannels(), 1);
}

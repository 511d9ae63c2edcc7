// The starting wave size from the scene configuration: read and checked from game.json,
// and played by a game started past the stage events that would set it.
#include <fstream>
#include <set>

#include "GameRig.h"
#include "ScratchDir.h"
#include "battle/Enemy.h"
#include "core/GameConfig.h"
#include "platform/App.h"
#include "platform/Log.h"

namespace {

TEST(GameConfig, StartingWaveIsReadWithinTheEnemiesTheSceneHolds) {
  struct Case {
    const char* member;  // the enemyCnt member as written, "" for none
    int wave;
    bool logged;
  };
  const Case cases[] = {
      {"", 20, false},
      {R"("enemyCnt": 15)", 15, false},
      {R"("enemyCnt": 1)", 1, false},
      {R"("enemyCnt": 0)", 20, true},
      {R"("enemyCnt": 21)", 20, true},
      {R"("enemyCnt": "many")", 20, true},
  };
  ScratchDir assets;
  std::filesystem::create_directories(assets / "config");
  std::string saved = ww::App::Get().assetsDir;
  ww::App::Get().assetsDir = assets.str();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.member);
    std::ofstream(assets / "config/game.json") << "{" << c.member << "}";
    ww::Log::ClearCaptured();
    EXPECT_EQ(GameConfig::Load().enemyCnt, c.wave);
    EXPECT_EQ(!ww::Log::Captured().empty(), c.logged);
  }
  ww::App::Get().assetsDir = saved;
}

class StartingWaveTest : public GameRig {};

// Stage 32 has no event: a game opened there plays the configured wave, as every game
// opened past stage 4 and every game after a rebirth does.
TEST_F(StartingWaveTest, AGameOpenedPastTheEventsPlaysTheConfiguredWave) {
  MyInfo m = Veteran(32);
  m.firstTutorial.fill(1);
  StartWith(m);
  const int wave = GameConfig::Load().enemyCnt;
  EXPECT_EQ(gm().enemyCnt, wave);
  std::set<int> spawned;
  for (int i = 0; i < 60 * 15 && !gm().isFail; ++i) {
    Frames(1);
    for (int k = 0; k < 20; ++k)
      if (gm().enemies[size_t(k)]->gameObject->activeSelf()) spawned.insert(k);
  }
  EXPECT_EQ(int(spawned.size()), wave);
}

}  // namespace

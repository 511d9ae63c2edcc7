#pragma once
// The heaviest board the game shows: 20 enemies and a boss on the path, 12 field cats of
// all six elements firing, their effects and floating texts, in a headless run or a window.
#include <string>

#include "BenchRig.h"
#include "app/Driver.h"
#include "app/GameRunner.h"
#include "battle/Enemy.h"
#include "core/GameManager.h"
#include "core/SaveFile.h"
#include "platform/Log.h"
#include "ui/LoadingSceneManager.h"

namespace bench {

// Ice slows end by restoring full speed; holding everyone at a crawl keeps the wave on
// the path. Enemies the cats kill (the dark cats' instant kill among them) come back at
// the start of the path, so the board stays full. One on the last leg is sent back too:
// reaching the end would fail the stage, and the offer that follows freezes play, which
// would leave a figure measuring a still board for most of its run.
inline void HoldWave() {
  GameManager& gm = *GameManager::Instance;
  for (size_t i = 0; i < gm.enemies.size(); ++i) {
    Enemy* e = gm.enemies[i];
    if (e->gameObject->activeSelf() && e->curPos + 1 >= int(e->moveList.size())) e->gameObject->SetActive(false);
    if (!e->gameObject->activeSelf()) {
      e->maxHp = i == 20 ? gm.bossHp : gm.enemyHp;
      e->curHp = e->maxHp;
      gm.aliveEnemies.push_back(e);
      e->gameObject->SetActive(true);
    }
    e->moveSpeed = 0.25f;
  }
}

struct HeavyBoard {
  GameRunner runner;
  bool ok = false;
  explicit HeavyBoard(bool headless = true, const char* dirName = "ww_bench_heavy") {
    ww::Log::SetQuiet(true);
    std::string dir = TempDir(dirName);
    Save(BusyRecord(), dir + "/myinfo.txt");
    RunOptions o;
    o.headless = headless;
    o.dataDir = dir;
    o.seed = 5;
    o.now = ww::DateTime{2026, 12, 23, 12, 0, 0};
    if (!runner.Init(o) || !PastTheTitle()) return;
    GameManager::Instance->enemyCnt = 20;
    // Let the wave come in, slowed so it stays on the path, then add the boss to it.
    Step(60 * 16);
    ok = true;
  }
  // The window opens on the title: wait for the game to load behind it and tap, as a
  // player does (the title's own frames are drawn, as the window would draw them).
  bool PastTheTitle() {
    for (int i = 0; i < 600 && !GameManager::Instance; ++i) {
      if (ww::GameObject* o = runner.scene().FindAny("LoadingSceneManager"))
        if (auto* title = o->GetComponent<LoadingSceneManager>()) title->TitleTap();
      runner.Frame(Driver::kFrame);
      runner.host().Render(runner.scene());
    }
    return GameManager::Instance != nullptr;
  }
  void Step(int frames, int drawEvery = 0) {
    for (int i = 0; i < frames; ++i) {
      runner.Frame(Driver::kFrame);
      HoldWave();
      if (drawEvery > 0 && i % drawEvery == 0) runner.host().Render(runner.scene());
    }
  }
  int Alive() const {
    int n = 0;
    for (Enemy* e : GameManager::Instance->enemies) n += e->gameObject->activeSelf() ? 1 : 0;
    return n;
  }
};

}  // namespace bench

// The heaviest board the game shows: 20 enemies and a boss on the path, 12 field cats of
// all six elements firing, their effects and floating texts. Logic of one frame and the
// software drawing of one 540 x 960 frame, each as a fraction of the 16.7 ms frame budget.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/Driver.h"
#include "app/GameRunner.h"
#include "battle/Enemy.h"
#include "core/GameManager.h"
#include "core/SaveFile.h"
#include "platform/Log.h"

namespace {

constexpr double kFrameBudget = 1.0 / 60.0;

void Budget(benchmark::State& state) {
  state.counters["budget_fraction"] =
      benchmark::Counter(kFrameBudget, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A player deep in the game with every field slot taken by cats of all six elements.
MyInfo BusyRecord() {
  MyInfo m;
  m.Version = WW_VERSION;
  m.stage = 24;
  m.tutorial = 21;
  m.unlockedTypeCnt = 6;
  m.fieldSlotCnt = 12;
  m.enemyHpstr = "1" + std::string(40, '0');  // nobody dies: the board stays full
  m.bossHpstr = "1" + std::string(42, '0');
  for (int i = 0; i < 12; ++i) {
    SlotData& s = m.slotDatas[15 + i];
    s.isCat = 1;
    s.catID = (i % 6) * 4 + (i / 6) * 3;  // each element, normal and legend
    s.catGrade = 12;
  }
  return m;
}

// Ice slows end by restoring full speed; holding everyone at a crawl keeps the wave on
// the path for as long as the benchmark runs.
// Enemies the cats kill (the dark cats' instant kill among them) come back at the start
// of the path, so the board stays as full as it gets.
void HoldWave() {
  GameManager& gm = *GameManager::Instance;
  for (size_t i = 0; i < gm.enemies.size(); ++i) {
    Enemy* e = gm.enemies[i];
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
  HeavyBoard() {
    ww::Log::SetQuiet(true);
    auto dir = std::filesystem::temp_directory_path() / "ww_bench_heavy";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Save(BusyRecord(), (dir / "myinfo.txt").string());
    RunOptions o;
    o.headless = true;
    o.dataDir = dir.string();
    o.seed = 5;
    o.now = ww::DateTime{2026, 12, 23, 12, 0, 0};
    if (!runner.Init(o)) return;
    GameManager& gm = *GameManager::Instance;
    gm.enemyCnt = 20;
    // Let the wave come in, slowed so it stays on the path, then add the boss to it.
    for (int i = 0; i < 60 * 14; ++i) {
      runner.Frame(Driver::kFrame);
      HoldWave();
    }
    for (int i = 0; i < 120; ++i) {
      runner.Frame(Driver::kFrame);
      HoldWave();
    }
    ok = true;
  }
  int Alive() const {
    int n = 0;
    for (Enemy* e : GameManager::Instance->enemies) n += e->gameObject->activeSelf() ? 1 : 0;
    return n;
  }
};

void BM_HeavyBoardLogicFrame(benchmark::State& state) {
  HeavyBoard b;
  if (!b.ok) return state.SkipWithError("the game did not start");
  for (auto _ : state) {
    b.runner.Frame(Driver::kFrame);
    HoldWave();
  }
  state.counters["enemies"] = b.Alive();
  Budget(state);
}
BENCHMARK(BM_HeavyBoardLogicFrame)->UseRealTime();

void BM_HeavyBoardSoftwareDraw(benchmark::State& state) {
  HeavyBoard b;
  if (!b.ok) return state.SkipWithError("the game did not start");
  b.runner.host().PaintOffscreen(b.runner.scene());
  for (auto _ : state) {
    b.runner.Frame(Driver::kFrame);
    HoldWave();
    b.runner.host().PaintOffscreen(b.runner.scene());
  }
  state.counters["enemies"] = b.Alive();
  Budget(state);
}
BENCHMARK(BM_HeavyBoardSoftwareDraw)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

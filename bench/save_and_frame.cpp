// One save and one load against the 16.7 ms of a 60 Hz frame; a frame of the quiet game
// scene against headless play at 5000 game seconds a second; the quiet scene's drawing.
#include <algorithm>
#include <filesystem>

#include "BenchRig.h"
#include "app/Driver.h"
#include "app/GameRunner.h"
#include "core/GameManager.h"
#include "core/SaveFile.h"
#include "platform/Log.h"

namespace {

using bench::TempDir;

// A record as a player a few hundred stages in would have it.
MyInfo PlayedRecord() {
  MyInfo m;
  m.stage = 347;
  m.tear = 123456;
  m.diamond = 4321;
  m.enemyHpstr = std::string(60, '7');
  m.bossHpstr = std::string(62, '9');
  // Item cards stop at their caps; a level over one would make every load a repair.
  for (auto& c : m.cardDatas) c.level = std::min(25, c.maxLevel);
  for (int i = 0; i < 20; ++i) {
    m.slotDatas[i].isCat = 1;
    m.slotDatas[i].catID = i % 24;
    m.slotDatas[i].catGrade = 5 + i % 7;
  }
  return m;
}

void BM_Save(benchmark::State& state) {
  std::string path = TempDir("ww_bench_save") + "/myinfo.txt";
  MyInfo m = PlayedRecord();
  bench::LoopTimer t;
  // The tears change between saves, as they do in play: a save of the very bytes already on
  // disk writes nothing, and timing that would leave out the write and its two fsyncs.
  int64_t n = 0;
  for (auto _ : state) {
    m.tear = 123456 + (n++ & 1);
    benchmark::DoNotOptimize(Save(m, path));
  }
  t.CostAgainst(state, bench::kFrameSeconds);
}
BENCHMARK(BM_Save)->UseRealTime();

// The save's text alone (the JSON and its Base64), without the disk and its two fsyncs.
void BM_EncodeSave(benchmark::State& state) {
  MyInfo m = PlayedRecord();
  bench::LoopTimer t;
  for (auto _ : state) benchmark::DoNotOptimize(EncodeSave(m));
  t.CostAgainst(state, bench::kFrameSeconds);
}
BENCHMARK(BM_EncodeSave);

void BM_Load(benchmark::State& state) {
  std::string path = TempDir("ww_bench_load") + "/myinfo.txt";
  Save(PlayedRecord(), path);
  // A load that repairs also writes the file aside, which is not what a player's load costs.
  MyInfo first;
  SaveRepairs repairs;
  ReadSave(path, first, LoadContext{{2026, 12, 23, 12, 0, 0}}, &repairs);
  if (repairs.Any()) return state.SkipWithError(("the record loads only with repairs: " + repairs.lines[0]).c_str());
  bench::LoopTimer t;
  for (auto _ : state) {
    MyInfo m;
    benchmark::DoNotOptimize(ReadSave(path, m, ww::DateTime{2026, 12, 23, 12, 0, 0}));
  }
  t.CostAgainst(state, bench::kFrameSeconds);
}
BENCHMARK(BM_Load)->UseRealTime();

// A new player's game, headless, a couple of seconds past start-up.
bool StartIdleGame(benchmark::State& state, GameRunner& runner, const char* dir) {
  ww::Log::SetQuiet(true);
  RunOptions o;
  o.headless = true;
  o.dataDir = TempDir(dir);
  o.now = ww::DateTime{2026, 12, 23, 12, 0, 0};
  if (!runner.Init(o)) {
    state.SkipWithError("the game did not start");
    return false;
  }
  for (int i = 0; i < 120; ++i) runner.Frame(Driver::kFrame);
  return true;
}

void BM_IdleSceneFrame(benchmark::State& state) {
  GameRunner runner;
  if (!StartIdleGame(state, runner, "ww_bench_frame")) return;
  bench::LoopTimer t;
  for (auto _ : state) runner.Frame(Driver::kFrame);
  state.counters["frame_fraction"] = t.SecondsEach(state) / bench::kFrameSeconds;
  state.counters["game_seconds_per_second"] = bench::kFrameSeconds / t.SecondsEach(state);
  t.CostAgainst(state, bench::kFrameSeconds / bench::kQuietSpeed);
}
BENCHMARK(BM_IdleSceneFrame)->UseRealTime();

// Software drawing of one 540 x 960 frame of the idle scene (what a screenshot costs
// before its PNG is written; a phone's GPU draws far faster).
void BM_IdleSceneSoftwareDraw(benchmark::State& state) {
  GameRunner runner;
  if (!StartIdleGame(state, runner, "ww_bench_draw")) return;
  runner.host().PaintOffscreen(runner.scene());  // first paint rasterizes the pictures
  bench::LoopTimer t;
  for (auto _ : state) runner.host().PaintOffscreen(runner.scene());
  t.FrameShareAgainst(state, bench::kDrawShare);
}
BENCHMARK(BM_IdleSceneSoftwareDraw)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

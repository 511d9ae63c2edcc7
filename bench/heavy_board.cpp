// The heaviest board: its logic, its software drawing at 540 x 960, headless play of it
// through the driver, and one screenshot of it, each against its budget.
#include <algorithm>
#include <string>

#include "HeavyBoard.h"

namespace {

using bench::HeavyBoard;

void BM_HeavyBoardLogicFrame(benchmark::State& state) {
  HeavyBoard b;
  if (!b.ok) return state.SkipWithError("the game did not start");
  bench::LoopTimer t;
  for (auto _ : state) b.Step(1);
  t.FrameShareAgainst(state, bench::kLogicShare);
  state.counters["enemies"] = b.Alive();
}
BENCHMARK(BM_HeavyBoardLogicFrame)->UseRealTime();

void BM_HeavyBoardSoftwareDraw(benchmark::State& state) {
  HeavyBoard b;
  if (!b.ok) return state.SkipWithError("the game did not start");
  // A board in play: the pictures, their turned copies and the still layer are made in the
  // first seconds a board is shown, as a game does once, then kept.
  for (int i = 0; i < 240; ++i) {
    b.Step(1);
    b.runner.host().PaintOffscreen(b.runner.scene());
  }
  double logic = 0;
  bench::LoopTimer t;
  for (auto _ : state) {
    bench::LoopTimer frame;
    b.Step(1);
    logic += frame.Seconds();
    b.runner.host().PaintOffscreen(b.runner.scene());
  }
  // The drawing alone: the frame's logic, which keeps the board moving, is taken out.
  double each = t.SecondsEach(state) - logic / double(std::max<int64_t>(1, state.iterations()));
  state.counters["frame_fraction"] = each / bench::kFrameSeconds;
  state.counters["budget_fraction"] = each / (bench::kFrameSeconds * bench::kDrawShare);
  state.counters["enemies"] = b.Alive();
}
BENCHMARK(BM_HeavyBoardSoftwareDraw)->UseRealTime();

// One game second of the busy board as a script plays it (`frames 60`).
void BM_HeavyBoardHeadlessPlay(benchmark::State& state) {
  HeavyBoard b;
  if (!b.ok) return state.SkipWithError("the game did not start");
  Driver driver(b.runner);
  int status = 0;
  bench::LoopTimer t;
  for (auto _ : state) {
    driver.Execute("frames 60", 1, &status);
    bench::HoldWave();
  }
  state.counters["game_seconds_per_second"] = 1 / t.SecondsEach(state);
  t.CostAgainst(state, 1.0 / bench::kBusySpeed);
}
BENCHMARK(BM_HeavyBoardHeadlessPlay)->UseRealTime();

void BM_HeavyBoardScreenshot(benchmark::State& state) {
  HeavyBoard b;
  if (!b.ok) return state.SkipWithError("the game did not start");
  std::string path = bench::TempDir("ww_bench_shot") + "/shot.png";
  std::string err;
  b.runner.host().SaveScreenshot(b.runner.scene(), path, &err);  // the first one rasterizes the pictures
  for (int i = 0; i < 240; ++i) {                                // then the board plays on a while, drawn, as in a game
    b.Step(1);
    b.runner.host().PaintOffscreen(b.runner.scene());
  }
  bench::LoopTimer t;
  for (auto _ : state) {
    b.Step(1);  // a board that moves between shots, a tenth of a millisecond of logic
    if (!b.runner.host().SaveScreenshot(b.runner.scene(), path, &err)) return state.SkipWithError(err.c_str());
  }
  t.CostAgainst(state, bench::kScreenshotSeconds);
}
BENCHMARK(BM_HeavyBoardScreenshot)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

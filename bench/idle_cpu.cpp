// The window's CPU while play is frozen under a panel (the quit panel over a full board):
// the window loop runs as ./play runs it, and the process's CPU time over three seconds of
// it is held against a twentieth of one core. Needs a display (run it under xvfb-run for
// the software X server's figure).
#include <sys/resource.h>

#include <algorithm>
#include <chrono>

#include "HeavyBoard.h"
#include "platform/App.h"
#include "platform/Scene.h"

namespace {

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);  // every thread of the process: the mixer's and the renderer's too
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

// Measures from one second in (the panel has finished opening) to four, then ends the loop.
struct IdleMeter : ww::Behaviour {
  using Clock = std::chrono::steady_clock;
  Clock::time_point start = Clock::now(), from;
  double cpuFrom = 0, share = -1;
  bool measuring = false;
  void Update() override {
    double t = std::chrono::duration<double>(Clock::now() - start).count();
    if (!measuring && t >= 1) {
      measuring = true;
      from = Clock::now();
      cpuFrom = CpuSeconds();
    } else if (measuring && t >= 4) {
      share = (CpuSeconds() - cpuFrom) / std::chrono::duration<double>(Clock::now() - from).count();
      ww::App::Get().Quit();
    }
  }
};

void BM_WindowIdleCpuUnderAPanel(benchmark::State& state) {
  for (auto _ : state) {
    bench::HeavyBoard b(/*headless=*/false, "ww_bench_idle");
    if (!b.ok) return state.SkipWithError("no window (no display?)");
    // Charges full, as a board left alone for a minute has them: the paw has nothing to fill.
    MyInfo& info = GameManager::Instance->myInfo;
    info.makeCurCnt = std::max(info.makeCurCnt, info.makeMaxCnt);
    b.runner.scene().input.PressBack();  // the quit panel: play stops under it
    // The panel opens, and what was under way runs out (poison ticks, their damage texts).
    b.Step(60 * 4);
    auto* meter = b.runner.scene().CreateObject("IdleMeter")->AddComponent<IdleMeter>();
    ww::App::Get().quitRequested = false;
    b.runner.RunWindow();
    if (meter->share < 0) return state.SkipWithError("the window loop ended early");
    state.counters["cpu_share"] = meter->share;
    state.counters["budget_fraction"] = meter->share / bench::kIdleCpuShare;
  }
}
BENCHMARK(BM_WindowIdleCpuUnderAPanel)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();

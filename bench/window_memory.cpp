// Peak memory of the game's window after three minutes of busy play: the heaviest board,
// drawn as the window draws it, then the process's own peak resident size against the
// budget. One run per process (the peak is the process's); needs a display (run it under
// xvfb-run for the software X server's figure).
#include <sys/resource.h>

#include "HeavyBoard.h"

namespace {

double PeakResidentBytes() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_maxrss) * 1024;  // Linux reports kilobytes
}

void BM_WindowPeakMemoryAfterBusyPlay(benchmark::State& state) {
  for (auto _ : state) {
    bench::HeavyBoard b(/*headless=*/false, "ww_bench_memory");
    if (!b.ok) return state.SkipWithError("no window (no display?)");
    // Three minutes of game; the window shows every second frame of it, which rasterizes
    // every picture and label a full-rate window would.
    b.Step(180 * 60, /*drawEvery=*/2);
  }
  double peak = PeakResidentBytes();
  state.counters["peak_MB"] = peak / (1024 * 1024);
  state.counters["budget_fraction"] = peak / bench::kPeakBytes;
}
BENCHMARK(BM_WindowPeakMemoryAfterBusyPlay)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();

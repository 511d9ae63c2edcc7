// Start-up of a new player's game, each run in a fresh child process (as a player's start
// is, with nothing opened or rasterized before): headless until its first frame is drawn,
// and a window until its first frame is shown. The window needs a display (run the
// benchmark under xvfb-run for the software X server's figure).
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "BenchRig.h"
#include "app/Driver.h"
#include "app/GameRunner.h"
#include "platform/Log.h"

namespace {

// Seconds from the child's start to its first frame on screen (negative when it failed).
double ChildStart(bool headless, const std::string& dir) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    auto t0 = std::chrono::steady_clock::now();
    ww::Log::SetQuiet(true);
    double took = -1;
    {
      auto* runner = new GameRunner;  // left to the process's end, as _exit leaves it
      RunOptions o;
      o.headless = headless;
      o.dataDir = dir;
      o.now = ww::DateTime{2026, 12, 23, 12, 0, 0};
      if (runner->Init(o)) {
        runner->Frame(Driver::kFrame);
        if (headless)
          runner->host().PaintOffscreen(runner->scene());
        else
          runner->host().Render(runner->scene());
        took = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      }
    }
    ssize_t n = write(fds[1], &took, sizeof took);
    _exit(n == sizeof took ? 0 : 1);
  }
  close(fds[1]);
  double took = -1;
  if (pid < 0 || read(fds[0], &took, sizeof took) != sizeof took) took = -1;
  close(fds[0]);
  if (pid > 0) waitpid(pid, nullptr, 0);
  return took;
}

void Start(benchmark::State& state, bool headless, double budget) {
  double total = 0;
  for (auto _ : state) {
    std::string dir = bench::TempDir("ww_bench_start");  // a new player every time
    double s = ChildStart(headless, dir);
    if (s < 0) return state.SkipWithError(headless ? "the game did not start" : "no window (no display?)");
    state.SetIterationTime(s);
    total += s;
  }
  state.counters["budget_fraction"] = total / double(state.iterations()) / budget;
}

void BM_HeadlessStartToFirstFrame(benchmark::State& state) { Start(state, true, bench::kHeadlessStartSeconds); }
BENCHMARK(BM_HeadlessStartToFirstFrame)->UseManualTime()->Iterations(15);

void BM_WindowStartToFirstFrame(benchmark::State& state) { Start(state, false, bench::kWindowStartSeconds); }
BENCHMARK(BM_WindowStartToFirstFrame)->UseManualTime()->Iterations(15);

}  // namespace

BENCHMARK_MAIN();

#pragma once
// What the benchmarks share: the frame budget, the goals every figure is held against, the
// records they start from and a fresh data directory each.
//
// Every benchmark reports `budget_fraction` (its cost as a fraction of its budget: at or
// under 1 meets the goal) and, where the figure is a frame's share, `frame_fraction`.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "core/MyInfo.h"

namespace bench {

constexpr double kFrameSeconds = 1.0 / 60.0;

// The goals of a phone's budget.
constexpr double kDrawShare = 0.25;              // software drawing of a busy frame
constexpr double kLogicShare = 0.001;            // game logic of the heaviest frame
constexpr double kBusySpeed = 1000;              // headless game seconds per wall second, busy board
constexpr double kQuietSpeed = 5000;             // the same on a quiet board
constexpr double kWindowStartSeconds = 0.200;    // window start to first frame shown
constexpr double kHeadlessStartSeconds = 0.100;  // headless start to first frame drawn
constexpr double kScreenshotSeconds = 0.025;
constexpr double kPeakBytes = 120.0 * 1024 * 1024;  // the window after 3 minutes of busy play
constexpr double kIdleCpuShare = 0.05;              // a twentieth of one core while nothing moves

// Times a benchmark's loop, so that its cost a go can be reported as a plain fraction of
// a budget (Google Benchmark's own rate counters print as times):
//
//   bench::LoopTimer t;
//   for (auto _ : state) ...;
//   t.CostAgainst(state, budgetSeconds);
class LoopTimer {
 public:
  double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }
  double SecondsEach(const benchmark::State& state) const {
    return state.iterations() > 0 ? Seconds() / double(state.iterations()) : 0;
  }
  void CostAgainst(benchmark::State& state, double budgetSeconds) const {
    state.counters["budget_fraction"] = SecondsEach(state) / budgetSeconds;
  }
  // A cost as a share of the 60 Hz frame, held against `share` of it.
  void FrameShareAgainst(benchmark::State& state, double share) const {
    double each = SecondsEach(state);
    state.counters["frame_fraction"] = each / kFrameSeconds;
    state.counters["budget_fraction"] = each / (kFrameSeconds * share);
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// A fresh directory of this process's own: two benchmark runs side by side (a before and
// an after build) must not clear each other's saves mid-run. Gone when the process ends.
inline std::string TempDir(const char* name) {
  struct Made {
    std::vector<std::filesystem::path> dirs;
    ~Made() {
      std::error_code ec;
      for (auto& d : dirs) std::filesystem::remove_all(d, ec);
    }
  };
  static Made made;
  auto dir = std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  if (std::find(made.dirs.begin(), made.dirs.end(), dir) == made.dirs.end()) made.dirs.push_back(dir);
  return dir.string();
}

// A player deep in the game with every field slot taken by cats of all six elements, and
// enemies that do not die, so the board stays full.
inline MyInfo BusyRecord() {
  MyInfo m;
  m.Version = WW_VERSION;
  m.stage = 24;
  m.tutorial = 21;
  m.unlockedTypeCnt = 6;
  m.fieldSlotCnt = 12;
  m.enemyHpstr = "1" + std::string(40, '0');
  m.bossHpstr = "1" + std::string(42, '0');
  for (int i = 0; i < 12; ++i) {
    SlotData& s = m.slotDatas[15 + i];
    s.isCat = 1;
    s.catID = (i % 6) * 4 + (i / 6) * 3;  // each element, normal and legend
    s.catGrade = 12;
  }
  return m;
}

}  // namespace bench

// Loading a save that holds many members the game does not know (another writer's, or a
// damaged file's): the time per member must stay flat as their number grows, so the fitted
// complexity comes out as N, not N^2. A player's own save is about 10 KB; 200,000 members is
// some 4 MB of Base64.
#include <benchmark/benchmark.h>

#include "core/SaveFile.h"
#include "platform/Base64.h"
#include "platform/Log.h"

namespace {

std::string SaveWithStrangers(int64_t strangers) {
  std::string text = MyInfoToJsonText(MyInfo{});
  text.pop_back();  // the closing brace
  for (int64_t i = 0; i < strangers; ++i) text += ",\"m" + std::to_string(i) + "\":" + std::to_string(i);
  text += "}";
  return ww::Base64::Encode(text);
}

// Everything loading does with the file's text (Base64, UTF-8, JSON, reading the record, the
// repairs), without the disk, whose time only adds noise on a shared machine.
void BM_LoadWithUnknownMembers(benchmark::State& state) {
  ww::Log::SetQuiet(true);
  std::string text = SaveWithStrangers(state.range(0));
  LoadContext context{{2026, 12, 23, 12, 0, 0}};
  for (auto _ : state) {
    MyInfo m;
    SaveRepairs repairs;
    benchmark::DoNotOptimize(DecodeSave(text, m, nullptr, &repairs));
    RepairRecord(m, context, &repairs);
  }
  state.SetComplexityN(state.range(0));
  state.counters["bytes"] = double(text.size());
}
BENCHMARK(BM_LoadWithUnknownMembers)
    ->RangeMultiplier(2)
    ->Range(12500, 200000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace

BENCHMARK_MAIN();

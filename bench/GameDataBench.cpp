#include <benchmark/benchmark.h>

#include "core/Log.h"
#include "core/Strings.h"
#include "properties/propertiesLoader.h"

namespace dw {
namespace {

/// Every table read and indexed, every formula compiled. The budget is 150 ms.
void loadAllTables(benchmark::State& state) {
  const SearchPaths paths = SearchPaths::shipped();
  const log::Capture quiet;
  for (auto _ : state) {
    state.PauseTiming();
    stringStore().load(paths);  // forgets the texts that the last round published
    state.ResumeTiming();
    benchmark::DoNotOptimize(loadGameData(paths));
  }
}
BENCHMARK(loadAllTables)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dw

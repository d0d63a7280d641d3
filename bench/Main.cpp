#include <benchmark/benchmark.h>

#include "bench/ViewBench.h"

int main(int argc, char** argv) {
  dw::registerViewBenchmarks();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

#include <benchmark/benchmark.h>

#include "bench/ViewBench.h"
#include "platform/render/Device.h"

int main(int argc, char** argv) {
  dw::registerViewBenchmarks();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  dw::Device::closeOffscreen();
  return 0;
}

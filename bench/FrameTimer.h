#pragma once

#include <benchmark/benchmark.h>

namespace dw {

class Director;

/// Plays a frame an iteration and times its update and draw submission in the thread's CPU time, presentation
/// left out. Register the benchmark with `UseManualTime()`. Adds the 99th percentile and the worst frame.
void timeFrames(benchmark::State& state, Director& director);

}  // namespace dw

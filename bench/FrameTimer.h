#pragma once

#include <benchmark/benchmark.h>

#include <functional>

namespace dw {

class Director;

/// Plays a frame an iteration and times its update and draw submission in the thread's CPU time, presentation
/// left out. Register the benchmark with `UseManualTime()`. Adds the 99th percentile and the worst frame.
/// `step` plays the update; without it the director steps 1/60 s.
void timeFrames(benchmark::State& state, Director& director, const std::function<void()>& step = {});

}  // namespace dw

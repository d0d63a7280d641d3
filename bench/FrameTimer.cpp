#include "bench/FrameTimer.h"

#include <algorithm>
#include <ctime>
#include <vector>

#include "platform/scene/Director.h"

namespace dw {
namespace {

// CPU time, so that other work on a shared machine does not count.
double threadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

void timeFrames(benchmark::State& state, Director& director) {
  std::vector<double> frames;
  for (auto _ : state) {
    const double start = threadMilliseconds();
    director.step(1.f / 60);
    director.draw();
    frames.push_back(threadMilliseconds() - start);
    state.SetIterationTime(frames.back() / 1e3);
    director.present();
  }
  if (frames.empty()) return;
  std::ranges::sort(frames);
  state.counters["p99_ms"] = frames[frames.size() * 99 / 100];
  state.counters["worst_ms"] = frames.back();
}

}  // namespace dw

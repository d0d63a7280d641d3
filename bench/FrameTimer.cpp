#include "bench/FrameTimer.h"

#include <algorithm>
#include <vector>

#include "bench/Measures.h"
#include "platform/scene/Director.h"

namespace dw {

void timeFrames(benchmark::State& state, Director& director, const std::function<void()>& step) {
  std::vector<double> frames;
  for (auto _ : state) {
    const double start = threadMilliseconds();
    if (step) {
      step();
    } else {
      director.step(1.f / 60);
    }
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

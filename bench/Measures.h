#pragma once

#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <functional>
#include <limits>

namespace dw {

/// CPU time of the calling thread, which other work on a shared machine leaves alone.
inline double threadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The least CPU time of the calling thread that `work` takes in three runs, in milliseconds: other work on
/// the machine leaves it alone, and the least of three leaves out a run that the cache or the scheduler
/// spoilt. Compare it with another in the same test, never with a number.
inline double leastCpuMilliseconds(const std::function<void()>& work) {
  double least = std::numeric_limits<double>::max();
  for (int run = 0; run < 3; ++run) {
    const double start = threadMilliseconds();
    work();
    least = std::min(least, threadMilliseconds() - start);
  }
  return least;
}

/// The process's resident memory.
inline double residentMegabytes() {
  long pages = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

}  // namespace dw

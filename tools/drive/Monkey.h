#pragma once

#include <map>
#include <string>

#include "core/Random.h"

namespace dw {

class Harness;

/// Taps, drags and types at random on whatever can be reached.
class Monkey {
 public:
  Monkey(Harness& game, uint64_t seed) : game_(game), random_(seed) {}

  /// Throws `DriveError` on a logged error, and when the screen takes no touch for minutes on end.
  void play(int steps);
  /// What it has done, as a script that does the same again.
  const std::string& script() const { return script_; }

 private:
  std::string nextLine();

  Harness& game_;
  Random random_;
  std::string script_;
  std::map<std::string, int> touches_;
  int idleSeconds_ = 0;
};

}  // namespace dw

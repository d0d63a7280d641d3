#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <unordered_map>

#include "core/Random.h"

namespace dw {

class Harness;
class Node;

/// Taps, drags and types at random on whatever can be reached.
class Monkey {
 public:
  /// Each step goes to `script` as it is taken, as a line that `playScript` plays the same again. Given
  /// `trouble`, the sandbox is now and then down, hung or slow past the client's deadline for a stretch of
  /// steps, and single replies are dropped, cut, emptied or late.
  Monkey(Harness& game, uint64_t seed, std::ostream& script, bool trouble = false)
      : game_(game), random_(seed), script_(script), trouble_(trouble) {}

  /// Throws `DriveError` on a logged error, and when the screen takes no touch for minutes on end.
  void play(int steps);

 private:
  std::string nextLine();
  /// A line that puts the sandbox in trouble or out of it, if this step takes one.
  std::optional<std::string> troubleLine();

  Harness& game_;
  Random random_;
  std::ostream& script_;
  bool trouble_;
  /// Steps left until the sandbox is up again.
  int64_t troubleSteps_ = 0;
  /// By `targetKey`.
  std::unordered_map<std::string, int> touches_;
  int idleSeconds_ = 0;
};

/// What the monkey tells targets apart by: the node's path, and the dialog that holds it with its depth
/// among those open. Every dialog's outside has the same path.
std::string targetKey(const Node& node);

}  // namespace dw

#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <span>

#include "core/Lifetime.h"

namespace dw {

class Random;
class Session;
struct HormoneTotalRow;

/// The doses that each walker shows as fire, by `infoId`.
using FireLevels = std::map<int64_t, int>;

/// Members keep their level while a boost runs; what is left of `doses` is dealt at random to the newcomers.
FireLevels dealFire(const FireLevels& before, std::span<const int64_t> members, int doses, Random& random);

/// The boost that runs, and the doses that feed it.
class Hormones : public Lifetime {
 public:
  explicit Hormones(Session& session) : session_(session) {}

  /// The row of the three levels' sum.
  const HormoneTotalRow& total() const;
  int doses() const;
  int64_t secondsLeft(const HormoneTotalRow& total) const;
  int64_t secondsToUpgrade() const;
  /// A boost runs, or its first dose is on the way.
  bool lit() const { return doses() > 0 || dosesUnderWay_ > 0; }

  /// Takes the chance of a tap, and tells whether a dose was asked for.
  bool btnLootLevelResult(Random& random);
  /// A dose without the chance.
  void inject();
  /// Asks for the hormones' state again.
  void resync(const Lifetime& owner, std::function<void()> done);
  /// Once a frame: ends a boost that has run out, without telling the server.
  void expire();

 private:
  Session& session_;
  int dosesUnderWay_ = 0;
};

}  // namespace dw

#pragma once

#include <vector>

#include "battle/FightBase.h"
#include "tests/support/SampleLineUp.h"

namespace dw::test {

/// Another player's line-up against the player's, both drawn from one seed.
struct SampleMatch {
  uint64_t seed;
  LineUp player;
  LineUp enemy;
};

/// Sets the match up on `fight` and starts it.
inline void startMatch(FightBase& fight, const SampleMatch& match) {
  fight.seed(match.seed);
  fight.create_enemyTeam(match.enemy, {"Bob", 2});
  fight.create_playerTeam(match.player, {"Ann"});
  fight.addPVPDefState();
  fight.start();
}

/// The first `count` matches of full line-ups at level 100 that last ten turns or more: the battles whose
/// speed is measured. Empty when too few seeds give one.
inline std::vector<SampleMatch> longMatches(const GameData& data, size_t count) {
  constexpr int kFewestTurns = 10;
  constexpr int kLevel = 100;
  FightBase fight(data);
  std::vector<SampleMatch> matches;
  for (uint64_t seed = 1; matches.size() < count; ++seed) {
    if (seed > 1000 * count) return {};
    Random random(seed);
    SampleMatch match{seed, sampleLineUp(data, random, kLevel), sampleLineUp(data, random, kLevel)};
    startMatch(fight, match);
    fight.playToEnd();
    if (fight.getTurn() >= kFewestTurns) matches.push_back(std::move(match));
  }
  return matches;
}

}  // namespace dw::test

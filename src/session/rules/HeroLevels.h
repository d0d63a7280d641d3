#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/Lifetime.h"

namespace dw {

class Session;
struct MyHero;

/// What a hero's level-up button does next.
struct LevelUpOffer {
  enum class Mode { LevelUp, StarUp, Maximum };

  Mode mode = Mode::Maximum;
  /// What the next level takes, in every mode; 0 when there is none.
  int64_t exp = 0;
  int64_t chipNeed = 0;
  int64_t chipOwned = 0;
  /// The power that the level, or the star, would add.
  int64_t gain = 0;
};

LevelUpOffer levelUpOffer(const Session& session, const MyHero& hero);

/// "1000", "1.00K", "1000.00K", "2.50M"
std::string formatLevelUpCost(int64_t exp);

/// Sends level-ups, which may overlap. Their replies leave the shards out, so it takes those off the bag:
/// once for each level gained, even when it is itself gone by then.
class HeroLeveler {
 public:
  struct Result {
    bool refused = false;
    int64_t powerGained = 0;
  };

  explicit HeroLeveler(Session& session) : session_(session) {}

  /// Asks for one level. `done` runs for a reply that carries the hero, while `owner` lives. False when
  /// nothing was sent, because the player is read first. A tap is told so; a hold's `repeat` is not, since
  /// the failure that began the read has said why.
  bool levelup(const MyHero& hero, const Lifetime& owner, std::function<void(Result)> done,
               bool repeat = false);

  /// Whether a level-up that it sent has yet to end. A hold sends its next level only then, so that a slow
  /// server never finds a queue of them, still going once the finger has lifted.
  bool waiting() const { return *pending_ > 0; }

 private:
  Session& session_;
  /// Level-ups on their way; shared with them, since this may go first.
  std::shared_ptr<int> pending_ = std::make_shared<int>(0);
  /// By `heroIndex`: the level up to which shards are taken off, shared by the requests on their way.
  std::map<int64_t, std::weak_ptr<int>> settledLevels_;
};

}  // namespace dw

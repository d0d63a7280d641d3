#pragma once

#include <functional>

#include "core/Ids.h"
#include "properties/LineUpText.h"
#include "session/models/MyHero.h"

namespace dw::route {

/// A kind of hero as the collection book shows it.
struct HeroCard {
  HeroId heroId{};
  /// Greets a hero that was just gained.
  bool newget = false;
  std::function<void()> onClose{};
};

/// A class of the protagonist as the collection book shows it.
struct TalentPage {
  TalentId talentId{};
  std::function<void()> onClose{};
};

/// One hero, or the protagonist: the player's own (`userPokede`) or another player's.
struct HeroDetail {
  MyHero hero{};
  std::function<void()> onClose{};
  /// Its place in `OTHER_TEAM`, from 1; 0 for a hero outside that line-up.
  int position = 0;
};

/// Lets the player choose one of their heroes. It closes after `onPick`, whatever that makes of the choice.
struct HeroPicker {
  std::function<void(const TeamMember&)> onPick{};
  /// True for a hero that is not offered.
  std::function<bool(const TeamMember&)> checkInTeam{};
  std::function<void()> onClose{};
};

struct StarUp {
  TeamMember hero{};
  std::function<void()> onClose{};
};

struct SellHeroes {
  std::function<void()> onClose{};
};

struct ResetHeroes {
  std::function<void()> onClose{};
};

}  // namespace dw::route

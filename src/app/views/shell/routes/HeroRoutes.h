#pragma once

#include <functional>

#include "app/logic/session/models/MyHero.h"
#include "core/Ids.h"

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
};

}  // namespace dw::route

#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "core/Ids.h"
#include "session/models/RewardList.h"
#include "session/net/Spend.h"

namespace dw {

class Session;

/// What the player held when a spend went, to tell from a later read what it gave.
struct Holdings {
  /// Currencies and stacks.
  std::map<ItemId, int64_t> stacks;
  /// Heroes by name and index, the heroes in the book, and gear.
  std::vector<std::pair<HeroId, int64_t>> heroes;
  std::vector<HeroId> book;
  std::vector<int64_t> pieces;
};

Holdings holdingsOf(const Session& session);
/// The ids of the player's heroes, or of the pieces, as a note on the device keeps them; nothing where there
/// are more than it keeps.
std::optional<HeldIds> heldIdsOf(const Session& session, bool pieces);

/// What of the player's is new since, or more.
struct Gained {
  bool stacks = true;
  bool heroes = true;
  bool pieces = true;
  /// The stacks that it may give; empty for any. Others may grow meanwhile, as gold does while the squad
  /// fights.
  std::vector<ItemId> only = {};
  /// Stacks that it does not give, though they may grow meanwhile.
  std::vector<ItemId> except = {};
};
/// Heroes as the cards that give them, gear piece by piece, stacks by what was added.
RewardList gainedSince(const Session& session, const Holdings& held, Gained what = {});

/// A stack that a result gives, as its tables tell: so much for sure, and up to `chance` more by luck.
struct Expected {
  ItemId item;
  int64_t sure = 0;
  int64_t chance = 0;
};
/// Adds to the entry of the item, or appends one.
void expect(std::vector<Expected>& stacks, const ItemId& item, int64_t count, bool sure);
/// What of them a result gave, in their order: the sure amounts, as the squad earns gold and experience
/// meanwhile, and of the chance what the player holds more of beyond them since `held`, when known.
RewardList expectedSince(const Session& session, const Holdings* held, const std::vector<Expected>& stacks);

}  // namespace dw

#pragma once

#include <span>

#include "properties/ItemCount.h"
#include "sandbox/Context.h"

// Giving and taking items of every kind.
namespace dw::sandbox {

inline const ItemId kHeroExp{"1000"};
inline const ItemId kGold{"1001"};
inline const ItemId kDiamonds{"1002"};
inline const ItemId kTalentExp{"1010"};

/// Of a currency or a stack; 0 for anything else.
int64_t owned(const Context& context, const ItemId& item);
/// Refuses the request for want of the item, naming it.
[[noreturn]] void refuseFor(const Context& context, const ItemId& missing);

/// Gives an item and lists it in the reply's reward. Cards become heroes, kinds of equipment become pieces,
/// and gift packs and self-opening packages become their contents.
void grant(Context& context, const ItemId& item, int64_t count);
void grant(Context& context, std::span<const ItemCount> items);
/// Opens `count` of a prop that holds a draw, and lists what came out in the reply's reward.
void openPackage(Context& context, const PackageRow& package, int64_t count);
/// As `grant`, without the reward popup. A negative count takes a currency or a stack down, at most to 0.
void add(Context& context, const ItemId& item, int64_t count);

/// How missing items may be made up with diamonds; the client has asked the player by then.
enum class Shortfall {
  Refuse,
  /// Rank, skill and slot upgrades: by the tables' `fordiamond`.
  Upgrade,
  /// Shops, summons and saving boxes: gold is cheaper there.
  Purchase,
};

/// Takes the costs or refuses.
void charge(Context& context, std::span<const ItemCount> costs, Shortfall shortfall = Shortfall::Refuse);
void charge(Context& context, const ItemCount& cost, Shortfall shortfall = Shortfall::Refuse);

}  // namespace dw::sandbox

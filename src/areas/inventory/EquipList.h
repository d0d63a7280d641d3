#pragma once

#include <cstdint>
#include <vector>

#include "kit/dialogs/ListFilter.h"
#include "platform/scene/Geometry.h"

namespace dw {

class Session;
struct UserEquipment;

/// The grids of pieces: five icons a row, 20 apart.
inline constexpr size_t kEquipColumns = 5;
inline constexpr float kEquipGap = 20;
inline constexpr Size kEquipCell{85, 85};

/// The two pages of the equipment list.
enum class EquipPage { Weapons, Armour };

/// Whether a piece passes a rarity filter; a rarity outside 1 to 6 passes only "all".
bool passesEquipRarity(const ListFilter& filter, int rarity);

/// Larger value of the key first (rarity, item power for `Level`, or combat power), then the higher
/// rarity, then the smaller `infoId`.
void sortEquipment(std::vector<const UserEquipment*>& pieces, SortKey key);

// The lists are of `infoId`s, which a list keeps across frames: a whole read of the player replaces every
// piece in the store.

/// What the page lists: the pieces of its kind that the collection book lets the player use. On the
/// weapons page type 0 is every weapon; on the armour page 10 is every type above 10.
std::vector<int64_t> equipmentOnPage(const Session& session, EquipPage page, const ListFilter& filter);

/// What may be scrapped: every piece that nobody wears. Type 0 is every type; the 10 of the armour page's
/// filter is, as on the list, every type above 10.
std::vector<int64_t> scrappableEquipment(const Session& session, EquipPage page, const ListFilter& filter);

}  // namespace dw

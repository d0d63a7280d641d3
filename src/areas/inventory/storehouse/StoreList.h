#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/Ids.h"
#include "properties/items/ItemInfo.h"

namespace dw {

class Session;

/// A tab of the storehouse, as the game counts them.
enum class StoreTab { All = 1, Material, Chip, Prop, Equip };
/// A sort of the storehouse, as the setting `SORT_TAG_ITEM` keeps it.
enum class StoreSort { ById = 2, ByCount = 3, ByRarity = 4 };

/// One stack of the storehouse: a material, a shard or a prop.
struct StoreEntry {
  ItemId id;
  int64_t count = 0;
  /// Material, Chip or Prop.
  ItemKind kind = ItemKind::None;
  int rare = 0;
};

/// The stacks that a tab lists, materials and shards before props, each in id order. The gear tab is empty.
std::vector<StoreEntry> storeEntries(const Session& session, StoreTab tab);
/// Any number other than 2 and 3 sorts by rarity. Ties go by id.
void sortEntries(std::vector<StoreEntry>& entries, int sortKind);

/// Where the selection goes after an action: the same item if it is still listed, else the one that stood
/// before it, else the first.
size_t reselect(const std::vector<StoreEntry>& entries, const ItemId& acted,
                const std::optional<ItemId>& before);

}  // namespace dw

/*
 * Turns the session's item and prop counts into the storehouse's list, orders it, and finds the
 * entry to select after an action. The three steps share no state: storeEntries returns a fresh
 * vector, sortEntries reorders it in place, and reselect expects it in its final order, since it
 * answers with an index.
 */
#include "areas/inventory/storehouse/StoreList.h"

#include <algorithm>

#include "properties/GameData.h"
#include "session/Session.h"
#include "session/models/ItemBag.h"
#include "session/models/PropBag.h"

namespace dw {
namespace {

bool lists(StoreTab tab, StoreTab own) {
  return tab == StoreTab::All || tab == own;
}

std::optional<size_t> indexOf(const std::vector<StoreEntry>& entries, const ItemId& id) {
  const auto found = std::ranges::find(entries, id, &StoreEntry::id);
  return found == entries.end() ? std::nullopt : std::optional(static_cast<size_t>(found - entries.begin()));
}

}  // namespace

std::vector<StoreEntry> storeEntries(const Session& session, StoreTab tab) {
  const GameData& data = session.context.data;
  std::vector<StoreEntry> entries;
  for (const auto& [id, count] : session.myItem.data) {
    // A count of zero or less lists nothing, here as for props below.
    if (count <= 0) continue;
    // An id found in both tables counts as a material only. On the shard tab this test fails for
    // it, and the !material below keeps it from slipping in as a shard.
    if (const MaterialBase* material = data.MY_QX_MATERIAL.find(id);
        material && lists(tab, StoreTab::Material)) {
      entries.push_back({id, count, ItemKind::Material, material->rare});
    } else if (const ChipBase* shard = data.QX_M_CHIP.find(id);
               shard && !material && lists(tab, StoreTab::Chip)) {
      entries.push_back({id, count, ItemKind::Chip, shard->rare});
    }
  }
  for (const auto& [id, count] : session.myProp.data) {
    const PackageRow* prop = data.QX_PACKAGE.find(id);
    if (count > 0 && prop && lists(tab, StoreTab::Prop))
      entries.push_back({id, count, ItemKind::Prop, prop->rare});
  }
  return entries;
}

void sortEntries(std::vector<StoreEntry>& entries, int sortKind) {
  const auto byId = [](const StoreEntry& a, const StoreEntry& b) { return a.id < b.id; };
  if (sortKind == static_cast<int>(StoreSort::ById)) {
    std::ranges::sort(entries, byId);
    return;
  }
  const bool byCount = sortKind == static_cast<int>(StoreSort::ByCount);
  // Larger values come first. The id breaks ties because this sort is not stable: counts 5, 9, 5
  // for ids a, b, c always give b, a, c.
  std::ranges::sort(entries, [&](const StoreEntry& a, const StoreEntry& b) {
    const int64_t left = byCount ? a.count : a.rare;
    const int64_t right = byCount ? b.count : b.rare;
    return left != right ? left > right : byId(a, b);
  });
}

size_t reselect(const std::vector<StoreEntry>& entries, const ItemId& acted,
                const std::optional<ItemId>& before) {
  if (const auto same = indexOf(entries, acted)) return *same;
  if (before) {
    if (const auto previous = indexOf(entries, *before)) return *previous;
  }
  return 0;
}

}  // namespace dw

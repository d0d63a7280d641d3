#pragma once

#include <span>
#include <string>
#include <vector>

#include "kit/dialogs/ListFilter.h"
#include "properties/LineUpText.h"

namespace dw {

class Session;
struct MyHero;

/// What a list of heroes is filtered and ordered by.
struct HeroListEntry {
  HeroId heroId{};
  int64_t heroIndex = 0;
  int heroLv = 1;
  int star = 1;
  int quality = 1;
  int position = 0;
  int64_t zhanli = 0;
  bool isLock = false;

  TeamMember member() const { return {heroId, heroIndex}; }
  bool operator==(const HeroListEntry&) const = default;
};

HeroListEntry heroListEntry(const Session& session, const MyHero& hero);
/// The entries of the listed heroes that the player still has, as they are now.
std::vector<HeroListEntry> stillOwned(const Session& session, std::span<const TeamMember> listed);

/// Those that pass, the best first. Sub-type 0 is every class, and k is class k - 1.
std::vector<HeroListEntry> filterAndSort(std::vector<HeroListEntry> entries, const ListFilter& filter);

/// What a batch of heroes is for: untouched ones are decomposed, developed ones reset.
enum class Batch { Sell, Reset };

/// Whether the hero may go into that batch: never while locked or in any saved line-up.
bool eligibleFor(Batch batch, const Session& session, const MyHero& hero);

/// The value of the setting `SORT_TAG` that captions the icons by that key.
std::string sortTagOf(SortKey key);

}  // namespace dw

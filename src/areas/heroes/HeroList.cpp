/*
 * Turns roster heroes into plain entries, and filters, orders and sorts them into batches for the
 * screens that list them. A screen keeps only hero ids; stillOwned looks these up again and makes
 * fresh entries, which filterAndSort then drops or orders. Nothing is stored here, so each result
 * is only as fresh as the session at the call.
 */
#include "areas/heroes/HeroList.h"

#include <algorithm>

#include "properties/GameData.h"
#include "session/Session.h"
#include "session/models/HeroRoster.h"
#include "session/models/TeamModel.h"

namespace dw {
namespace {

int64_t sortValue(const HeroListEntry& entry, SortKey key) {
  switch (key) {
    case SortKey::Level: return entry.heroLv;
    case SortKey::Star: return entry.star;
    case SortKey::Zhanli: return entry.zhanli;
    case SortKey::Rare: break;
  }
  return entry.quality;
}

}  // namespace

HeroListEntry heroListEntry(const Session& session, const MyHero& hero) {
  const HeroBase& kind = session.context.data.QX_M_HERO.at(hero.heroId);
  return {.heroId = hero.heroId,
          .heroIndex = hero.heroIndex,
          .heroLv = hero.heroLv,
          .star = hero.star,
          .quality = kind.quality,
          .position = kind.position,
          .zhanli = session.myHero.get_zhanli(hero),
          .isLock = hero.isLock};
}

std::vector<HeroListEntry> filterAndSort(std::vector<HeroListEntry> entries, const ListFilter& filter) {
  std::erase_if(entries, [&](const HeroListEntry& entry) {
    // With secType 3 only heroes of position 2 stay.
    const bool ofClass = filter.secType == 0 || entry.position == filter.secType - 1;
    return !ofClass || !filter.passesRarity(entry.quality);
  });
  const SortKey key = filter.sortType.value_or(SortKey::Rare);
  // Ties go on to quality, then hero id, then the higher index. The sort is not stable by itself,
  // so this full order is what gives equal input the same result each time, which comparing two
  // lists relies on.
  std::ranges::sort(entries, [key](const HeroListEntry& a, const HeroListEntry& b) {
    if (sortValue(a, key) != sortValue(b, key)) return sortValue(a, key) > sortValue(b, key);
    if (a.quality != b.quality) return a.quality > b.quality;
    if (a.heroId != b.heroId) return a.heroId < b.heroId;
    return a.heroIndex > b.heroIndex;
  });
  return entries;
}

std::string sortTagOf(SortKey key) {
  switch (key) {
    case SortKey::Level: return "heroLv";
    case SortKey::Star: return "star";
    case SortKey::Zhanli: return "zhanli";
    case SortKey::Rare: break;
  }
  return "quality";
}

std::vector<HeroListEntry> stillOwned(const Session& session, std::span<const TeamMember> listed) {
  std::vector<HeroListEntry> owned;
  for (const TeamMember& member : listed) {
    if (const MyHero* hero = session.myHero.find(member.heroId, member.infoId))
      owned.push_back(heroListEntry(session, *hero));
  }
  return owned;
}

bool eligibleFor(Batch batch, const Session& session, const MyHero& hero) {
  if (hero.isLock || session.myTeam.checkInTeam(hero.heroId, hero.heroIndex)) return false;
  // One sign of development is enough: a hero at level 2 with all else at its start is no longer
  // untouched.
  const bool untouched =
      hero.slotlevel == 0 && hero.rank == 0 && hero.heroLv <= 1 && hero.getSkilllevel() <= 1;
  // Sell takes the untouched and Reset the others, so a hero that got this far fits exactly one of
  // the two.
  return untouched == (batch == Batch::Sell);
}

}  // namespace dw

/*
 * Works out what a spend gave the player. A snapshot of the holdings is taken before it, and a
 * later read of the session is compared with that snapshot. Where the game tables already tell the
 * result, the expected amounts are collected first and the snapshot merely settles the part left
 * to luck.
 */
#include "session/rules/Gains.h"

#include <algorithm>
#include <set>

#include "properties/GameData.h"
#include "session/Session.h"
#include "session/models/HeroRoster.h"
#include "session/models/ItemBag.h"
#include "session/models/PlayerData.h"
#include "session/models/PropBag.h"

namespace dw {
namespace {

/// The currencies that a spend gives: experience, gold, diamonds, the arena's and the union's points, summon
/// stones.
const ItemId kCurrencies[] = {ItemId("1000"), ItemId("1001"), ItemId("1002"), ItemId("1003"),
                              ItemId("1005"), ItemId("1006"), ItemId("1009")};

// The set merges ids found in more than one source. Currencies are listed whether or not a bag
// holds them.
std::set<ItemId> stackIds(const Session& session) {
  std::set<ItemId> ids(std::begin(kCurrencies), std::end(kCurrencies));
  for (const auto& [id, count] : session.myItem.data) ids.insert(id);
  for (const auto& [id, count] : session.myProp.data) ids.insert(id);
  return ids;
}

}  // namespace

// The snapshot holds copies of ids and counts, not pointers into the session, so it stays valid
// when the models are replaced by the next read.
Holdings holdingsOf(const Session& session) {
  Holdings held;
  for (const ItemId& id : stackIds(session)) held.stacks[id] = session.getCount(id);
  for (const MyHero& hero : session.myHero.data) held.heroes.emplace_back(hero.heroId, hero.heroIndex);
  for (const auto& [hero, entry] : session.myData.userPokedeDataList) held.book.push_back(hero);
  for (const auto& [id, piece] : session.myData.equipment) held.pieces.push_back(id);
  return held;
}

std::optional<HeldIds> heldIdsOf(const Session& session, bool pieces) {
  HeldIds held{.pieces = pieces};
  if (pieces) {
    for (const auto& [id, piece] : session.myData.equipment) held.ids.push_back(id);
  } else {
    for (const MyHero& hero : session.myHero.data) held.ids.push_back(hero.heroIndex);
  }
  // Too many ids give nothing rather than a shortened list, in which the ids cut off would later
  // look new. Exactly kMostHeldIds still passes.
  if (held.ids.size() > kMostHeldIds) return std::nullopt;
  return held;
}

RewardList gainedSince(const Session& session, const Holdings& held, Gained what) {
  RewardList gained;
  const auto had = [](const auto& list, const auto& key) {
    return std::ranges::find(list, key) != list.end();
  };
  if (what.stacks) {
    for (const ItemId& id : stackIds(session)) {
      if (!what.only.empty() && std::ranges::find(what.only, id) == what.only.end()) continue;
      // This test comes after `only`, so an id named in both lists is left out.
      if (std::ranges::find(what.except, id) != what.except.end()) continue;
      const auto before = held.stacks.find(id);
      // A stack unknown to the snapshot counts as 0 before: none then and 5 now gives 5. A fall
      // from 8 to 5 gives -3 and is dropped below.
      const int64_t more = session.getCount(id) - (before == held.stacks.end() ? 0 : before->second);
      if (more > 0) gained.loot.push_back({.itemid = id, .count = more});
    }
  }
  if (what.pieces) {
    for (const auto& [id, piece] : session.myData.equipment) {
      // Pieces are matched by their own id, so a second piece of a kind already owned still counts
      // as new.
      if (had(held.pieces, id)) continue;
      gained.loot.push_back({.itemid = piece.equipId,
                             .count = 1,
                             .infoId = piece.infoId,
                             .type = piece.type,
                             .name = piece.name,
                             .img = piece.img,
                             .rare = piece.rare});
    }
  }
  if (what.heroes) {
    for (const MyHero& hero : session.myHero.data) {
      // The pair of name and index makes another copy of an owned hero count as a gain.
      if (hero.isProtagonist() || had(held.heroes, std::pair(hero.heroId, hero.heroIndex))) continue;
      // The card of the hero as given.
      const HeroCard* card = nullptr;
      for (const HeroCard& each : session.context.data.QX_HEROLOOT) {
        if (each.heroid != hero.heroId) continue;
        // The first card of the hero is a fallback until one with the right star replaces it. With
        // cards of 3, 4 and 5 stars and a hero of 4, the 3 is taken, then the 4, and the 5 is
        // passed over.
        if (!card || each.star == hero.star) card = &each;
      }
      // A hero without a card is left out of both lists.
      if (!card) continue;
      gained.loot.push_back({.itemid = card->itemid, .count = 1});
      if (!had(held.book, hero.heroId)) gained.newHeroes.push_back(hero.heroId);
    }
  }
  return gained;
}

void expect(std::vector<Expected>& stacks, const ItemId& item, int64_t count, bool sure) {
  auto stack = std::ranges::find(stacks, item, &Expected::item);
  // insert() may move the elements, so the iterator is taken from its result.
  if (stack == stacks.end()) stack = stacks.insert(stacks.end(), {.item = item});
  (sure ? stack->sure : stack->chance) += count;
}

RewardList expectedSince(const Session& session, const Holdings* held, const std::vector<Expected>& stacks) {
  RewardList gave;
  for (const Expected& stack : stacks) {
    int64_t count = stack.sure;
    if (stack.chance > 0 && held) {
      const auto before = held->stacks.find(stack.item);
      const int64_t more = session.getCount(stack.item) - (before == held->stacks.end() ? 0 : before->second);
      // The growth includes the sure part, which is taken off before the rest is limited to
      // `chance`. With sure 10 and chance 5, a growth of 13 gives 13, one of 40 gives 15, and one
      // of 4 still gives 10. Without a snapshot the sure part stands alone.
      count += std::clamp<int64_t>(more - stack.sure, 0, stack.chance);
    }
    if (count > 0) gave.loot.push_back({.itemid = stack.item, .count = count});
  }
  return gave;
}

}  // namespace dw

/*
 * Brings the client up to date by comparing the player with `known`, the copy of what the client
 * last heard, and writing the differences into the reply. reportChanges is the entry: it handles
 * the plain sections itself, then hands the other records to the helpers. Equipment goes first,
 * because the pieces it sends decide which heroes and talents must go again. Sections asked for
 * with `resend` go out even when unchanged. The copy is dropped at the end, once nothing needs it
 * for comparison.
 */
#include "sandbox/Changes.h"

#include <algorithm>

#include "properties/items/ItemInfo.h"
#include "protocol/account.proto.h"
#include "protocol/boards.proto.h"
#include "protocol/items.proto.h"
#include "sandbox/Context.h"
#include "sandbox/Training.h"

namespace dw::sandbox {
namespace {

using google::protobuf::Map;
using google::protobuf::Message;
using google::protobuf::RepeatedPtrField;
using InstanceIds = std::set<int64_t>;

// Compares the encoded bytes, so a field added to a message takes part without a change here.
bool same(const Message& a, const Message& b) {
  return a.SerializeAsString() == b.SerializeAsString();
}

template <class T>
bool same(const RepeatedPtrField<T>& a, const RepeatedPtrField<T>& b) {
  return std::ranges::equal(a, b, [](const T& x, const T& y) { return same(x, y); });
}

/// The keys of entries that are new or differ, in order.
template <class Key, class Value>
std::set<Key> changedKeys(const Map<Key, Value>& before, const Map<Key, Value>& after) {
  // A protobuf map has no fixed order; the set gives the reply a stable one. Keys found only in
  // `before` are left out, so removals need a check of their own.
  std::set<Key> keys;
  for (const auto& [key, value] : after) {
    if (!before.contains(key) || !same(before.at(key), value)) keys.insert(key);
  }
  return keys;
}

/// Who wears what: pairs of a piece and its wearer's name.
std::set<std::pair<int64_t, std::string>> wearers(const state::Player& player) {
  std::set<std::pair<int64_t, std::string>> worn;
  for (const auto& [number, hero] : player.heroes())
    worn.emplace(hero.equipid(), fmt::format("hero {}", number));
  for (const auto& talent : player.talents()) {
    for (const auto& slot : talent.equip()) worn.emplace(slot.infoid(), talent.id());
  }
  return worn;
}

// The client marks a wearer on a piece and forgets the mark only when the piece is sent again.
InstanceIds reportEquipment(Context& context, const state::Player& known) {
  const auto& pieces = context.player.equipment();
  InstanceIds sent = changedKeys(known.equipment(), pieces);
  const auto wornNow = wearers(context.player);
  // Finds pieces that left a wearer but did not change themselves. If piece 7 moves from hero 1 to
  // hero 2, the pair (7, "hero 1") is missing from `wornNow` and 7 is sent. Pieces that no longer
  // exist are skipped, since `pieces.at` below needs an entry.
  for (const auto& worn : wearers(known)) {
    if (pieces.contains(worn.first) && !wornNow.contains(worn)) sent.insert(worn.first);
  }
  for (const int64_t number : sent)
    *context.reply.mutable_equipmentcommand()->add_userequipment() = pieces.at(number);
  return sent;
}

void reportHeroes(Context& context, const state::Player& known, const InstanceIds& sentPieces) {
  const auto& heroes = context.player.heroes();
  InstanceIds sent = changedKeys(known.heroes(), heroes);
  // Sending a piece again makes the client forget its wearer, so the hero goes along even if
  // unchanged.
  for (const auto& [number, hero] : heroes) {
    if (sentPieces.contains(hero.equipid())) sent.insert(number);
  }
  for (const int64_t number : sent)
    *context.reply.mutable_getuserherocommand()->add_userhero() = heroes.at(number);
  // A deleted hero is gone from the player, so its entry comes from the client's copy.
  for (const auto& [number, hero] : known.heroes()) {
    if (!heroes.contains(number)) *context.reply.mutable_deleteherocommand()->add_heroinfo() = hero;
  }
}

void reportTalents(Context& context, const state::Player& known, const InstanceIds& sentPieces) {
  const auto& player = context.player;
  const bool wearsSentPiece = std::ranges::any_of(player.talents(), [&](const pb::UserTalent& talent) {
    return std::ranges::any_of(talent.equip(),
                               [&](const auto& slot) { return sentPieces.contains(slot.infoid()); });
  });
  // One difference in either list sends both of them whole.
  if (context.resends(Section::Talents) || wearsSentPiece || !same(known.talents(), player.talents()) ||
      !same(known.talent_skills(), player.talent_skills())) {
    *context.reply.mutable_usertalentcommand()->mutable_usertalent() = player.talents();
    *context.reply.mutable_usertalentcommand()->mutable_usertalentskill() = player.talent_skills();
  }
}

void reportStacks(Context& context, const state::Player& known) {
  std::set<std::string> items;
  // Names come from both sides so that a used-up stack is seen: 5 before and no entry now gives a
  // count of 0, which differs and is sent. The reply carries the new total, not the difference.
  for (const auto& stack : known.stacks()) items.insert(stack.first);
  for (const auto& stack : context.player.stacks()) items.insert(stack.first);
  for (const auto& item : items) {
    const int64_t count = countIn(context.player.stacks(), item);
    if (count == countIn(known.stacks(), item)) continue;
    if (itemKind(context.data, ItemId(item)) == ItemKind::Prop) {
      auto& prop = *context.reply.mutable_userpropcommand()->add_userprop();
      prop.set_propid(item);
      prop.set_propcount(count);
    } else {
      auto& stack = *context.reply.mutable_userequipcommand()->add_userequip();
      stack.set_equipid(item);
      stack.set_equipcount(count);
    }
  }
}

void reportCollections(Context& context, const state::Player& known) {
  const auto& player = context.player;
  auto& reply = context.reply;
  // Never unasked: the reward reveal calls a hero new when the client's book lacks it.
  if (context.resends(Section::HeroBook)) {
    auto& book = *reply.mutable_userpokedecommand();
    for (const auto& entry : player.hero_book()) *book.add_pokede() = bookEntryAsSent(context, entry.second);
  }
  for (const auto& item : changedKeys(known.equip_book(), player.equip_book())) {
    // Likewise an engine among the rewards, which the reveal enters in the book.
    const auto& loot = reply.rewardcommand().loot();
    const bool rewarded = std::ranges::find(loot, item, &pb::RewardInfo::itemid) != loot.end();
    // Both conditions must hold: an engine gained outside the loot is still reported, and so is a
    // rewarded item of another kind. Rewards must be in the reply before this runs.
    if (rewarded && itemKind(context.data, ItemId(item)) == ItemKind::Engine) continue;
    *reply.mutable_equippokedecommand()->add_userequippokede() = player.equip_book().at(item);
  }
  // Only the length is compared, so new heads must be appended: with 3 known and 5 now, indexes 3
  // and 4 are sent.
  for (int i = known.heads_size(); i < player.heads_size(); ++i) {
    reply.mutable_userheadcommand()->add_userhead()->set_headid(player.heads(i));
  }
}

}  // namespace

void reportChanges(Context& context) {
  const state::Player& known = context.known();
  const state::Player& player = context.player;
  auto& reply = context.reply;

  if (context.resends(Section::User) || !same(known.user(), player.user())) {
    *reply.mutable_userinfocommand()->mutable_user() = player.user();
  }
  if (context.resends(Section::Level) || !same(known.level(), player.level())) {
    *reply.mutable_levellootcommand()->mutable_userlevel() = player.level();
  }
  if (context.resends(Section::Events) || !same(known.events(), player.events())) {
    *reply.mutable_eventcommand()->mutable_event() = player.events();
  }
  if (context.resends(Section::Teams) || !same(known.teams(), player.teams())) {
    *reply.mutable_userteamlistcommand()->mutable_userteam() = player.teams();
  }
  // A broadcast travels with the red dots and would put them out if it came alone.
  if (context.resends(Section::Notices) || reply.has_noticecommand() ||
      !std::ranges::equal(known.notices(), player.notices()) ||
      known.notice_ids().size() != player.notice_ids().size() ||
      !changedKeys(known.notice_ids(), player.notice_ids()).empty()) {
    // Every lit notice is listed, not just the new ones. The condition compares sizes as well
    // because changedKeys misses a type that lost its ids.
    auto& notices = *reply.mutable_noticecommand();
    for (const int64_t type : player.notices()) {
      pb::Notice& notice = *notices.add_notice();
      notice.set_type(type);
      if (const auto ids = player.notice_ids().find(type); ids != player.notice_ids().end())
        notice.mutable_noticeid()->Add(ids->second.id().begin(), ids->second.id().end());
    }
  }
  const InstanceIds sentPieces = reportEquipment(context, known);
  reportHeroes(context, known, sentPieces);
  reportTalents(context, known, sentPieces);
  reportStacks(context, known);
  reportCollections(context, known);
  // `told` keeps Game::transact from making a new copy for this player. Clearing invalidates
  // `known`, so it must come after all comparisons.
  context.told.insert(context.id);
  context.ledger.clear_known();
}

}  // namespace dw::sandbox

/*
 * Gives, takes and counts items, whichever part of the player's data holds them. Giving goes
 * through one recursive dispatcher, which unfolds packs and packages, turns cards and equipment
 * into heroes and pieces, and hands the rest to be counted or unlocked, listing each result in a
 * reward. Charging first makes up what is missing with diamonds, where the caller allows it, and
 * then takes the cost. A refusal is thrown, so costs taken earlier in the same request rely on the
 * caller to discard them.
 */
#include "sandbox/Goods.h"

#include <algorithm>

#include "core/Log.h"
#include "core/Strings.h"
#include "properties/items/Equipment.h"
#include "properties/items/ItemInfo.h"
#include "properties/items/Prices.h"
#include "protocol/account.proto.h"
#include "sandbox/Draw.h"
#include "sandbox/Gear.h"
#include "sandbox/Roster.h"
#include "sandbox/Society.h"

namespace dw::sandbox {
namespace {

// Ties an item id to the user field that holds its amount, so that currencies and stacks can be
// read and changed alike.
struct Purse {
  std::string_view item;
  int64_t (pb::UserInfo::*get)() const;
  void (pb::UserInfo::*set)(int64_t);
};

constexpr Purse kPurses[] = {
    {"1000", &pb::UserInfo::exp, &pb::UserInfo::set_exp},
    {"1001", &pb::UserInfo::coin, &pb::UserInfo::set_coin},
    {"1002", &pb::UserInfo::jewel, &pb::UserInfo::set_jewel},
    {"1003", &pb::UserInfo::pointpvp, &pb::UserInfo::set_pointpvp},
    {"1005", &pb::UserInfo::pointladder, &pb::UserInfo::set_pointladder},
    {"1006", &pb::UserInfo::pointunion, &pb::UserInfo::set_pointunion},
    {"1009", &pb::UserInfo::zhaohuanshi, &pb::UserInfo::set_zhaohuanshi},
};

// Null for an item that has no field of its own; such items are counted in the stacks.
const Purse* purseOf(const ItemId& item) {
  const auto purse = std::ranges::find(kPurses, item.str(), &Purse::item);
  return purse == std::end(kPurses) ? nullptr : purse;
}

// Stops at 0 instead of refusing: 4 owned and a change of -10 leave 0. Callers that must refuse
// check beforehand.
void changeCount(Context& context, const ItemId& item, int64_t by) {
  const int64_t count = std::max<int64_t>(0, owned(context, item) + by);
  if (const Purse* purse = purseOf(item)) {
    (context.user.*purse->set)(count);
  } else if (count == 0) {
    // A stack that runs out is removed, not kept at 0.
    context.player.mutable_stacks()->erase(item.str());
  } else {
    (*context.player.mutable_stacks())[item.str()] = count;
  }
}

// Adds a new entry even if the item is listed already, as each hero card is shown by itself.
pb::RewardInfo& addLoot(pb::RewardCommand& shown, const ItemId& item, int64_t count) {
  pb::RewardInfo& entry = *shown.add_loot();
  entry.set_itemid(item.str());
  entry.set_count(count);
  return entry;
}

// One entry for each item: the client takes only the first "1010" out for its own popup.
void mergeLoot(pb::RewardCommand& shown, const ItemId& item, int64_t count) {
  for (pb::RewardInfo& entry : *shown.mutable_loot()) {
    if (item == entry.itemid()) return entry.set_count(entry.count() + count);
  }
  addLoot(shown, item, count);
}

// Declared ahead because it and `giveContents` call each other: a package may hold further
// packages.
void give(Context& context, const ItemId& item, int64_t count, pb::RewardCommand& shown);

// Each opening makes at least one draw: 3 packages of 2 draws make 6, and 3 with a draw count of 0
// still make 3. Every draw is from the full table, so contents can repeat.
void giveContents(Context& context, const PackageRow& package, int64_t count, pb::RewardCommand& shown) {
  if (package.reward.empty()) return;
  for (int64_t i = 0; i < count * std::max(1, package.count); ++i) {
    const PackageContent& content = draw(context.random, package.reward);
    give(context, content.itemid, context.random.between(content.counta, content.countb), shown);
  }
}

/// Keeps an item that is only counted, or only owned or not.
void keep(Context& context, const ItemId& item, ItemKind kind, int64_t count) {
  auto& heads = *context.player.mutable_heads();
  // Told by its id before the kind is looked at, since it goes to the talents and not to a stack.
  if (item == kTalentExp) {
    gainTalentExp(context, count);
  } else if (kind == ItemKind::Talent) {
    unlockTalent(context, TalentId(item.str()));
  } else if (kind == ItemKind::Engine || context.data.QX_PET.contains(item)) {
    // Owned or not, so the count plays no part; the book keeps a higher variant if it has one.
    noteInEquipBook(context, item, 1);
  } else if (kind == ItemKind::HeadIcon) {
    // A head icon already owned is not listed twice.
    if (std::ranges::find(heads, item.str()) == heads.end()) *heads.Add() = item.str();
  } else if (purseOf(item) || kind == ItemKind::Material || kind == ItemKind::Chip ||
             kind == ItemKind::Prop || kind == ItemKind::Food) {
    changeCount(context, item, count);
  } else if (!context.data.QX_CURRENCY.contains(item)) {  // the other currencies are only shown
    // Logged, not thrown, so the rest of the reward still goes through.
    log::error("the sandbox cannot give item {}", item);
  }
}

void give(Context& context, const ItemId& item, int64_t count, pb::RewardCommand& shown) {
  if (count <= 0) return;
  const GameData& data = context.data;
  const ItemKind kind = itemKind(data, item);
  if (kind == ItemKind::Libao) {
    // Counts multiply on the way down: 2 packs with 5 of an item each give 10.
    for (const ItemCount& content : data.QX_LIBAO.at(item).reward) {
      give(context, content.itemid, content.count * count, shown);
    }
  } else if (kind == ItemKind::Prop && data.QX_PACKAGE.at(item).autoopen) {
    giveContents(context, data.QX_PACKAGE.at(item), count, shown);
  } else if (kind == ItemKind::Hero) {
    const HeroCard& card = data.QX_HEROLOOT.at(item);
    for (int64_t i = 0; i < count; ++i) {
      addHero(context, card.heroid, card.star);
      addLoot(shown, item, 1);
    }
  } else if (kind == ItemKind::Equip || kind == ItemKind::Armor) {
    // Each piece is rolled separately and so needs an entry of its own.
    for (int64_t i = 0; i < count; ++i) describe(*shown.add_loot(), addPiece(context, item));
  } else {
    keep(context, item, kind, count);
    mergeLoot(shown, item, count);
  }
}

// Returns 0 only when nothing is missing. A shortage that has no price in diamonds, or for which
// the caller allows none, ends in a refusal.
int64_t diamondsForMissing(const Context& context, const ItemCount& cost, Shortfall shortfall) {
  const int64_t have = owned(context, cost.itemid);
  if (have >= cost.count) return 0;
  int64_t diamonds = 0;
  if (shortfall == Shortfall::Upgrade) {
    // The lookup can answer `have` for any item because there is just this one cost.
    diamonds = diamondShortfall(context.data, {&cost, 1}, [have](const ItemId&) { return have; });
  } else if (shortfall == Shortfall::Purchase) {
    diamonds = purchaseShortfall(context.data, cost.itemid, cost.count - have).value_or(0);
  }
  if (diamonds == 0) refuseFor(context, cost.itemid);
  return diamonds;
}

}  // namespace

[[noreturn]] void refuseFor(const Context& context, const ItemId& missing) {
  throw Refusal{ErrorCode::Refused, MY_STRING("sandboxNotEnough", getInfoByItem(context.data, missing).name)};
}

int64_t owned(const Context& context, const ItemId& item) {
  const Purse* purse = purseOf(item);
  return purse ? (context.user.*purse->get)() : countIn(context.player.stacks(), item.str());
}

void grant(Context& context, const ItemId& item, int64_t count) {
  // Checked before the reply is touched, since asking for the mutable reward would create an empty
  // one.
  if (count > 0) give(context, item, count, *context.reply.mutable_rewardcommand());
}

void grant(Context& context, std::span<const ItemCount> items) {
  for (const ItemCount& item : items) grant(context, item.itemid, item.count);
}

void openPackage(Context& context, const PackageRow& package, int64_t count) {
  giveContents(context, package, count, *context.reply.mutable_rewardcommand());
}

void add(Context& context, const ItemId& item, int64_t count) {
  // Taking goes straight to the count: nothing is unfolded into contents.
  if (count < 0) return changeCount(context, item, count);
  pb::RewardCommand unseen;
  give(context, item, count, unseen);
}

void charge(Context& context, std::span<const ItemCount> costs, Shortfall shortfall) {
  // Costs are taken in turn, so a repeated item is checked against what is left: with 5 owned,
  // costs of 3 and 3 leave the second one short by 1.
  for (const ItemCount& cost : costs) charge(context, cost, shortfall);
}

void charge(Context& context, const ItemCount& cost, Shortfall shortfall) {
  // A negative cost would add to the count below.
  require(cost.count >= 0, "sandboxBadRequest");
  // The nested charge uses the default `Refuse`, so a lack of diamonds is refused there and the
  // recursion ends after one level.
  if (const int64_t diamonds = diamondsForMissing(context, cost, shortfall))
    charge(context, {kDiamonds, diamonds});
  // Takes the full cost even if diamonds covered part: with 60 of 100 owned, diamonds pay for 40
  // and the count stops at 0.
  changeCount(context, cost.itemid, -cost.count);
  // Diamonds that made up for another item are counted too, by the nested charge.
  if (cost.itemid == kDiamonds) context.count(target::kDiamondsSpent, cost.count);
  noteUnionSpending(context, cost.itemid, cost.count);
}

}  // namespace dw::sandbox

/*
 * Brings the player's item stacks, prop stacks, hero book and equipment book up to date from a
 * reply. `replies::applyInventory` calls the helpers without testing for presence, since an absent
 * command reads as an empty list. Entries are written over those with the same id and the others
 * stay, so a full listing needs `forgetListedWhole` beforehand. The equipment book also reads the
 * server clock, which `applyAccount` must have set earlier.
 */
#include "properties/GameData.h"
#include "protocol/envelope.proto.h"
#include "protocol/heroes.proto.h"
#include "protocol/items.proto.h"
#include "session/Session.h"
#include "session/models/ItemBag.h"
#include "session/models/PlayerData.h"
#include "session/models/PropBag.h"
#include "session/replies/Records.h"
#include "session/replies/Replies.h"
#include "session/replies/Wire.h"

namespace dw {
namespace {

using google::protobuf::RepeatedPtrField;
using wire::amount;
using wire::small;

// The number sent is handed over as the stack's count and not as a gain, so applying the same list
// twice does not double anything.
void storeStacks(ItemBag& bag, const RepeatedPtrField<pb::UserEquip>& stacks) {
  for (const pb::UserEquip& stack : stacks) bag.setCount(ItemId(stack.equipid()), amount(stack.equipcount()));
}

void storeStacks(PropBag& bag, const RepeatedPtrField<pb::UserProp>& stacks) {
  for (const pb::UserProp& stack : stacks) bag.setCount(ItemId(stack.propid()), amount(stack.propcount()));
}

void userPokedeList(PlayerData& possessions, const pb::ResponseUserPokedeCommand& message) {
  const auto toClear = [](const pb::ClearInfo& clear) {
    return ClearInfo{small(clear.clearid()), amount(clear.count()), clear.id()};
  };
  for (const pb::HeroInfo& entry : message.pokede()) {
    const HeroId heroId(entry.heroid());
    // The whole entry is replaced: a field missing from the message falls back to its default and
    // not to the value stored before.
    possessions.userPokedeDataList[heroId] = {.heroId = heroId,
                                              .level = small(entry.level()),
                                              .count = small(entry.count()),
                                              .rare = small(entry.rare()),
                                              .rank = small(entry.rank()),
                                              .star = small(entry.star()),
                                              .fetters = parseFetters(entry.fetters()),
                                              .clear = wire::list(entry.clear(), toClear)};
  }
}

bool isCollectable(const GameData& tables, const ItemId& id) {
  // An id may belong to any of three tables. The engine table has a key type of its own, hence the
  // detour through the id's text.
  return findEquipKind(tables, id) || tables.QX_ENGINE.contains(EngineId(id.str())) ||
         tables.QX_PET.contains(id);
}

void userEquipPokedeList(Session& session, const pb::ResponseEquipPokedeCommand& message) {
  for (const pb::UserEquipPokede& entry : message.userequippokede()) {
    const ItemId itemId(entry.itemid());
    // An id that the client's tables lack is skipped, so the book holds no entry from here that
    // could not be looked up.
    if (!isCollectable(session.context.data, itemId)) continue;

    EquipBookEntry stored{
        .itemId = itemId, .level = small(entry.level()), .order = std::max(small(entry.order()), 1)};
    // The wire gives the time left, while the book stores the moment it ends. At server time 1000,
    // a `lasttime` of 60 gives 1060, and 0 gives 0. Without the field `endtime` keeps the default
    // of `EquipBookEntry`, so absent and 0 must not be treated alike.
    if (entry.has_lasttime()) {
      // An entry that came without time left stays unusable even if the clock is later set back.
      stored.endtime = entry.lasttime() > 0 ? session.getCurrentServerTime() + amount(entry.lasttime()) : 0;
    }
    session.myData.userEquipPokedeDataList[itemId] = stored;
  }
}

}  // namespace

void replies::applyInventory(Session& session, const pb::ResponseCommand& reply) {
  storeStacks(session.myItem, reply.userequipcommand().userequip());
  // Results come after the full list, so when both name the same item the result's count is the
  // one that stays. The props below follow the same order.
  storeStacks(session.myItem, reply.equipresultcommand().userequip());
  storeStacks(session.myProp, reply.userpropcommand().userprop());
  storeStacks(session.myProp, reply.usepropcommand().userprop());
  userPokedeList(session.myData, reply.userpokedecommand());
  userEquipPokedeList(session, reply.equippokedecommand());
}

}  // namespace dw

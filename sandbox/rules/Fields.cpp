// The PvP fields: monsters, mines held by bots, the hourly yield, robbing, and the help of friends.
#include "sandbox/rules/Fields.h"

#include "core/Calendar.h"
#include "core/Strings.h"
#include "protocol/heroes.proto.h"
#include "protocol/pvp_map.proto.h"
#include "sandbox/Draw.h"
#include "sandbox/Goods.h"
#include "sandbox/Mail.h"
#include "sandbox/Population.h"
#include "sandbox/Progress.h"
#include "sandbox/Roster.h"
#include "sandbox/Rulebook.h"
#include "sandbox/Society.h"
#include "sandbox/state/pvp.pb.h"

namespace dw::sandbox {
namespace {

constexpr int kMonstersPerField = 5;
constexpr int64_t kResetCoolDown = 2 * kSecondsPerDay;
// Must stay in ascending order: lastRefill keeps the last hour that has passed.
constexpr int kRefillHours[] = {0, 11, 17};
constexpr int64_t kDailyRobs = 5;
constexpr int64_t kDailySwaps = 3;
constexpr int kRobbable = 5;
constexpr int64_t kMineHeldFor = 3 * kSecondsPerHour;
/// Ids of robbable mines start above those of the fields' mines (101 to 504).
constexpr int64_t kFirstRobId = 1000;
/// The longest absence that is paid hour by hour.
constexpr int64_t kMaxPaidHours = 14 * 24;
const ItemId kPvpCurrency{"1003"};

const PvpFieldRow& rowOf(const Context& context, int64_t fieldid) {
  return need(context.data.QX_PVPFIELD.find(asKey(fieldid)));
}

int monsterLevel(const PvpFieldRow& row, int64_t buff) {
  // Every full ten points of buff add a level: `merlevel` 20 with a buff of 37 gives 23.
  return row.merlevel + static_cast<int>(buff / 10);
}

/// Fills the free places of the field with monsters, up to five.
void refill(Context& context, state::Fields& fields, state::Field& field) {
  const PvpFieldRow& row = rowOf(context, field.fieldid());
  const FieldSpotsRow* spots = context.data.QX_PVPPOSITION.find(row.fieldid);
  // A field without places or without monster kinds stays empty; the draw below needs at least one
  // kind.
  if (!spots || row.event.empty()) return;
  std::vector<FieldSpot> free;
  // A place is free if no monster stands at its coordinates, so monsters that are left keep their
  // places and no new one lands on them.
  for (const FieldSpot& spot : spots->order) {
    if (std::ranges::none_of(field.monsters(), [&](const pb::PVPEvent& monster) {
          return monster.x() == spot.x && monster.y() == spot.y;
        }))
      free.push_back(spot);
  }
  // Taking places from the back of a shuffled list gives random places without repeats.
  context.random.shuffle(free);
  while (field.monsters_size() < kMonstersPerField && !free.empty()) {
    const FieldMonster& kind = draw(context.random, row.event);
    pb::PVPEvent& monster = *field.add_monsters();
    // One counter serves all fields and only rises. attackPvpMonster relies on this, as it looks
    // for a monster by this number alone, through every field.
    fields.set_next_monster(fields.next_monster() + 1);
    monster.set_eventid(kind.eventid.str());
    monster.set_fieldid(row.fieldid);
    monster.set_buffcount(kind.buffcount);
    monster.set_positionid(fields.next_monster());
    monster.set_x(free.back().x);
    monster.set_y(free.back().y);
    // The level is fixed here; a buff that grows later affects only monsters added after it.
    monster.set_level(monsterLevel(row, field.buff()));
    free.pop_back();
  }
}

/// A robbable mine of a bot, with what robbing it pays.
void addRobbable(Context& context, state::Fields& fields) {
  pb::PVPMine& mine = *fields.add_robbable();
  // An unset counter is 0, so the first id is 1001, then 1002 and so on. The gap keeps these ids
  // apart from those of the fields' mines, which are searched first.
  fields.set_last_rob_id(std::max(fields.last_rob_id(), kFirstRobId) + 1);
  mine.set_id(fields.last_rob_id());
  const int64_t bot = anyBot(context.random);
  *mine.mutable_owner() = publicProfile(context.other(bot));
  // The pay goes in steps of ten from 20: a draw of 3 gives 50.
  mine.set_pvpyield(20 + 10 * context.random.between(0, 4));
}

state::Fields& fieldsOf(Context& context) {
  auto& fields = context.state<state::Fields>();
  // The fields are made on first use, each closed and with its mines held by bots. Most functions
  // here come through this one, so they can count on the fields being there.
  if (fields.fields().empty()) {
    for (const PvpFieldRow& row : context.data.QX_PVPFIELD) {
      state::Field& field = *fields.add_fields();
      field.set_fieldid(row.fieldid);
      field.set_opened(false);
      field.set_buff(0);
      for (const FieldMine& spot : row.kuangdian) {
        state::Mine& mine = *field.add_mines();
        mine.set_id(spot.id);
        mine.set_holder(botOfMine(spot.id));
        mine.set_level(0);
      }
      refill(context, fields, field);
    }
    // Payment and refills count from now; left at 0, both would look long overdue at the next
    // upkeep.
    fields.set_paid_until(context.now);
    fields.set_refilled_at(context.now);
    while (fields.robbable_size() < kRobbable) addRobbable(context, fields);
  }
  return fields;
}

state::Field& fieldOf(Context& context, int64_t fieldid) {
  for (state::Field& field : *fieldsOf(context).mutable_fields()) {
    if (field.fieldid() == fieldid) return field;
  }
  refuse("sandboxBadRequest");
}

/// The field and the mine of a mine id; null for an id that names none.
std::pair<state::Field*, state::Mine*> findMine(Context& context, int64_t id) {
  for (state::Field& field : *fieldsOf(context).mutable_fields()) {
    for (state::Mine& mine : *field.mutable_mines()) {
      if (mine.id() == id) return {&field, &mine};
    }
  }
  return {nullptr, nullptr};
}

const FieldMine& spotOf(const PvpFieldRow& row, int64_t id) {
  // The id must be one of this row's mines, because the result is used without a check for a miss.
  // Callers pass ids from the field that was made from the same row.
  return *std::ranges::find(row.kuangdian, id, &FieldMine::id);
}

/// The first field is open from the start, whatever the mode's own panel says: items send players there.
bool fieldMayOpen(const Context& context, int64_t fieldid) {
  // The unlock numbers run on from the first field's: field 2 asks for `kPvpField` + 1.
  return fieldid == 1 || hasUnlocked(context, unlock::kPvpField + static_cast<int>(fieldid) - 1);
}

pb::PVPMine describeMine(Context& context, const PvpFieldRow& row, const state::Mine& held) {
  const FieldMine& spot = spotOf(row, held.id());
  pb::PVPMine mine;
  mine.set_id(held.id());
  mine.set_x(spot.x);
  mine.set_y(spot.y);
  mine.set_type(spot.type);
  mine.set_yield(spot.yield);
  mine.set_img(spot.img);
  mine.set_level(held.level());
  // Winning the mine pays this sum at once, four times its hourly yield: a yield of 30 gives 120.
  mine.set_pvpyield(spot.yield * 4);
  // A mine of the player's own is sent without an owner. For others trainBot runs first, so that
  // the profile shows the holder as that call leaves it.
  if (held.holder() != context.id) {
    Context holder = context.other(held.holder());
    trainBot(holder);
    *mine.mutable_owner() = publicProfile(holder);
  }
  return mine;
}

void sendMap(Context& context) {
  state::Fields& fields = fieldsOf(context);
  auto& list = *context.reply.mutable_pvpmaplistcommand();
  // One request may send the map more than once; without the clearing, the reply would list the
  // fields twice.
  list.Clear();
  int64_t buff = 0;
  for (const state::Field& field : fields.fields()) {
    const PvpFieldRow& row = rowOf(context, field.fieldid());
    pb::PVPMap& map = *list.add_field();
    map.set_fieldid(row.fieldid);
    map.set_name(row.name.str());
    map.set_opened(field.opened());
    map.set_buff(field.buff());
    map.set_bufflimit(row.bufflimit);
    map.set_yield(row.yield);
    map.set_merlevel(row.merlevel);
    map.set_buffid(row.buffid.str());
    map.set_img(row.img);
    map.set_buffimg(row.buffimg);
    for (const FieldLoot& loot : row.lootlist) {
      pb::RewardInfo& entry = *map.add_lootlist();
      entry.set_itemid(loot.itemid.str());
      entry.set_count(loot.count);
    }
    *map.mutable_event() = field.monsters();
    for (const state::Mine& mine : field.mines()) *map.add_kuangdian() = describeMine(context, row, mine);
    // Closed fields add nothing. The sum is divided by 100 in whole numbers, so open fields with
    // buffs of 150 and 90 give 240 and then 2.
    if (field.opened()) buff += field.buff();
  }
  list.set_endtime(fields.reset_at());
  // The global buff follows the fields' buffs together.
  list.set_buff(buff / 100);
}

void sendRobbable(Context& context) {
  *context.reply.mutable_pvpinbreaklistcommand()->mutable_kuangdian() = fieldsOf(context).robbable();
}

/// What the player's fields and mines yield in an hour.
int64_t hourlyYield(Context& context) {
  int64_t total = 0;
  for (const state::Field& field : fieldsOf(context).fields()) {
    // A closed field pays neither its own yield nor that of its mines. An open one that yields 10,
    // with one held mine of 30, gives 40.
    if (!field.opened()) continue;
    const PvpFieldRow& row = rowOf(context, field.fieldid());
    total += row.yield;
    for (const state::Mine& mine : field.mines()) {
      if (mine.holder() == context.id) total += spotOf(row, mine.id()).yield;
    }
  }
  return total;
}

/// A bot takes back what it lost three hours before, and the player finds the attack report in the mail.
void retakeDue(Context& context, int64_t until) {
  for (state::Field& field : *fieldsOf(context).mutable_fields()) {
    for (state::Mine& mine : *field.mutable_mines()) {
      // `until` is the moment being settled, which may lie in the past when upkeep catches up. A
      // mine is lost at exactly three hours, not after them.
      if (mine.holder() != context.id || mine.taken_at() + kMineHeldFor > until) continue;
      // The mine goes back to the holder it was taken from; if none is recorded, to the bot that
      // had it at the start.
      mine.set_holder(mine.taken_from() > 0 ? mine.taken_from() : botOfMine(mine.id()));
      mine.set_level(mine.level() + 1);
      mine.set_taken_at(0);
      // Read after the holder has changed, so the name is that of the bot that took the mine back.
      const std::string attacker = context.other(mine.holder()).user.name();
      sendMail(context, {.type = mail::kAttackReport,
                         .content = MY_STRING("sandboxMineTaken", attacker,
                                              rowOf(context, field.fieldid()).name.str()),
                         .relatedId = field.fieldid(),
                         .from = mine.holder()});
    }
  }
}

int64_t lastRefill(int64_t now) {
  const int64_t midnight = serverMidnight(now);
  int64_t last = midnight - (24 - kRefillHours[2]) * kSecondsPerHour;
  for (const int hour : kRefillHours) {
    // At 12:30 the hours 0 and 11 have passed and 17 has not, so the result is 11:00.
    if (midnight + hour * kSecondsPerHour <= now) last = midnight + hour * kSecondsPerHour;
  }
  return last;
}

/// Crystals won on the fields, by the hour or at once, count for the achievement that totals them.
void earnCrystals(Context& context, int64_t amount, bool shown = true) {
  // An hour without yield must not touch the balance or the achievement.
  if (amount <= 0) return;
  if (shown) {
    grant(context, kPvpCurrency, amount);
  } else {
    add(context, kPvpCurrency, amount);
  }
  context.count(target::kPvpPointsEarned, amount);
}

void upkeep(Context& context) {
  // Looks at the state directly, because fieldsOf would make the fields for players who have not
  // used this mode.
  if (!context.state<state::Fields>().fields_size()) return;
  state::Fields& fields = fieldsOf(context);
  // After 20 days away the start moves up to 14 days ago, so at most 336 hours are paid and the
  // earlier ones are dropped.
  fields.set_paid_until(std::max(fields.paid_until(), context.now - kMaxPaidHours * kSecondsPerHour));
  while (fields.paid_until() + kSecondsPerHour <= context.now) {
    const int64_t hour = fields.paid_until() + kSecondsPerHour;
    // Mines due by the end of the hour go back before that hour is paid. One taken at 10:30 pays
    // at 11:00, 12:00 and 13:00, is lost at 13:30 and pays nothing at 14:00.
    retakeDue(context, hour);
    earnCrystals(context, hourlyYield(context), false);
    fields.set_paid_until(hour);
  }
  // Covers the part of an hour that the loop leaves over, so a mine is not kept until the next
  // full hour.
  retakeDue(context, context.now);
  // One refill is enough however many were missed, since each fills a field up to its limit.
  if (fields.refilled_at() < lastRefill(context.now)) {
    for (state::Field& field : *fields.mutable_fields()) refill(context, fields, field);
    fields.set_refilled_at(context.now);
  }
}

void startDay(Context& context) {
  // The counts are set, not added to, so tries left from the day before do not carry over.
  context.user.set_pvpinbreaktime(kDailyRobs);
  context.user.set_pvpminelefttime(kDailySwaps);
}

void pvpMapList(Context& context, const pb::RequestPVPMapListCommand&) {
  sendMap(context);
}

void unlockPvpMap(Context& context, const pb::RequestUnlockPVPMapCommand& command) {
  state::Field& field = fieldOf(context, command.fieldid());
  require(fieldMayOpen(context, field.fieldid()), "sandboxModeLocked");
  field.set_opened(true);
  sendMap(context);
}

void refreshPvpMap(Context& context, const pb::RequestRefreshPVPMapCommand&) {
  state::Fields& fields = fieldsOf(context);
  // `reset_at` is 0 until the first reset, which is therefore allowed at once.
  require(context.now >= fields.reset_at(), "sandboxTooEarly");
  for (state::Field& field : *fields.mutable_fields()) {
    // The buff has to be cleared before the refill, which takes the new monsters' levels from it.
    // Mines and their holders are left as they are.
    field.set_buff(0);
    field.clear_monsters();
    refill(context, fields, field);
  }
  fields.set_reset_at(context.now + kResetCoolDown);
  sendMap(context);
}

void attackPvpMonster(Context& context, const pb::RequestAttackPVPMonsterCommand& command) {
  for (state::Field& field : *fieldsOf(context).mutable_fields()) {
    auto& monsters = *field.mutable_monsters();
    const auto monster = std::ranges::find(monsters, command.positionid(), &pb::PVPEvent::positionid);
    if (monster == monsters.end()) continue;
    require(field.opened(), "sandboxModeLocked");
    // A lost fight changes nothing: the monster stays and the map is sent again.
    if (command.ret()) {
      const PvpFieldRow& row = rowOf(context, field.fieldid());
      // The buff stops at the field's limit: 95 plus 10 under a limit of 100 gives 100.
      field.set_buff(std::min<int64_t>(row.bufflimit, field.buff() + monster->buffcount()));
      // A monster whose event has no row here still pays the field's own loot below.
      if (const EventInfo* event = context.data.MY_QX_EVENT.find(EventId(monster->eventid()))) {
        for (const EventLoot& loot : event->lootlist) grant(context, loot.itemid, loot.count);
      }
      for (const FieldLoot& loot : row.lootlist) {
        // Weights are in ten-thousandths and each entry is rolled by itself: 2500 drops one time
        // in four, and one win may bring several entries or none.
        if (context.random.between(1, 10'000) <= loot.weight) grant(context, loot.itemid, loot.count);
      }
      // Some union bosses open on the members' kills of these monsters.
      countUnionKill(context, monster->eventid());
      // Erased only after the last use of `monster`, which the erasure makes invalid.
      monsters.erase(monster);
      context.count(target::kDailyPvpMonsters);
    }
    return sendMap(context);
  }
  refuse("sandboxNoSuchEvent");
}

/// The holder of a mine of a field, or of a robbable mine.
std::pair<pb::PVPMine, int64_t> mineAndHolder(Context& context, int64_t id) {
  // Field mines are tried first, and their checks refuse closed fields and the player's own mines;
  // only an id that names no field mine is looked up among the robbable ones.
  if (const auto [field, mine] = findMine(context, id); mine) {
    require(field->opened(), "sandboxModeLocked");
    require(mine->holder() != context.id, "sandboxBadRequest");
    return {describeMine(context, rowOf(context, field->fieldid()), *mine), mine->holder()};
  }
  const auto& robbable = fieldsOf(context).robbable();
  const auto entry = std::ranges::find(robbable, id, &pb::PVPMine::id);
  require(entry != robbable.end(), "sandboxBadRequest");
  return {*entry, entry->owner().id()};
}

void sendMineInfo(Context& context, int64_t id) {
  const auto [mine, holder] = mineAndHolder(context, id);
  auto& info = *context.reply.mutable_pvpmineinfocommand();
  Context defender = context.other(holder);
  trainBot(defender);
  *info.mutable_team() = publicTeam(defender);
  *info.mutable_mineinfo() = mine;
}

void pvpMineInfo(Context& context, const pb::RequestPVPMineInfoCommand& command) {
  sendMineInfo(context, command.id());
}

void refreshPvpMine(Context& context, const pb::RequestRefreshPVPMineCommand& command) {
  auto [field, mine] = findMine(context, command.id());
  // Only mines of the fields can be swapped; the id of a robbable one is not found here and is
  // refused.
  require(mine && field->opened() && mine->holder() != context.id, "sandboxBadRequest");
  require(context.user.pvpminelefttime() > 0, "sandboxNoTriesLeft");
  context.user.set_pvpminelefttime(context.user.pvpminelefttime() - 1);
  // Bots are drawn until one differs from the present holder, so a spent try always brings a
  // change. The mine keeps its level.
  int64_t bot = mine->holder();
  while (bot == mine->holder()) bot = anyBot(context.random);
  mine->set_holder(bot);
  sendMineInfo(context, command.id());
  sendMap(context);
}

/// The mine is the player's for three hours, and its defence rises.
void take(Context& context, state::Mine& mine) {
  // The old holder must be saved before it is overwritten: retakeDue gives the mine back to it.
  mine.set_taken_from(mine.holder());
  mine.set_holder(context.id);
  mine.set_taken_at(context.now);
  mine.set_level(mine.level() + 1);
}

void attackPvpMine(Context& context, const pb::RequestAttackPVPMineCommand& command) {
  state::Fields& fields = fieldsOf(context);
  if (auto [field, mine] = findMine(context, command.id()); mine) {
    // This call also makes the checks for an open field and a foreign holder. `described` is a
    // copy, so it keeps its values when the mine changes hands below.
    const auto [described, holder] = mineAndHolder(context, command.id());
    if (command.ret()) {
      earnCrystals(context, described.pvpyield());
      take(context, *mine);
      context.count(target::kDailyMines);
    }
    return sendMap(context);
  }
  auto& robbable = *fields.mutable_robbable();
  const auto entry = std::ranges::find(robbable, command.id(), &pb::PVPMine::id);
  require(entry != robbable.end(), "sandboxBadRequest");
  require(context.user.pvpinbreaktime() > 0, "sandboxNoTriesLeft");
  // A robbery uses up a try whether it is won or lost, unlike an attack on a field's mine, which
  // has no counter here.
  context.user.set_pvpinbreaktime(context.user.pvpinbreaktime() - 1);
  if (command.ret()) {
    // The pay is read before the erasure, after which `entry` is no longer valid.
    earnCrystals(context, entry->pvpyield());
    context.count(target::kMinesRobbed);
    robbable.erase(entry);
    // The replacement keeps the list at its size and has a new id, so a second request for the
    // robbed mine is refused.
    addRobbable(context, fields);
  }
  sendRobbable(context);
  sendMap(context);
}

void pvpInbreakList(Context& context, const pb::RequestPVPInbreakListCommand&) {
  sendRobbable(context);
}

/// The mine of a friend's open field that another holds, as the friend's call for help names it. The call
/// itself need not be kept: a won help deletes it in the same request, before this runs.
state::Mine& heldAgainst(Context& mate, int64_t id) {
  const auto [field, mine] = findMine(mate, id);
  require(mine && field->opened(), "sandboxBadRequest");
  // Has a message of its own, because the friend may have won the mine back since calling for
  // help.
  require(mine->holder() != mate.id, "sandboxMineHeldAgain");
  return *mine;
}

Context friendOf(Context& context, int64_t id) {
  require(areFriends(context, id), "sandboxNotAFriend");
  return context.other(id);
}

void brotherMineInfo(Context& context, const pb::RequestBrotherMineInfoCommand& command) {
  Context mate = friendOf(context, command.brotherid());
  // The search runs in the friend's fields, and the team sent back is that of whoever holds the
  // mine there.
  Context holder = context.other(heldAgainst(mate, command.id()).holder());
  trainBot(holder);
  *context.reply.mutable_teamcommand()->mutable_team() = publicTeam(holder);
}

// A won help wins the mine back for the friend, who hears of it in the mail.
void helpAttackPvpMine(Context& context, const pb::RequestHelpAttackPVPMineCommand& command) {
  Context mate = friendOf(context, command.userid());
  state::Mine& mine = heldAgainst(mate, command.id());
  if (command.ret()) {
    // Called with the friend's context, so the mine becomes the friend's and not the helper's; the
    // achievement below counts for the helper.
    take(mate, mine);
    context.count(target::kPvpHelps);
    sendMail(mate, {.type = mail::kHelped,
                    .content = "sandboxMineWonBack",
                    .from = context.id,
                    .address = context.address});
  }
  sendMailbox(context);
}

}  // namespace

std::optional<int64_t> mineToCallHelpFor(Context& context) {
  // A bot's fields may be made here, within a player's request: they draw from a stream of their own, which
  // leaves the player's draws as they were.
  Random own(static_cast<uint64_t>(context.id));
  // Same player, store and time as `context`; only the random source differs. Its seed is the
  // player's id, so the same draws come out whenever these fields are made.
  Context drawing(
      {context.data, context.rules, context.store, context.records, own, context.now, context.told},
      context.id);
  for (state::Field& field : *fieldsOf(drawing).mutable_fields()) {
    for (const state::Mine& mine : field.mines()) {
      if (mine.holder() == context.id) continue;
      // heldAgainst accepts only mines of open fields, so without this a friend could not answer
      // the call.
      field.set_opened(true);
      return mine.id();
    }
  }
  return std::nullopt;
}

void addFieldsRules(Rulebook& rules) {
  rules.onNewDay.push_back(startDay);
  // Upkeep also pays the hours and returns mines that are due, so the handlers below can leave
  // both to it.
  rules.onUpkeep.push_back(upkeep);
  rules.on(pvpMapList);
  rules.on(unlockPvpMap);
  rules.on(refreshPvpMap);
  rules.on(attackPvpMonster);
  rules.on(pvpMineInfo);
  rules.on(refreshPvpMine);
  rules.on(attackPvpMine);
  rules.on(pvpInbreakList);
  rules.on(brotherMineInfo);
  rules.on(helpAttackPvpMine);
}

}  // namespace dw::sandbox

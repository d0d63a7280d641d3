/*
 * Draws heroes and gear from the summon boxes and breaks unwanted gear down into materials. A draw
 * request is checked for its count and for room, then charged, and only then rolled, so a refused
 * request gets no prize. Stone and gear boxes each have an experience counter that picks the
 * level, and thus the rarity weights, of the next batch. The two free draws are guarded by flags
 * in the player's state instead of a price.
 */
#include "sandbox/rules/Lottery.h"

#include "properties/GameData.h"
#include "properties/items/Equipment.h"
#include "properties/items/ItemInfo.h"
#include "properties/world/Summon.h"
#include "protocol/account.proto.h"
#include "protocol/activities.proto.h"
#include "protocol/items.proto.h"
#include "sandbox/Draw.h"
#include "sandbox/Gear.h"
#include "sandbox/Goods.h"
#include "sandbox/Roster.h"
#include "sandbox/Rulebook.h"
#include "sandbox/state/lottery.pb.h"

namespace dw::sandbox {
namespace {

// The only batch sizes a stone draw accepts.
constexpr int kStoneDrawCounts[] = {5, 15, 55};
/// The tutorial's hero and weapon are of this rarity.
constexpr int kFreeRarity = 4;

const SummonLevelRow& boxLevel(const Table<SummonLevelRow>& levels, int64_t exp) {
  return levels.at(summonLevel(levels, exp).level);
}

// Asks only that the roster is below its limit now, whatever the number of draws that follow. An
// account without a limit passes.
void requireHeroRoom(const Context& context) {
  const pb::UserInfo& user = context.user;
  require(!user.has_herolimit() || context.player.heroes_size() < user.herolimit(), "sandboxHeroRoomFull");
}

void requireGearRoom(const Context& context) {
  const pb::UserInfo& user = context.user;
  require(!user.has_equiplimit() || context.player.equipment_size() < user.equiplimit(),
          "sandboxGearRoomFull");
}

// The new piece is described in the reply's loot, so the client sees the rolled piece itself and
// not just its item id.
void grantPiece(Context& context, const ItemId& kind, const PieceRoll& roll) {
  describe(*context.reply.mutable_rewardcommand()->add_loot(), addPiece(context, kind, roll));
}

void drawHeroes(Context& context, int64_t count) {
  // Fixed before the loop: a batch of 55 is drawn wholly at the level it began with, even if its
  // own experience reaches the next one.
  const SummonLevelRow& level = boxLevel(context.data.SUMMON_BOX_1000_EXP, context.user.lotteryexp());
  for (int64_t i = 0; i < count; ++i) {
    // Two rolls make a prize: first the rarity by the level's weights, then an item from the pool
    // stored under that rarity.
    const RarityPoolRow& pool =
        context.data.SUMMON_BOX_1000.at(std::to_string(drawRarity(context.random, level)));
    const WeightedItem& won = draw(context.random, pool.rewards);
    grant(context, won.itemid, won.count);
  }
  // One point for each draw, so a batch of 15 moves the box 15 points on.
  context.user.set_lotteryexp(context.user.lotteryexp() + count);
  context.count(target::kStoneDraws, count);
}

void drawPieces(Context& context, int64_t count) {
  const GameData& data = context.data;
  const SummonLevelRow& level = boxLevel(data.SUMMON_BOX_EQUIP_EXP, context.user.lotteryequipexp());
  for (int64_t i = 0; i < count; ++i) {
    // The whole weight entry is kept, not just the rarity as in drawRarity, because it also
    // carries the chance of a unique piece.
    const RarityWeight& rarity = draw(context.random, level.weights);
    const RarityPoolRow* unique = data.SUMMON_BOX_UNIQUE_EQUIP.find(std::to_string(rarity.rare));
    // `rate_unique` is a percentage: 20 wins on rolls 1 to 20 of 100. A rarity without a unique
    // pool goes on to an ordinary piece.
    if (unique && context.random.between(1, 100) <= rarity.rate_unique) {
      grantPiece(context, draw(context.random, unique->rewards).itemid, {.extraPower = level.ipower});
      continue;
    }
    // An ordinary piece is a weapon or armour with equal chance.
    const ItemId& kind = context.random.between(0, 1) == 0 ? EQUIPMENT_ID : ARMOR_ID;
    grantPiece(context, kind, {.rare = rarity.rare, .extraPower = level.ipower});
  }
  context.user.set_lotteryequipexp(context.user.lotteryequipexp() + count);
}

// Only the pool's heroes take part, with their weights kept, so their chances relative to each
// other stay the same. Neither the box's experience nor the count of stone draws moves.
void drawFreeHero(Context& context) {
  std::vector<WeightedItem> heroes;
  for (const WeightedItem& entry : context.data.SUMMON_BOX_1000.at(std::to_string(kFreeRarity)).rewards) {
    if (itemKind(context.data, entry.itemid) == ItemKind::Hero) heroes.push_back(entry);
  }
  grant(context, draw(context.random, heroes).itemid, 1);
}

/// A weapon of a type that the class in use may wear.
void drawFreeWeapon(Context& context) {
  const GameData& data = context.data;
  const int position = data.QX_TALENT.at(TalentId(talentInUse(context).id())).position;
  std::vector<int> types;
  for (int type = 1; type <= kLastWeaponType; ++type) {
    if (Equiptype(data, type, position)) types.push_back(type);
  }
  // pick needs at least one type to choose from.
  require(!types.empty(), "sandboxBadRequest");
  grantPiece(context, EQUIPMENT_ID, {.type = context.random.pick(types), .rare = kFreeRarity});
}

void lottery(Context& context, const pb::RequestLotteryCommand& command) {
  const int64_t count = command.count();
  auto& free = context.state<state::FreeDraws>();
  switch (command.type()) {
    case lottery::kGold: {
      requireHeroRoom(context);
      // The price depends on the number of gold draws already made, so the counter goes up only
      // after the charge. The request's count plays no part.
      charge(context, goldDrawPrice(context.user.lotterycoincount()), Shortfall::Purchase);
      const LotteryRow& won = draw(context.random, context.data.QX_LOTTERY_1001);
      grant(context, won.itemid, won.count);
      context.user.set_lotterycoincount(context.user.lotterycoincount() + 1);
      return;
    }
    case lottery::kStones:
      require(std::ranges::find(kStoneDrawCounts, count) != std::end(kStoneDrawCounts), "sandboxBadRequest");
      requireHeroRoom(context);
      // The cast loses nothing, as count can only be 5, 15 or 55 here.
      charge(context, stoneDrawPrice(context.data, static_cast<int>(count)), Shortfall::Purchase);
      return drawHeroes(context, count);
    case lottery::kGear:
      require(count == 1, "sandboxBadRequest");
      requireGearRoom(context);
      charge(context, equipmentDrawPrice(context.data, 1), Shortfall::Purchase);
      return drawPieces(context, count);
    case lottery::kFreeHero:
      require(!free.hero(), "sandboxFreeDrawTaken");
      requireHeroRoom(context);
      free.set_hero(true);
      return drawFreeHero(context);
    case lottery::kFreeWeapon:
      require(!free.weapon(), "sandboxFreeDrawTaken");
      requireGearRoom(context);
      free.set_weapon(true);
      return drawFreeWeapon(context);
  }
  // Reached only by a type that no case handles; each case returns by itself.
  refuse("sandboxBadRequest");
}

/// What a piece yields by its item power and rarity, and by its level.
void yieldOf(Context& context, const pb::UserEquipment& piece) {
  const DisenchantRow* tier = nullptr;
  for (const DisenchantRow& row : context.data.QX_EQUIP_DISENCHANT) {
    // The last row that fits wins, so the table must rise by `ilvreq`: with rows at 1, 100 and
    // 200, power 150 takes the row of 100. Power 0 counts as 1 and can still match a first row at
    // 1.
    if (row.ilvreq <= std::max<int64_t>(piece.ipower(), 1)) tier = &row;
  }
  if (tier) {
    for (const RarityYield& yield : tier->rares) {
      if (yield.rare == std::clamp<int64_t>(piece.rare(), 1, 6)) grant(context, yield.dis);
    }
  }
  // Paid on top of the yield by power, not in its place.
  if (const DecomposeRow* byLevel = context.data.EQUIPMENT_DECOMPOSE.find(asKey(piece.level())))
    grant(context, byLevel->rewards);
}

bool isWorn(const Context& context, int64_t infoId) {
  for (const auto& [number, hero] : context.player.heroes()) {
    if (hero.equipid() == infoId) return true;
  }
  // Looks through the slots of every class the player has, not just the one in use, so breaking
  // down a piece can't leave another class with a dangling id.
  for (const pb::UserTalent& talent : context.player.talents()) {
    for (const pb::UserTalentEquip& slot : talent.equip()) {
      if (slot.infoid() == infoId) return true;
    }
  }
  return false;
}

void fenjieEquip(Context& context, const pb::RequestFenjieEquipCommand& command) {
  require(command.infoid_size() > 0, "sandboxBadRequest");
  for (const int64_t infoId : command.infoid()) {
    // A copy, so that it stays valid whatever the grants in yieldOf do to the player's data.
    const pb::UserEquipment piece = pieceOf(context, infoId);
    require(!isWorn(context, infoId), "sandboxGearWorn");
    yieldOf(context, piece);
    context.player.mutable_equipment()->erase(infoId);
  }
}

}  // namespace

int drawRarity(Random& random, const SummonLevelRow& level) {
  return draw(random, level.weights).rare;
}

void addLotteryRules(Rulebook& rules) {
  rules.on(lottery);
  rules.on(fenjieEquip);
}

}  // namespace dw::sandbox

/*
 * Tells what a hero's next upgrade would cost and bring, and sends level-ups whose replies may
 * overlap. Requests for the same hero share a record of the level already paid for. A reply
 * charges shards from that level to the hero's present one and moves the record on, so no level is
 * charged twice.
 */
#include "session/rules/HeroLevels.h"

#include <fmt/format.h>

#include <utility>

#include "properties/GameData.h"
#include "properties/units/Growth.h"
#include "protocol/envelope.proto.h"
#include "protocol/heroes.proto.h"
#include "session/Session.h"
#include "session/models/HeroRoster.h"
#include "session/models/ItemBag.h"

namespace dw {
namespace {

constexpr int kOneLevel = 1;

const ItemId& shardOf(const Session& session, const MyHero& hero) {
  return session.context.data.QX_M_HERO.at(hero.heroId).chip;
}

/// Takes off the shards that the hero's levels above `from` have cost, and gives the power they brought.
int64_t settleLevels(Session& session, const MyHero& hero, int from) {
  // A reply may find its level already settled by another one; then there is nothing to charge or
  // report.
  if (hero.heroLv <= from) return 0;
  if (const auto cost = heroLevelUpCost(session.context.data, from, hero.heroLv)) {
    const ItemId& shard = shardOf(session, hero);
    session.myItem.setCount(shard, session.myItem.getCountById(shard) - cost->chip);
  }
  // Just the level differs between the two copies, so the difference in power is due to the levels
  // alone.
  MyHero before = hero;
  before.heroLv = from;
  return session.myHero.get_zhanli(hero) - session.myHero.get_zhanli(before);
}

}  // namespace

LevelUpOffer levelUpOffer(const Session& session, const MyHero& hero) {
  const GameData& tables = session.context.data;
  LevelUpOffer offer{.chipOwned = session.myItem.getCountById(shardOf(session, hero))};
  const UpgradeRow* next = tables.QX_UPGRADE.find(hero.heroLv + 1);
  if (next) {
    offer.exp = next->exp;
    offer.chipNeed = next->chip;
  } else if (hero.star >= tables.MAX_STAR) {
    // With no next level and no star left, the mode stays Maximum and the costs stay 0; chipOwned
    // is already filled in.
    return offer;
  }

  MyHero raised = hero;
  const bool belowCap = hero.heroLv < heroLevelCap(tables, hero.star);
  // The increment applies to whichever field the condition selects, and to a copy, so the roster
  // is untouched.
  ++(belowCap ? raised.heroLv : raised.star);
  offer.mode = belowCap ? LevelUpOffer::Mode::LevelUp : LevelUpOffer::Mode::StarUp;
  offer.gain = session.myHero.get_zhanli(raised) - session.myHero.get_zhanli(hero);
  return offer;
}

std::string formatLevelUpCost(int64_t exp) {
  const auto amount = static_cast<double>(exp);
  for (const auto& [unit, mark] : {std::pair{1e9, 'B'}, {1e6, 'M'}, {1e3, 'K'}}) {
    // The comparison is strict, so a value equal to a unit falls to the next smaller one:
    // 1,000,000 is not above 1e6 and is divided by 1e3.
    if (amount > unit) return fmt::format("{:.2f}{}", amount / unit, mark);
  }
  return std::to_string(exp);
}

bool HeroLeveler::levelup(const MyHero& hero, const Lifetime& owner, std::function<void(Result)> done,
                          bool repeat) {
  // While the player is read, the command layer sends no tap and says so.
  if (repeat && session_.netcmd.stale()) return false;
  // The requests on their way own the level and the map merely watches it. Once the last of them
  // has ended, the pointer expires and the next tap starts from the hero's level at that time.
  std::shared_ptr<int> settled = settledLevels_[hero.heroIndex].lock();
  if (!settled) settledLevels_[hero.heroIndex] = settled = std::make_shared<int>(hero.heroLv);

  Request request = session_.netcmd.reset();
  auto& command = *request->mutable_herolevelupcommand();
  command.set_leveluptype(kOneLevel);
  command.set_heroid(hero.heroId.str());
  command.set_infoid(hero.heroIndex);
  ++*pending_;
  // The callbacks hold the counters by shared pointer and never touch `this`, so shards are
  // settled even after the leveler is gone. `owner` guards `done` alone.
  return session_.netcmd.postRequest(
      std::move(request), session_, {.onFailure = [pending = pending_] { --*pending; }},
      onReply([&session = session_, settled, pending = pending_, heroId = hero.heroId,
               heroIndex = hero.heroIndex,
               done = owner.guard(std::move(done))](const pb::ResponseCommand& reply) {
        // Counted down before the early return below, or waiting() would stay true after a reply
        // without the hero.
        --*pending;
        const MyHero* now = session.myHero.find(heroId, heroIndex);
        if (!now || !reply.has_heroresultcommand()) return;
        // exchange() hands over the old level while storing the new one. Two requests from level 5
        // whose replies show 6 and then 7 settle 5 to 6, then 6 to 7; if the first already shows
        // 7, it settles both levels and the second none.
        const int64_t power = settleLevels(session, *now, std::exchange(*settled, now->heroLv));
        done(Result{.refused = reply.has_errorcommand(), .powerGained = power});
      }));
}

}  // namespace dw

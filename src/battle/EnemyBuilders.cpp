/*
 * Fills a team with monsters from the game tables. `createMonsters` picks the path by the kind of
 * side: union bosses and union enemies have their own builders, and the rest take an event's group
 * through `createPVEEnemy`. Heroes, skills and base attributes go in first, then `addState`, and
 * hit points come last because they build on what is already there. Extra bars follow, since the
 * wounds of a boss are a share of the finished `hp`.
 */
#include "battle/EnemyBuilders.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "properties/GameData.h"

namespace dw {
namespace {

constexpr int kEndlessBars = 999;

// A level outside the table uses its nearest end: with 100 rows, level 120 reads row 100 and level
// 0 reads row 1.
void takeLevelAttributes(CombatTeam& team, int lv) {
  const Table<LevelAttributeRow>& rows = team.data().QX_LVATTRIBUTE;
  const LevelAttributeRow& row = rows.at(std::max(std::min(lv, rows.count()), 1));
  AttrSet& base = team.base;
  base[Attr::health] = row.health;
  base[Attr::team_ad] = row.team_ad;
  base[Attr::team_ap] = row.team_ap;
  base[Attr::arm] = row.arm;
  base[Attr::mr] = row.mr;
  base[Attr::str] = row.str;
  base[Attr::inte] = row.inte;
  base[Attr::vit] = row.vit;
  base[Attr::spi] = row.spi;
  base[Attr::atkspeed] = row.atkspeed;
  base[Attr::resourcespeed] = row.resourcespeed;
  base[Attr::lucky] = row.lucky;
}

void giveFullBars(CombatTeam& team, int bars) {
  team.hp_num = team.hp_total_num = bars;
  team.isPVPBoss = bars > 1;
}

/// A boss that comes with the wounds of earlier fights.
void giveWoundedBars(CombatTeam& team, int bars, int hp_per) {
  const double barsLeft = static_cast<double>(bars) * hp_per / kFullHpShare;
  team.hp_total_num = bars;
  team.hp_num = static_cast<int>(std::ceil(barsLeft));
  team.cur_hp = team.hp * (barsLeft + 1 - team.hp_num);
  team.full_hp = false;
  team.isPVPBoss = true;
}

void createUnionBoss(CombatTeam& team, const SideRecord& side) {
  const GuildBossRow& boss = team.data().QX_GUILDBOSS.at(side.id);
  createPVEEnemy(team, boss.enemygroup, boss.lv);
  // A group without bars counts as unlimited and gets `kEndlessBars` in their place.
  team.unlimited = boss.enemygroup.hpbar <= 0;
  giveWoundedBars(team, team.unlimited ? kEndlessBars : boss.enemygroup.hpbar, side.hp_per);
}

// The monster comes from `side.id` but its strength from `side.level`, in a separate table.
void createUnionEnemy(CombatTeam& team, const SideRecord& side) {
  const RegionMonsterRow& monster = team.data().ZUB_REGIONTRASH.at(side.id);
  const RegionEnemyRow& level = team.data().ZUB_REGIONENEMY.at(side.level);
  giveFullBars(team, side.bars);
  team.unlimited = side.bars > 1;
  team.averageLv = 1;
  team.heros.push_back({.enemyId = EnemyId(monster.id),
                        .heroIndex = 1,
                        .state = monster.boss ? HeroState::Boss : HeroState::Normal,
                        .boss = monster.boss != 0,
                        .ad = level.ad,
                        .ap = level.ap,
                        .img = monster.img});
  for (const RegionSkill& skill : monster.skills()) {
    if (!team.addSkill(skill.skillid, skill.skilllevel, 1)) log::warn("no skill {}", skill.skillid);
  }
  AttrSet& base = team.base;
  base[Attr::zhanli] = level.zhanli;
  base[Attr::arm] = level.arm;
  base[Attr::mr] = level.mr;
  base[Attr::adi] = level.adi;
  base[Attr::api] = level.api;
  base[Attr::rating] = level.rating;
  base[Attr::speed] = level.speed;
  base[Attr::steal] = level.steal;
  // Has to precede `get_zhanli`, so that the hit points below take in whatever it changes.
  team.addState();
  // A negative power raised to a fraction would give NaN, hence the floor of 0.
  const auto power = static_cast<double>(std::max<int64_t>(team.get_zhanli(), 0));
  // Adding 0.5 before `floor` rounds to the nearest whole number. A power of 1 gives 20 hit
  // points.
  team.cur_hp = team.hp = std::floor(std::pow(power, 0.809) * 20 + 0.5);
}

}  // namespace

void createPVEEnemy(CombatTeam& team, const EnemyGroup& group, int lv) {
  team.averageLv = lv;
  for (const EnemyEntry& entry : group.enemy) {
    // An unknown enemy is logged and left out, and the rest of the group is still built.
    const EnemyRow* row = team.data().QX_ENEMY.find(entry.enemyid);
    if (!row) {
      log::error("ERROR: Missing pve enemy {}", entry.enemyid);
      continue;
    }
    for (int copy = 0; copy < entry.count; ++copy) {
      CombatHero& slot = team.heros.emplace_back(monsterSlot(*row, team.count() + 1));
      slot.boss = true;
      slot.state = HeroState::Boss;
      // The entry's own level is added for skills alone; the team's attributes go by `lv`.
      for (const auto& [id, level] : team.monsterSkills(*row, lv + entry.enemylv)) {
        team.addSkill(id, level, slot.heroIndex);
      }
    }
  }
  takeLevelAttributes(team, lv);
  team.addState();
  team.reset_hp();
}

void createMonsters(CombatTeam& team, const SideRecord& side) {
  if (side.kind == SideKind::UnionBoss) return createUnionBoss(team, side);
  if (side.kind == SideKind::UnionEnemy) return createUnionEnemy(team, side);

  int level = side.level;
  if (side.kind == SideKind::PVPEnemy) {
    const PvpLevelRow* row = team.data().QX_PVPLEVEL.find(side.level);
    // A level missing from the table falls back to battle level 1.
    level = row ? row->level : 1;
  }
  const EnemyGroup& group = team.data().QX_EVENT.at(EventId(side.id)).enemygroup;
  createPVEEnemy(team, group, level);
  // Raids and reward bosses get at least one bar, even when the group gives none.
  const int bars = std::max(group.hpbar, 1);
  if (side.kind == SideKind::RaidEnemy) giveFullBars(team, bars);
  if (side.kind == SideKind::RewardBoss) giveWoundedBars(team, bars, side.hp_per);
}

}  // namespace dw

/*
 * Turns the player's models, and the team messages of other players, into line-ups that hold all a
 * battle needs, and builds the combat teams from them. Both sources first become a list of MyHero,
 * through heroesOf for the player's own members and through getTeamDetail for a message;
 * makeLineUp then resolves each entry as protagonist or hero. updateUsingTeam and setOtherTeam
 * store the built teams in the session, where getSkillUpLevel reads them, so a bonus is only as
 * current as the last of those calls.
 */
#include "session/rules/LineUps.h"

#include <algorithm>

#include "battle/CombatTeam.h"
#include "battle/TeamBuilder.h"
#include "core/Log.h"
#include "session/Session.h"
#include "session/models/HeroRoster.h"
#include "session/models/PlayerData.h"
#include "session/models/TalentModel.h"
#include "session/models/TeamModel.h"
#include "session/models/UnlockState.h"
#include "session/replies/Records.h"

namespace dw {
namespace {

// The slot level is passed apart from the piece because it belongs to the slot that holds it: a
// hero's weapon takes it from the hero, a talent's piece from the talent's slot.
LineUpPiece toPiece(const EquipmentRecord& piece, int slotlevel) {
  return {.equipId = piece.equipId,
          .order = piece.order,
          .type = piece.type,
          .rare = piece.rare,
          .ipower = piece.ipower,
          .slotlevel = slotlevel};
}

// With userPokede set, the bond skills come from the book entry for the hero's kind, so two copies
// of one hero share them, and a kind without an entry has none. Otherwise the hero carries its
// own, as toOtherHero fills them in.
std::vector<SkillId> fettersOf(const Session& session, const MyHero& hero) {
  if (!hero.userPokede) return hero.fetters;
  const auto& book = session.myData.userPokedeDataList;
  const auto entry = book.find(hero.heroId);
  return entry == book.end() ? std::vector<SkillId>() : entry->second.fetters;
}

LineUpHero resolveHero(const Session& session, const MyHero& hero) {
  LineUpHero resolved{.heroId = hero.heroId,
                      .heroIndex = hero.heroIndex,
                      .heroLv = hero.heroLv,
                      .star = hero.star,
                      .rank = hero.rank,
                      .fetters = fettersOf(session, hero)};
  for (const HeroSkillLevel& skill : hero.skills)
    resolved.skills.push_back({skill.skillId, skill.skillLevel});

  if (const EquipmentRecord* weapon = session.myHero.weaponOf(hero)) {
    // A hero that names a weapon which cannot be found still joins the line-up, only without it.
    // Having no weapon at all is normal and is not logged.
    resolved.weapon = toPiece(*weapon, hero.slotlevel);
  } else if (hero.equipId != 0) {
    log::warn("ERROR! missing equip3 {}", hero.equipId);
  }
  return resolved;
}

// The player's own talent holds references only: pieces are looked up by infoId and skill levels
// by what has been learned. resolveOtherTalent has to take both from the record itself.
LineUpTalent resolveOwnTalent(const Session& session, const UserTalent& talent) {
  LineUpTalent resolved{.id = talent.id, .level = talent.level};
  for (size_t i = 0; i < talent.equip.size(); ++i) {
    const UserTalentEquip& slot = talent.equip[i];
    // A slot whose piece is not found stays empty. Only slot 0, the weapon, is worth a warning,
    // and only if it names a piece.
    if (const UserEquipment* piece = session.myData.findEquipment(slot.infoId)) {
      resolved.equip[i] = toPiece(*piece, slot.slotlevel);
    } else if (i == 0 && slot.infoId != 0) {
      log::warn("ERROR! missing equip1 {}", slot.itemId);
    }
  }
  for (const UserTalentOrder& row : talent.skill) {
    const std::optional<int> level = session.myTalent.learnedLevel(talent.id, row.order, row.skillId);
    // Rows without a learned level, a skill or a positive order are dropped, so the resolved
    // skills can be fewer than the rows.
    if (level && row.skillId != 0 && row.order > 0)
      resolved.skills.push_back({row.order, row.skillId, *level});
  }
  return resolved;
}

LineUpTalent resolveOtherTalent(const GameData& tables, const UserTalent& talent) {
  LineUpTalent resolved{.id = talent.id, .level = talent.level};
  for (size_t i = 0; i < talent.equip.size(); ++i) {
    const UserTalentEquip& slot = talent.equip[i];
    const bool isWeapon = i == 0;
    if (isWeapon && slot.itemId.empty()) continue;
    // A piece sent along with the record wins, since it has the values of that very piece;
    // otherwise one is made from the catalogue by item id.
    resolved.equip[i] = slot.equipInfo ? toPiece(*slot.equipInfo, slot.slotlevel)
                                       : cataloguePiece(tables, slot.itemId, slot.slotlevel);
    if (isWeapon && !resolved.equip[i]) log::warn("ERROR! missing equip2 {}", slot.itemId);
  }
  for (const UserTalentOrder& row : talent.skill) {
    // The level is the one in the row, as the learned levels of another player are not at hand; 0
    // means the skill is left out.
    if (row.skillId != 0 && row.level > 0) resolved.skills.push_back({row.order, row.skillId, row.level});
  }
  return resolved;
}

// userPokede marks the player's own protagonist, as heroesOf sets it, and selects the talent in
// use. Another player's lead brings its talent along; with neither, the talent stays unset.
LineUpLead resolveLead(const Session& session, const MyHero& lead) {
  LineUpLead resolved{.userPokede = lead.userPokede};
  if (lead.userPokede) {
    if (const UserTalent* talent = session.myTalent.inUse())
      resolved.talent = resolveOwnTalent(session, *talent);
  } else if (lead.userTalent) {
    resolved.talent = resolveOtherTalent(session.context.data, *lead.userTalent);
  }
  return resolved;
}

MyHero toOtherHero(const GameData& tables, const pb::HeroInfo& info) {
  MyHero hero = toHero(tables, HeroId(info.heroid()), info);
  hero.fetters = parseFetters(info.fetters());
  if (info.has_equipinfo()) hero.equipInfo = toEquipmentRecord(info.equipinfo());
  return hero;
}

MyHero toOtherLead(const GameData& tables, const pb::Team& team) {
  MyHero lead;
  // A lead without a talent is still returned, because the protagonist takes a slot in any case.
  if (!team.has_usertalent()) return lead;
  UserTalent& talent = lead.userTalent.emplace();
  // A talent sent without an id counts as talent "1".
  talent.id = TalentId(team.usertalent().id().empty() ? "1" : team.usertalent().id());
  mergeTalent(tables, talent, team.usertalent());
  return lead;
}

}  // namespace

std::vector<TeamMember> getUsingTeam(Session& session) {
  if (session.myTeam.usingTeam.empty()) session.myTeam.setUsingTeamByIndex(1);
  // Works on a copy, so heroes that are gone drop out of the result but stay in the stored
  // line-up. A slot with an empty heroId is kept without a look at the roster.
  std::vector<TeamMember> team = session.myTeam.usingTeam;
  std::erase_if(team, [&](const TeamMember& member) {
    return !member.heroId.empty() && !session.myHero.getHerobyIdAndIndex(member.heroId, member.infoId);
  });
  return team;
}

bool hasEmptyRenshu(Session& session) {
  const auto members = std::ssize(getUsingTeam(session));
  // One member is the protagonist, who is not in the roster. With 4 places unlocked, 3 members and
  // 3 heroes owned, 4 > 3 and 3 > 2 hold, so a place is free and one hero is left to fill it.
  const auto heroesInTeam = members - 1;
  return session.unlocks.getUnlockRenshu() > members && std::ssize(session.myHero.data) > heroesInTeam;
}

std::vector<MyHero> heroesOf(const Session& session, std::span<const TeamMember> members) {
  std::vector<MyHero> heroes;
  for (const TeamMember& member : members) {
    if (member.isProtagonist()) {
      heroes.push_back({.userPokede = true});
    } else if (const MyHero* hero = session.myHero.find(member.heroId, member.infoId)) {
      heroes.push_back(*hero);
    }
  }
  return heroes;
}

// The entries keep the order of `heroes`, one for each, so a hero's position in the list is also
// its position in the line-up.
LineUp makeLineUp(const Session& session, std::span<const MyHero> heroes,
                  std::span<const ComposeSkillSet> teamSkills) {
  LineUp lineUp{.teamSkills = {teamSkills.begin(), teamSkills.end()}};
  for (const MyHero& hero : heroes) {
    if (hero.isProtagonist()) {
      lineUp.heroes.emplace_back(resolveLead(session, hero));
    } else {
      lineUp.heroes.emplace_back(resolveHero(session, hero));
    }
  }
  return lineUp;
}

// Reads the stored line-up as it is: unlike getUsingTeam it selects nothing when none is in use,
// and heroesOf drops the heroes that are gone.
LineUp usingLineUp(const Session& session) {
  return makeLineUp(session, heroesOf(session, session.myTeam.usingTeam), session.myTeam.usingSkill);
}

void updateUsingTeam(Session& session) {
  session.USER_TEAM =
      std::make_shared<CombatTeam>(createTeamOnly(session.context.data, "userTeam", usingLineUp(session)));
  const int64_t power = session.USER_TEAM->get_zhanli();
  // The flag is raised only when the power differs from the noted one, which spares needless
  // updates; the event goes out on every call, changed or not.
  if (power != session.myCommon._zhanli) {
    session.myCommon._zhanli = power;
    session.myCommon.need_update_zhanli = true;
  }
  session.events.zhanliUpdated.emit(power);
}

TeamDetail getTeamDetail(const GameData& tables, const pb::Team& team) {
  TeamDetail detail;
  for (const pb::HeroInfo& info : team.heroinfo()) {
    // The protagonist is inserted after the loop, so one place is kept for it here. Entries with
    // an empty heroid take up no place.
    if (detail.heroes.size() + 1 == kMaxTeamSize) break;
    if (!info.heroid().empty()) detail.heroes.push_back(toOtherHero(tables, info));
  }
  // roleposition counts from 1 and is clamped so that the insertion stays within the list. With 3
  // heroes, 0 becomes 1, the front, and 9 becomes 4, the end.
  const int64_t slot = std::clamp<int64_t>(team.roleposition(), 1, std::ssize(detail.heroes) + 1);
  detail.heroes.insert(detail.heroes.begin() + (slot - 1), toOtherLead(tables, team));

  for (int i = 0; i < std::min<int>(team.teamengine_size(), kEnginesPerTeam); ++i) {
    const pb::TeamEngine& engine = team.teamengine(i);
    if (!engine.has_composeskill()) continue;
    // Engines without an id share the key "0", and a later engine with the same key replaces the
    // earlier one.
    detail.teamSkills[EngineId(engine.has_id() ? engine.id() : "0")] =
        parseComposeSkill(engine.composeskill());
  }
  return detail;
}

UserTeamInfo getUserTeamInfo(const Session& session, const pb::Team& team) {
  return {makeLineUp(session, getTeamDetail(session.context.data, team).heroes), team.user().id(),
          team.user().name()};
}

void setOtherTeam(Session& session, std::span<const MyHero> heroes) {
  session.OTHER_TEAM =
      std::make_shared<CombatTeam>(createTeamOnly(session.context.data, "temp", makeLineUp(session, heroes)));
}

int getSkillUpLevel(const Session& session, const SkillId& skillId, int heroSlot, int position, int layer,
                    Whose team) {
  const auto& combatTeam = team == Whose::Own ? session.USER_TEAM : session.OTHER_TEAM;
  return combatTeam ? combatTeam->get_sklvup(skillId, heroSlot, position, layer) : 0;
}

}  // namespace dw

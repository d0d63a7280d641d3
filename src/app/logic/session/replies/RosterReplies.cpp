/*
 * Merges the roster part of a server reply into the session: equipment, classes, heroes and teams.
 * applyRoster() is the way in and fixes the order, since each step checks against what the steps
 * before it stored. Heroes and classes refer to equipment by id, with 0 for none, and the links
 * back from a piece to its wearer are rebuilt at the end of each reply.
 */
#include <algorithm>

#include "app/logic/session/Session.h"
#include "app/logic/session/models/HeroRoster.h"
#include "app/logic/session/models/PlayerData.h"
#include "app/logic/session/models/TalentModel.h"
#include "app/logic/session/models/TeamModel.h"
#include "app/logic/session/replies/Records.h"
#include "app/logic/session/replies/Replies.h"
#include "app/logic/session/replies/Wire.h"
#include "properties/GameData.h"
#include "protocol/envelope.proto.h"
#include "protocol/heroes.proto.h"
#include "protocol/items.proto.h"

namespace dw {
namespace {

void parse_pb_equipmentCommand(Session& session, const pb::ResponseEquipmentCommand& message) {
  for (const pb::UserEquipment& piece : message.userequipment()) {
    if (piece.infoid() == 0) continue;  // 0 stands for no piece wherever one is named.
    // A piece already known is replaced whole; pieces that the message does not name stay as they
    // are.
    session.myData.equipment[piece.infoid()] = {
        initEquipment(session.context.data, toEquipmentRecord(piece))};
  }
}

void parse_pb_userTalentCommand(Session& session, const pb::ResponseUserTalentCommand& message) {
  TalentModel& talents = session.myTalent;
  // An unset _newTalent marks the first reply with classes, where everything would look new.
  // Emplacing it then empties the list, so it names only what the latest such reply opened.
  const bool firstOfLogin = !talents._newTalent;
  talents._newTalent.emplace();

  for (const pb::UserTalent& update : message.usertalent()) {
    const auto known = talents.data.find(TalentId(update.id()));
    // Classes are only updated here, never added.
    if (known == talents.data.end()) continue;

    UserTalent& talent = known->second;
    // Must come before mergeTalent(), while `lock` still tells the state before this update.
    if (talent.lock && !firstOfLogin) talents._newTalent->push_back(talent.id);
    mergeTalent(session.context.data, talent, update);
    for (UserTalentEquip& slot : talent.equip) {
      // A slot whose piece is not in the store is emptied, so that it names nothing that cannot be
      // found.
      if (session.myData.findEquipment(slot.infoId)) continue;
      slot.infoId = 0;
      slot.itemId = {};
    }
  }

  for (const pb::UserTalentSkill& skill : message.usertalentskill()) {
    // A skill sent without an id counts as choice 1.
    const int choice = skill.has_skillid() ? wire::small(skill.skillid()) : 1;
    talents.setLearnedLevel(TalentId(skill.talentid()), wire::small(skill.orderid()), choice,
                            wire::small(skill.level()));
  }
}

/// Adds the hero or replaces its record in place; null for a hero that no table has.
MyHero* storeHero(Session& session, const HeroId& heroId, const pb::HeroInfo& info) {
  if (!session.context.data.QX_M_HERO.contains(heroId)) return nullptr;
  // Id and index together identify a hero, so one hero id may be owned several times.
  MyHero* hero = session.myHero.getHerobyIdAndIndex(heroId, info.infoid());
  if (!hero) hero = &session.myHero.data.emplace_back();
  *hero = toHero(session.context.data, heroId, info);
  // Set after the assignment, which overwrites the whole record.
  hero->userPokede = true;
  return hero;
}

void parse_pb_getUserHeroCommand(Session& session, const pb::ResponseGetUserHeroCommand& message) {
  for (const pb::HeroInfo& info : message.userhero()) {
    MyHero* hero = storeHero(session, HeroId(info.heroid()), info);
    // storeHero() gives null for a hero that no table has, and there is then nothing to tidy.
    if (hero && !session.myData.findEquipment(hero->equipId)) hero->equipId = 0;
  }
}

// The hero id is given once for the whole message, and each entry brings only its index. An
// equipId is not checked here; linkWearers() passes over one that it cannot find.
void parse_pb_heroResultCommand(Session& session, const pb::ResponseHeroResultCommand& message) {
  for (const pb::HeroInfo& info : message.heroinfo()) storeHero(session, HeroId(message.heroid()), info);
}

void parse_pb_deleteHeroCommand(HeroRoster& roster, const pb::ResponseDeleteHeroCommand& message) {
  for (const pb::HeroInfo& info : message.heroinfo()) {
    std::erase_if(roster.data, [&](const MyHero& hero) {
      // Both parts must match, or other copies of the same hero would go too.
      return hero.heroIndex == info.infoid() && hero.heroId == info.heroid();
    });
  }
}

UserTeam toUserTeam(const pb::UserTeam& saved) {
  UserTeam team{.id = saved.id(), .team = parseTeamInfo(saved.teaminfo())};
  if (team.team.size() > kMaxTeamSize) team.team.resize(kMaxTeamSize);
  for (int slot = 0; slot < std::ssize(team.skill); ++slot) {
    // Slots beyond those that were sent are filled from a fixed text, so each slot of the team is
    // set.
    team.skill[slot] =
        parseComposeSkill(slot < saved.teamengine_size() ? saved.teamengine(slot).composeskill() : "_0_");
  }
  return team;
}

void parse_pb_userTeamListCommand(TeamModel& teams, const pb::ResponseUserTeamListCommand& message) {
  // The saved teams are replaced, not merged. Teams with the same id keep the order of the reply.
  teams.data = wire::list(message.userteam(), toUserTeam);
  std::ranges::stable_sort(teams.data, {}, &UserTeam::id);
  teams.initUsingTeam();
}

/// Heroes and classes name what they wear; this gives each piece the way back.
void linkWearers(Session& session) {
  auto& equipment = session.myData.equipment;
  // Old links are wiped first, or a piece that was taken off would keep its last wearer.
  for (auto& [infoId, piece] : equipment) {
    piece.heroId = {};
    piece.heroIndex = 0;
    piece.talentId = {};
  }
  for (const MyHero& hero : session.myHero.data) {
    const auto piece = equipment.find(hero.equipId);
    if (piece == equipment.end()) continue;
    piece->second.heroId = hero.heroId;
    piece->second.heroIndex = hero.heroIndex;
  }
  for (const auto& [id, talent] : session.myTalent.data) {
    for (const UserTalentEquip& slot : talent.equip) {
      const auto piece = equipment.find(slot.infoId);
      if (piece != equipment.end()) piece->second.talentId = id;
    }
  }
}

}  // namespace

void replies::applyRoster(Session& session, const pb::ResponseCommand& reply) {
  // Equipment first: classes and heroes drop a piece that the store lacks.
  parse_pb_equipmentCommand(session, reply.equipmentcommand());
  // An absent message must be skipped, not read as empty: it would clear the list of new classes,
  // and below it would wipe the saved teams. The other steps do nothing when their lists are
  // empty.
  if (reply.has_usertalentcommand()) parse_pb_userTalentCommand(session, reply.usertalentcommand());
  parse_pb_getUserHeroCommand(session, reply.getuserherocommand());
  if (reply.has_userteamlistcommand())
    parse_pb_userTeamListCommand(session.myTeam, reply.userteamlistcommand());
  parse_pb_heroResultCommand(session, reply.heroresultcommand());
  // Deletions follow the additions, so a hero that is in both ends up gone.
  parse_pb_deleteHeroCommand(session.myHero, reply.deleteherocommand());
  linkWearers(session);
}

}  // namespace dw

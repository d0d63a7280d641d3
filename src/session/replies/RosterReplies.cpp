/*
 * Keeps equipment, classes, heroes and line-ups consistent with each other as a reply changes
 * them. `replies::applyRoster` stores the equipment first, then the classes and heroes that refer
 * to it by `infoId`, then the teams, hero results and deletions. A reference to a piece that the
 * store lacks is cleared when a class or a listed hero is read. At the end `linkWearers` rebuilds
 * the links from pieces to wearers out of the finished roster, so it has to stay the last step.
 */
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "properties/GameData.h"
#include "protocol/envelope.proto.h"
#include "protocol/heroes.proto.h"
#include "protocol/items.proto.h"
#include "session/Session.h"
#include "session/models/HeroRoster.h"
#include "session/models/PlayerData.h"
#include "session/models/TalentModel.h"
#include "session/models/TeamModel.h"
#include "session/replies/Records.h"
#include "session/replies/Replies.h"
#include "session/replies/Wire.h"

namespace dw {
namespace {

void parse_pb_equipmentCommand(Session& session, const pb::ResponseEquipmentCommand& message) {
  for (const pb::UserEquipment& piece : message.userequipment()) {
    if (piece.infoid() == 0) continue;  // 0 stands for no piece wherever one is named.
    // The piece is replaced whole, which also drops its old wearer; `linkWearers` fills that in
    // again at the end of the same reply.
    session.myData.equipment[piece.infoid()] = {
        initEquipment(session.context.data, toEquipmentRecord(piece))};
  }
}

void parse_pb_userTalentCommand(Session& session, const pb::ResponseUserTalentCommand& message) {
  TalentModel& talents = session.myTalent;
  // Must be read before `emplace` below, which gives `_newTalent` a value. `emplace` also empties
  // the list left by the previous reply, so it names the classes unlocked by the latest one.
  const bool firstOfLogin = !talents._newTalent;
  talents._newTalent.emplace();

  for (const pb::UserTalent& update : message.usertalent()) {
    const auto known = talents.data.find(TalentId(update.id()));
    // A class that the model does not already have is skipped, not created.
    if (known == talents.data.end()) continue;

    UserTalent& talent = known->second;
    // Has to come before `mergeTalent`, which clears `lock`. On the first reply the classes are
    // unlocked without being listed, as the player owned them already.
    if (talent.lock && !firstOfLogin) talents._newTalent->push_back(talent.id);
    mergeTalent(session.context.data, talent, update);
    for (UserTalentEquip& slot : talent.equip) {
      // Empties a slot whose piece is not in the store. Position and slot level belong to the slot
      // and stay. This is why the equipment of a reply must be stored before its classes.
      if (session.myData.findEquipment(slot.infoId)) continue;
      slot.infoId = 0;
      slot.itemId = {};
    }
  }

  for (const pb::UserTalentSkill& skill : message.usertalentskill()) {
    // A message without a skill id refers to choice 1.
    const int choice = skill.has_skillid() ? wire::small(skill.skillid()) : 1;
    talents.setLearnedLevel(TalentId(skill.talentid()), wire::small(skill.orderid()), choice,
                            wire::small(skill.level()));
  }
}

using HeroKey = std::pair<HeroId, int64_t>;

/// Where each hero stands in the roster, so that a reply of many heroes merges in N log N and not N².
class RosterIndex {
 public:
  // The key joins the hero's id with its index, because a player can own the same hero more than
  // once. Positions hold as long as heroes are only appended; erasing one shifts those behind it,
  // so each command builds an index of its own.
  explicit RosterIndex(const std::vector<MyHero>& heroes) {
    for (size_t at = 0; at < heroes.size(); ++at)
      positions_.emplace(HeroKey{heroes[at].heroId, heroes[at].heroIndex}, at);
  }
  std::optional<size_t> find(const HeroKey& key) const {
    const auto found = positions_.find(key);
    return found == positions_.end() ? std::nullopt : std::optional(found->second);
  }
  void add(const HeroKey& key, size_t at) { positions_.emplace(key, at); }

 private:
  // Positions and not pointers, since the vector may move its elements when it grows.
  std::map<HeroKey, size_t> positions_;
};

/// Adds the hero or replaces its record in place; null for a hero that no table has.
MyHero* storeHero(Session& session, RosterIndex& index, const HeroId& heroId, const pb::HeroInfo& info) {
  if (!session.context.data.QX_M_HERO.contains(heroId)) return nullptr;
  std::vector<MyHero>& heroes = session.myHero.data;
  const HeroKey key{heroId, info.infoid()};
  const std::optional<size_t> at = index.find(key);
  // The size before the insertion is the position that the new hero will get: in a roster of 5 it
  // is 5. Recording it at once lets a second entry for the same hero in this message replace the
  // first and not add a copy.
  if (!at) index.add(key, heroes.size());
  MyHero& hero = at ? heroes[*at] : heroes.emplace_back();
  hero = toHero(session.context.data, heroId, info);
  hero.userPokede = true;
  // Valid until the next hero is added, as `emplace_back` may move the whole vector.
  return &hero;
}

void parse_pb_getUserHeroCommand(Session& session, const pb::ResponseGetUserHeroCommand& message) {
  RosterIndex index(session.myHero.data);
  for (const pb::HeroInfo& info : message.userhero()) {
    MyHero* hero = storeHero(session, index, HeroId(info.heroid()), info);
    // A hero whose piece is not in the store is shown as wearing nothing; 0 stands for no piece.
    if (hero && !session.myData.findEquipment(hero->equipId)) hero->equipId = 0;
  }
}

void parse_pb_heroResultCommand(Session& session, const pb::ResponseHeroResultCommand& message) {
  RosterIndex index(session.myHero.data);
  for (const pb::HeroInfo& info : message.heroinfo())
    storeHero(session, index, HeroId(message.heroid()), info);
}

void parse_pb_deleteHeroCommand(HeroRoster& roster, const pb::ResponseDeleteHeroCommand& message) {
  std::set<HeroKey> gone;
  for (const pb::HeroInfo& info : message.heroinfo()) gone.emplace(HeroId(info.heroid()), info.infoid());
  // The keys are gathered first so that the roster is walked once. Both id and index must match,
  // so other copies of the same hero stay.
  std::erase_if(roster.data, [&](const MyHero& hero) {
    return gone.contains({hero.heroId, hero.heroIndex});
  });
}

UserTeam toUserTeam(const pb::UserTeam& saved) {
  UserTeam team{.id = saved.id(), .team = parseTeamInfo(saved.teaminfo())};
  // A saved line-up longer than the client allows loses the heroes at its end.
  if (team.team.size() > kMaxTeamSize) team.team.resize(kMaxTeamSize);
  // Fills each skill place: those that the server did not send are parsed from "_0_", so none is
  // left untouched.
  for (int slot = 0; slot < std::ssize(team.skill); ++slot) {
    team.skill[slot] =
        parseComposeSkill(slot < saved.teamengine_size() ? saved.teamengine(slot).composeskill() : "_0_");
  }
  return team;
}

void parse_pb_userTeamListCommand(TeamModel& teams, const pb::ResponseUserTeamListCommand& message) {
  teams.data = wire::list(message.userteam(), toUserTeam);
  // Teams are put in order of id before `initUsingTeam` looks at them; the stable sort keeps the
  // server's order among equal ids.
  std::ranges::stable_sort(teams.data, {}, &UserTeam::id);
  teams.initUsingTeam();
}

/// Heroes and classes name what they wear; this gives each piece the way back.
void linkWearers(Session& session) {
  auto& equipment = session.myData.equipment;
  // All links are wiped before any is set, since a piece that was taken off is named by nobody and
  // would otherwise keep its former wearer.
  for (auto& [infoId, piece] : equipment) {
    piece.heroId = {};
    piece.heroIndex = 0;
    piece.talentId = {};
  }
  for (const MyHero& hero : session.myHero.data) {
    // A hero without equipment has `equipId` 0, and the handler above stores no piece under 0, so
    // such a hero links nothing.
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
  if (reply.has_usertalentcommand()) parse_pb_userTalentCommand(session, reply.usertalentcommand());
  parse_pb_getUserHeroCommand(session, reply.getuserherocommand());
  if (reply.has_userteamlistcommand())
    parse_pb_userTeamListCommand(session.myTeam, reply.userteamlistcommand());
  parse_pb_heroResultCommand(session, reply.heroresultcommand());
  // Deletions follow the additions, so a hero that one reply both reports and deletes ends up
  // gone, and its piece is then left without a wearer.
  parse_pb_deleteHeroCommand(session.myHero, reply.deleteherocommand());
  linkWearers(session);
}

}  // namespace dw

/*
 * Edits the heroes, talents and line-ups in the player record that a Context holds, and copies
 * parts of them out for others to see. Most lookups return references into that record, so a
 * change made through them needs no write-back. A talent's skill levels stand in two places, the
 * player's list of learned skills and the talent's own chosen rows, and setTalentSkill writes
 * both. publicTeam draws on the line-up, hero and talent lookups to fill a message of its own.
 */
#include "sandbox/Roster.h"

#include <algorithm>

#include "core/Format.h"
#include "properties/items/Equipment.h"
#include "properties/units/Growth.h"

namespace dw::sandbox {
namespace {

// The slot number of the last equipment type serves as the count here: unlockTalent makes
// positions 0 up to one below it.
constexpr int kTalentSlots = equipSlotOfType(kLastEquipType);

pb::UserTalent* findTalent(Context& context, const std::string& id) {
  auto& talents = *context.player.mutable_talents();
  const auto talent = std::ranges::find(talents, id, &pb::UserTalent::id);
  return talent == talents.end() ? nullptr : &*talent;
}

// Finds the entry for this talent, row and choice or appends one, so that no combination gets a
// second entry here. A new entry has level 0 until the caller sets it.
pb::UserTalentSkill& learnedSkill(Context& context, const std::string& talent, int row, int choice) {
  for (pb::UserTalentSkill& skill : *context.player.mutable_talent_skills()) {
    if (skill.talentid() == talent && skill.orderid() == row && skill.skillid() == choice) return skill;
  }
  pb::UserTalentSkill& skill = *context.player.add_talent_skills();
  skill.set_talentid(talent);
  skill.set_orderid(row);
  skill.set_skillid(choice);
  return skill;
}

}  // namespace

// The counter moves before it is read, so an untouched ledger gives 1 first. That leaves 0 free
// for an empty equipment slot.
int64_t nextInstance(Context& context) {
  context.ledger.set_last_instance(context.ledger.last_instance() + 1);
  return context.ledger.last_instance();
}

// A roster that the new heroes fill exactly still passes: 98 held and 2 more fit a limit of 100.
void requireHeroRoom(const Context& context, int64_t heroes) {
  require(context.player.heroes_size() + heroes <= context.user.herolimit(), "sandboxNoHeroRoom");
}

// Does not check for room itself; a caller that must respect the limit calls requireHeroRoom
// first.
pb::HeroInfo& addHero(Context& context, const HeroId& kind, int star) {
  const HeroBase& base = context.data.QX_M_HERO.at(kind);
  const int64_t number = nextInstance(context);
  pb::HeroInfo& hero = (*context.player.mutable_heroes())[number];
  hero.set_heroid(kind.str());
  hero.set_infoid(number);
  hero.set_level(1);
  hero.set_star(star);
  hero.set_rank(0);
  hero.set_rare(base.quality);
  hero.set_equipid(0);
  hero.set_slotlevel(0);
  hero.set_islock(false);
  for (const HeroSkill& slot : base.skill) {
    pb::SkillInfo& skill = *hero.add_skill();
    skill.set_skillid(std::to_string(slot.unlock));
    // A skill starts at level 1 unless its cap is lower: a cap of 0 gives 0, a cap of 5 gives 1.
    skill.set_skilllevel(std::min(1, heroSkillCap(context.data, 1, slot.unlock)));
  }
  // Must come before the lookup below, which expects the book to have an entry for this kind. The
  // count is raised here because noteInHeroBook also serves heroes that are not new.
  noteInHeroBook(context, hero);
  pb::HeroInfo& entry = context.player.mutable_hero_book()->at(kind.str());
  entry.set_count(entry.count() + 1);
  return hero;
}

// Both the number and the kind must match, so a valid number sent with another hero's kind is
// refused.
pb::HeroInfo& heroOf(Context& context, const std::string& heroId, int64_t infoId) {
  auto& heroes = *context.player.mutable_heroes();
  require(heroes.contains(infoId) && heroes.at(infoId).heroid() == heroId, "sandboxNoSuchHero");
  return heroes.at(infoId);
}

const HeroBase& kindOf(const Context& context, const pb::HeroInfo& hero) {
  return context.data.QX_M_HERO.at(HeroId(hero.heroid()));
}

// Creates the entry on first sight, with zeros that the hero's values then beat. The level, star
// and rank may come from different heroes of the kind.
void noteInHeroBook(Context& context, const pb::HeroInfo& hero) {
  pb::HeroInfo& entry = (*context.player.mutable_hero_book())[hero.heroid()];
  entry.set_heroid(hero.heroid());
  entry.set_rare(hero.rare());
  entry.set_level(std::max(entry.level(), hero.level()));
  entry.set_star(std::max(entry.star(), hero.star()));
  entry.set_rank(std::max(entry.rank(), hero.rank()));
}

void sendHeroResult(Context& context, const pb::HeroInfo& hero) {
  auto& result = *context.reply.mutable_heroresultcommand();
  // One result holds heroes of a single kind. Two of kind A are listed together, but a B sent
  // after them clears both.
  if (result.heroid() != hero.heroid()) result.Clear();
  result.set_heroid(hero.heroid());
  *result.add_heroinfo() = hero;
}

void unlockTalent(Context& context, const TalentId& id) {
  if (findTalent(context, id.str())) return;
  pb::UserTalent& talent = *context.player.add_talents();
  talent.set_id(id.str());
  talent.set_level(1);
  talent.set_exp(0);
  for (int position = 0; position < kTalentSlots; ++position) {
    pb::UserTalentEquip& slot = *talent.add_equip();
    slot.set_position(position);
    slot.set_slotlevel(0);
    slot.set_infoid(0);
    slot.set_itemid("");
  }
  // The talent needs its id before this call, which looks up its rows by that id.
  resetTalentSkills(context, talent);
}

void resetTalentSkills(Context& context, pb::UserTalent& talent) {
  talent.clear_skill();
  for (const TalentSkillRow& row : context.data.QX_TALENT.at(TalentId(talent.id())).skill) {
    pb::UserTalentOrder& chosen = *talent.add_skill();
    chosen.set_order(row.order);
    chosen.set_skillid("1");
    // The row is already in the talent with choice 1, so this sets its level there as well as in
    // the learned list. The second choice below reaches the learned list alone.
    setTalentSkill(context, talent, row.order, 1, startingSkillLevel(context.data, row.order, 1));
    if (!row.skill2.empty())
      setTalentSkill(context, talent, row.order, 2, startingSkillLevel(context.data, row.order, 2));
  }
}

int startingSkillLevel(const GameData& data, int row, int choice) {
  return choice == 1 ? std::min(1, talentSkillCap(data, 1, row)) : 0;
}

pb::UserTalent& talentOf(Context& context, const std::string& id) {
  return need(findTalent(context, id), "sandboxNoSuchTalent");
}

pb::UserTalent& talentInUse(Context& context) {
  return talentOf(context, context.user.usetalentid());
}

void setTalentSkill(Context& context, pb::UserTalent& talent, int row, int choice, int64_t level) {
  learnedSkill(context, talent.id(), row, choice).set_level(level);
  for (pb::UserTalentOrder& chosen : *talent.mutable_skill()) {
    // The chosen row stores its choice as text, hence the conversion.
    if (chosen.order() == row && chosen.skillid() == std::to_string(choice)) chosen.set_level(level);
  }
}

// With 30 exp held, 100 gained and targets of 50 and then 100, the talent rises one level and
// keeps 80.
void gainTalentExp(Context& context, int64_t exp) {
  pb::UserTalent& talent = talentInUse(context);
  exp += talent.exp();
  // Reads the level afresh at each call, so the loop compares with the target of the level just
  // reached.
  const auto target = [&] { return talentExpToNext(context.data, asKey(talent.level())); };
  while (target() && exp >= *target()) {
    exp -= *target();
    talent.set_level(talent.level() + 1);
  }
  // A level without a target is the last one, and exp left over there is dropped.
  talent.set_exp(target() ? exp : 0);
}

pb::UserTeam& teamInUse(Context& context) {
  // The user record counts teams from 1 and the list from 0, so "3" picks index 2. Text that is no
  // number picks the first team.
  return *context.player.mutable_teams(asKey(parseInteger(context.user.composeskill()).value_or(1) - 1));
}

std::vector<TeamMember> membersInUse(Context& context) {
  return parseTeamInfo(teamInUse(context).teaminfo());
}

pb::UserInfo publicProfile(const Context& context) {
  return publicProfile(context.user);
}

// Starts from an empty message and copies named fields, so a field newly added to UserInfo stays
// hidden until it is listed here.
pb::UserInfo publicProfile(const pb::UserInfo& user) {
  pb::UserInfo shown;
  shown.set_id(user.id());
  shown.set_name(user.name());
  shown.set_icon(user.icon());
  shown.set_frame(user.frame());
  shown.set_title(user.title());
  shown.set_vip(user.vip());
  shown.set_zhanli(user.zhanli());
  shown.set_merlevel(user.merlevel());
  shown.set_unionid(user.unionid());
  shown.set_unionname(user.unionname());
  shown.set_unionjob(user.unionjob());
  shown.set_lastlogintime(user.lastlogintime());
  return shown;
}

pb::Team publicTeam(Context& context) {
  const auto& pieces = context.player.equipment();
  const std::vector<TeamMember> members = membersInUse(context);
  pb::Team team;
  *team.mutable_user() = publicProfile(context);
  team.set_roleposition(rolePositionOf(members));
  for (const TeamMember& member : members) {
    if (member.isProtagonist()) continue;
    // This is a copy, so the equipment put into it below does not reach the player's own hero.
    pb::HeroInfo& hero = *team.add_heroinfo() = heroOf(context, member.heroId.str(), member.infoId);
    if (pieces.contains(hero.equipid())) *hero.mutable_equipinfo() = pieces.at(hero.equipid());
  }
  *team.mutable_usertalent() = talentInUse(context);
  for (pb::UserTalentEquip& slot : *team.mutable_usertalent()->mutable_equip()) {
    if (pieces.contains(slot.infoid())) *slot.mutable_equipinfo() = pieces.at(slot.infoid());
  }
  *team.mutable_teamengine() = teamInUse(context).teamengine();
  return team;
}

}  // namespace dw::sandbox

/*
 * Sets up small battles from tables written as JSON text. Tests add rows, and start() loads them
 * into the game data and puts two teams in the field. After that, use() and give() act on a team
 * directly, while playTurn() lets the fight run by itself. Rows must be added before start(),
 * because only data() carries them over.
 */
#include "tests/battle/Arena.h"

namespace dw::test {

using nlohmann::json;

// The fewest rows that a fight needs, with growth values of 1 to keep sums easy. Skills 101, 102,
// 901 and 902 are named here but get no row. Skill 1 gets one, as the normal attack of both hero
// and talent.
Arena::Arena() {
  const std::string ones = R"("str":1,"inte":1,"vit":1,"spi":1)";
  const std::string levelOnes = R"("health":1,"arm":1,"mr":1,"ad":1,"ap":1)";
  const std::string body =
      R"("normal_attack":"1","skeleton_model":"m","str":0,"inte":0,"vit":0,"spi":0,"arm":0,"mr":0)";
  row("QX_UPGRADE", R"({"level":1,"exp":0,"chip":0,)" + levelOnes + "}");
  row("QX_RANKVALUE", R"({"rank":0,)" + ones + "}");
  row("HERO_STAR", R"({"position":0,"stars":[{"star":1,"maxlevel":1,)" + ones + "}]}");
  row("QX_TALENTUPGRADE", R"({"level":1,"talentexp":0,)" + ones + "," + levelOnes + "}");
  row("QX_HERO", R"({"id":"1","chip":"","quality":1,"position":0,"health":100000,"ad":1000,"ap":500,
      "skill":[{"skillid":"101","unlock":1},{"skillid":"102","unlock":2}],)" +
                     body + "}");
  row("QX_TALENT", R"({"id":"1","order":1,"name":"","des":"","health":300,"ad":40,"ap":20,
      "skill":[{"order":1,"skill1":"901","skill2":"902"}],)" +
                       body + "}");
  skill("1", R"("skilltype":1,"rate":100,"damage_function":"1.0*a.ad")");
}

void Arena::row(const std::string& table, const std::string& text) {
  // Rows are only appended, so a second one with the same id does not replace the first. Malformed
  // text throws here.
  tables_[table].push_back(json::parse(text));
}

// `members` is the inside of a JSON object: "rate":50 for id 7 becomes {"id":"7","rate":50}. It
// must not be empty, as the comma before it would then break the parse.
void Arena::skill(const std::string& id, const std::string& members) {
  row("QX_SKILL", fmt::format(R"({{"id":"{}",{}}})", id, members));
}

void Arena::state(const std::string& id, const std::string& members) {
  row("QX_STATE", fmt::format(R"({{"id":"{}",{}}})", id, members));
}

// Gives members for skill(), not a whole row. Join them to others with a comma.
std::string Arena::applies(const std::string& id, StateTarget target, const std::string& layers) {
  return fmt::format(
      R"("state":[{{"statelv":1,"addstate":"{}","staterate":"100","statelayer":"{}","statetarget":{}}}])", id,
      layers, static_cast<int>(target));
}

void Arena::buff(const std::string& id, const std::string& attr, const std::string& value,
                 const std::string& filter) {
  state(id, fmt::format(R"("last":-1,"state":[{{"stateid":"1","statename":"{}","para1":"{}","para2":"{}"}}])",
                        attr, value, filter));
}

const GameData& Arena::data() {
  for (const auto& [name, rows] : tables_) replaceTable(data_, name, rows.dump());
  // Rows go into QX_SKILL, but use() looks in QX_M_SKILL, so the indexes must be built again after
  // each change.
  reindex(data_);
  return data_;
}

LineUpHero Arena::heroWith(std::initializer_list<const char*> skills) {
  LineUpHero hero{.heroId = HeroId("1"), .heroIndex = 1, .heroLv = 50};
  for (const char* id : skills) hero.fetters.emplace_back(id);
  return hero;
}

void Arena::start(const LineUp& playerSide, const LineUp& enemySide) {
  // Replaces any earlier fight, so a test can start again.
  fight.emplace(data());
  fight->create_playerTeam(playerSide, {"Ann"});
  fight->create_enemyTeam(enemySide, {"Bob"});
  fight->start();
  for (CombatTeam* side : {&player(), &enemy()}) {
    side->base[Attr::rating] = 0;
    side->refreshActivitySkill(1);
  }
}

Attack Arena::use(const std::string& id, int level, BattleSide side) {
  // Needs start() to have run. An id without a row throws.
  SkillInstance instance(data_.QX_M_SKILL.at(SkillId(id)), level, 1);
  return skillAttack(instance, fight->team(side), false, 1).attack;
}

bool Arena::give(CombatTeam& team, const std::string& id, const StateApplication& how) {
  return team.add_state(StateId(id), how);
}

std::vector<std::string> Arena::playTurn() {
  // Before the first turn one step is taken and left out of the list.
  if (fight->turn == 0) fight->getFinalDamage();
  std::vector<std::string> events;
  while (fight->fighting() && events.size() < 1000) {
    const BattleStep next = fight->getFinalDamage();
    // The step is used up, so the next call goes on with the turn after.
    if (std::holds_alternative<step::NextTurn>(next)) break;
    if (std::holds_alternative<step::Nothing>(next)) events.emplace_back("team");
    if (const auto* attack = std::get_if<Attack>(&next)) {
      // The time is rounded to a whole number, so 1.6 is written as @2.
      events.push_back(fmt::format("{} {} @{:.0f}{}", sideName(attack->name), attack->skill->id, attack->time,
                                   attack->liansuo ? " chain" : ""));
    }
  }
  return events;
}

}  // namespace dw::test

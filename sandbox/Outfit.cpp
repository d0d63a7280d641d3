/*
 * Builds a line-up that fits a stage, and turns a team as sent on the wire into the form that the
 * power formula takes. `outfit` sets the progress first, because the highest stage and the team
 * size are read from it. Then it trains the protagonist, recruits heroes, stores the team and
 * computes the power from the result.
 */
#include "sandbox/Outfit.h"

#include "battle/TeamBuilder.h"
#include "properties/items/Equipment.h"
#include "properties/items/ItemInfo.h"
#include "properties/units/Growth.h"
#include "sandbox/Draw.h"
#include "sandbox/Gear.h"
#include "sandbox/Progress.h"
#include "sandbox/Roster.h"

namespace dw::sandbox {
namespace {

constexpr int kHeroLevelsPerTalentLevel = 11;
constexpr int kLastArmorType = 16;

int64_t newWeaponFor(Context& context, int position) {
  return addPiece(context, EQUIPMENT_ID, {.type = *context.data.QX_M_EQUIP_TYPE.at(position).begin()})
      .infoid();
}

TeamMember recruit(Context& context, const HeroBase& kind, int level) {
  const GameData& data = context.data;
  // The lowest star whose level cap admits the level.
  int star = 1;
  while (heroLevelCap(data, star) < level) ++star;
  int rank = 0;
  while (rankStep(data, kind, rank + 1) && rankStep(data, kind, rank + 1)->levelrequire <= level) ++rank;

  pb::HeroInfo& hero = addHero(context, kind.id, star);
  hero.set_level(level);
  // One below the highest rank that the level allows, but not under 0: if rank 4 is within reach,
  // the hero gets 3.
  hero.set_rank(std::max(0, rank - 1));
  for (pb::SkillInfo& skill : *hero.mutable_skill()) {
    // Half of the cap, rounded up: a cap of 7 gives 4, and a cap of 1 still gives 1.
    skill.set_skilllevel((heroSkillCap(data, level, std::stoi(skill.skillid())) + 1) / 2);
  }
  wear(context, hero, newWeaponFor(context, kind.position));
  // `outfit` looks into this book before it recruits, so the entry keeps the same hero from
  // joining twice.
  noteInHeroBook(context, hero);
  return {kind.id, hero.infoid()};
}

void trainProtagonist(Context& context, int level) {
  pb::UserTalent& talent = talentInUse(context);
  talent.set_level(level);
  for (int row = 1; row <= kTalentSkillRows; ++row) {
    setTalentSkill(context, talent, row, 1, (talentSkillCap(context.data, level, row) + 1) / 2);
  }
  wear(context, talent, 0, newWeaponFor(context, context.data.QX_TALENT.at(TalentId(talent.id())).position));
  // One armor type for each talent level, until the last type is reached; level 1 wears a single
  // piece of armor. The weapon has taken slot 0 above.
  for (int type = kLastWeaponType + 1; type <= std::min(kLastArmorType, kLastWeaponType + level); ++type) {
    wear(context, talent, equipSlotOfType(type) - 1, addPiece(context, ARMOR_ID, {.type = type}).infoid());
  }
}

std::optional<LineUpPiece> wornPiece(const pb::UserEquipment& piece) {
  // A slot without a piece has no `infoid`, and stays empty in the line-up.
  if (!piece.has_infoid()) return std::nullopt;
  return LineUpPiece{ItemId(piece.equipid()), asKey(piece.order()), asKey(piece.type()), asKey(piece.rare()),
                     asKey(piece.ipower())};
}

}  // namespace

LineUp lineUpOf(const pb::Team& team) {
  LineUpTalent talent{TalentId(team.usertalent().id()), asKey(team.usertalent().level())};
  for (const auto& slot : team.usertalent().equip())
    talent.equip.at(slot.position()) = wornPiece(slot.equipinfo());
  for (const auto& row : team.usertalent().skill())
    talent.skills.push_back({asKey(row.order()), 1, asKey(row.level())});
  // The protagonist leads, and the heroes follow in the order of the team.
  LineUp lineUp{.heroes = {LineUpLead{talent}}};
  for (const pb::HeroInfo& hero : team.heroinfo()) {
    LineUpHero member{HeroId(hero.heroid()), hero.infoid(),      asKey(hero.level()),
                      asKey(hero.star()),    asKey(hero.rank()), wornPiece(hero.equipinfo())};
    for (const auto& skill : hero.skill())
      member.skills.push_back({SkillId(skill.skillid()), asKey(skill.skilllevel())});
    lineUp.heroes.push_back(member);
  }
  return lineUp;
}

void outfit(Context& context, int stage) {
  const GameData& data = context.data;
  setProgress(context, stage, 0);
  // The stage's own level plus a random extra, held to the rows of the upgrade table.
  const int level =
      std::min(highestStage(context).level + asKey(context.random.between(0, 7)), data.QX_UPGRADE.count());
  // Hero level 25 gives talent level 1 + 25 / 11 = 3, within the rows of the talent table.
  trainProtagonist(context, std::min(1 + level / kHeroLevelsPerTalentLevel, data.QX_TALENTUPGRADE.count()));

  const int size = teamSize(context);
  // A default member is the protagonist, who takes the first place.
  std::vector<TeamMember> members(1);
  while (std::ssize(members) < size) {
    const HeroBase& kind = randomHero(context);
    // A hero already in the book is drawn again. The loop therefore needs as many heroes outside
    // the book as there are places to fill.
    if (!context.player.hero_book().contains(kind.id.str())) members.push_back(recruit(context, kind, level));
  }
  teamInUse(context).set_teaminfo(encodeTeamInfo(members));
  setPower(context, lineUpPower(data, lineUpOf(publicTeam(context))));
}

const HeroBase& randomHero(Context& context) {
  return draw(context.random, context.data.QX_M_HERO,
              [](const HeroBase& hero) { return hero.handbook == 1; });
}

}  // namespace dw::sandbox

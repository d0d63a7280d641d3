/*
 * Draws a line-up whose every choice comes from the given tables and `random`, so the same data,
 * level and state of `random` give the same line-up again. The order of the draws is therefore
 * part of the result: moving or adding one changes what follows it. The skills met while drawing
 * heroes are gathered, and the team skills at the end are picked from them.
 */
#pragma once

#include "battle/TeamBuilder.h"
#include "properties/GameData.h"

namespace dw::test {

/// A full line-up drawn from the shipped tables: a lead in ten pieces, armed heroes with every skill and
/// fetter, and three engines.
inline LineUp sampleLineUp(const GameData& data, Random& random, int level, size_t size = kMaxTeamSize) {
  const auto any = [&](const auto& table) -> const auto& {
    return table.begin()[random.index(table.size())];
  };
  const auto piece = [&](const Table<EquipBase>& kinds) {
    const EquipBase& kind = any(kinds);
    LineUpPiece worn = *cataloguePiece(data, kind.id, level / 10);
    worn.order = random.pick(kind.list).order;
    worn.ipower = 1 + level / 4;
    return worn;
  };
  // At level 100 skills come to level 6, and a piece above gets an `ipower` of 26.
  const int skillLevel = 1 + level / 20;

  LineUpTalent talent{.id = any(data.QX_TALENT).id, .level = std::min(level, data.QX_TALENTUPGRADE.count())};
  // The first slot, known by its address, draws from `QX_EQUIP`, the others from `QX_ARMOR`.
  for (auto& slot : talent.equip) slot = piece(&slot == talent.equip.data() ? data.QX_EQUIP : data.QX_ARMOR);
  for (int row = 1; row <= kTalentSkillRows; ++row) {
    talent.skills.push_back({row, static_cast<int>(random.between(1, 2)), skillLevel});
  }
  LineUp lineUp{{LineUpLead{talent, true}}};

  std::vector<ComposeSkillSet::Entry> playable;
  while (lineUp.heroes.size() < size) {
    const HeroBase& row = any(data.QX_M_HERO);
    // The index is the list's size before the hero joins it. It tells two heroes drawn from the
    // same row apart.
    LineUpHero hero{row.id, std::ssize(lineUp.heroes), level, 3, 5, piece(data.QX_EQUIP)};
    for (const HeroSkill& skill : row.skill) {
      hero.skills.push_back({skill.skillid, skillLevel});
      const SkillType type = data.QX_M_SKILL.at(skill.skillid).skilltype;
      if (type == SkillType::Ordinary || type == SkillType::Super || type == SkillType::TeamAction) {
        playable.push_back({row.id, hero.heroIndex, skill.skillid});
      }
    }
    for (const HeroBuffSkill& fetter : row.buffskill) hero.fetters.push_back(fetter.skillid);
    lineUp.heroes.emplace_back(std::move(hero));
  }
  // Without a playable skill there is nothing to pick from, so the loop ends at once.
  while (lineUp.teamSkills.size() < kEnginesPerTeam && !playable.empty()) {
    ComposeSkillSet& set = lineUp.teamSkills.emplace_back();
    set.icon = any(data.QX_ENGINE).id;
    set.name = "Combo";
    for (size_t i = 0; i < 3; ++i) set.entries[i] = random.pick(playable);
  }
  return lineUp;
}

}  // namespace dw::test

/*
 * Decides which skills can be offered for an engine slot, at which level, and what a set costs.
 * engineCandidates gathers skills from the heroes' own lists and the protagonist's talent, and
 * passes them through one filter: learned, active and fitting the slot type. getskilllv goes the
 * other way, from a stored entry back to its level. Nothing here keeps state or changes the
 * session or the set.
 */
#include "areas/teams/EngineSkills.h"

#include <algorithm>

#include "properties/GameData.h"
#include "session/Session.h"
#include "session/models/HeroRoster.h"
#include "session/models/TalentModel.h"

namespace dw {
namespace {

constexpr int kSkillColumns = 2;

/// Skills that a battle can pick for an action of the engine.
bool isActive(const SkillBase& skill) {
  using enum SkillType;
  const bool kind = skill.skilltype == Attack || skill.skilltype == Ordinary || skill.skilltype == Super ||
                    skill.skilltype == TeamAction;
  return kind && skill.condition == SkillCondition::Always && skill.special != "3005";
}

// The entry names the hero as well as the skill, so the same skill from another hero is not taken
// as held.
bool holds(const ComposeSkillSet& set, const ComposeSkillSet::Entry& entry) {
  return std::ranges::count(set.entries, entry) > 0;
}

}  // namespace

size_t slotCount(const EngineRow& engine) {
  // An engine with six orders still offers five slots, and one with three offers three, so slot -
  // 1 stays within both order and entries.
  return std::min(engine.order.size(), kEngineSlots);
}

int slotType(const EngineRow& engine, size_t slot) {
  // A slot outside the order also gives 0, the type that takes any skill, so callers should keep
  // to slotCount.
  return slot >= 1 && slot <= engine.order.size() ? engine.order[slot - 1].type : 0;
}

// A skill with a rage cost of 30 and no mana fits types 0 and 1 but not 3. Without a row it fits
// none, not even type 0.
bool Engineskilltype(const GameData& data, const SkillId& skillId, int type) {
  const SkillBase* skill = data.QX_M_SKILL.find(skillId);
  if (!skill) return false;
  switch (type) {
    case 0: return true;
    case 1: return skill->rage > 0;
    case 2: return skill->energy > 0;
    case 3: return skill->mana > 0;
    default: return false;
  }
}

std::vector<SkillCandidate> engineCandidates(const Session& session, std::span<const TeamMember> members,
                                             const ComposeSkillSet& set, int type) {
  const GameData& data = session.context.data;
  std::vector<SkillCandidate> found;
  const auto offer = [&](const ComposeSkillSet::Entry& entry, int level) {
    const SkillBase* skill = data.QX_M_SKILL.find(entry.skillId);
    if (level > 0 && skill && isActive(*skill) && Engineskilltype(data, entry.skillId, type))
      found.push_back({entry, level});
  };
  for (const TeamMember& member : members) {
    if (!member.isProtagonist()) {
      const MyHero* hero = session.myHero.find(member.heroId, member.infoId);
      if (!hero) continue;
      for (const HeroSkillLevel& skill : hero->skills) {
        const ComposeSkillSet::Entry entry{member.heroId, member.infoId, skill.realSkillId};
        if (!holds(set, entry)) offer(entry, skill.skillLevel);
      }
      continue;
    }
    const TalentId& talentId = session.myTalent.getmytalent();
    const UserTalent* talent = session.myTalent.find(talentId);
    const TalentBase* row = data.QX_TALENT.find(talentId);
    if (!talent || !row) continue;
    for (const UserTalentOrder& choice : talent->skill) {
      if (choice.order <= 0 || choice.skillId <= 0) continue;
      const ComposeSkillSet::Entry entry{{}, 0, row->skillOf(choice.order, choice.skillId)};
      // Compares only the skill among entries without a hero, leaving roleIndex aside, unlike the
      // whole-entry check for heroes.
      const bool placed = std::ranges::any_of(set.entries, [&](const ComposeSkillSet::Entry& held) {
        return held.roleId.empty() && held.skillId == entry.skillId;
      });
      // A choice not learned counts as level 0, which offer drops.
      if (!placed)
        offer(entry, session.myTalent.learnedLevel(talentId, choice.order, choice.skillId).value_or(0));
    }
  }
  return found;
}

int getskilllv(const Session& session, const ComposeSkillSet::Entry& entry) {
  if (!entry.hasSkill()) return 0;
  if (!entry.roleId.empty()) {
    const MyHero* hero = session.myHero.find(entry.roleId, entry.roleIndex);
    if (!hero) return 0;
    const auto skill = std::ranges::find(hero->skills, entry.skillId, &HeroSkillLevel::realSkillId);
    return skill == hero->skills.end() ? 0 : skill->skillLevel;
  }
  const TalentId& talentId = session.myTalent.getmytalent();
  const TalentBase* row = session.context.data.QX_TALENT.find(talentId);
  if (!row || row->skill.empty()) return 0;
  // A skill that the class lacks reads the first choice of the first row.
  int order = row->skill.front().order, column = 1;
  // The search runs to the end, so a later match replaces an earlier one. A skill found as second
  // choice of the row with order 3 gives order 3, column 2.
  for (const TalentSkillRow& skillRow : row->skill) {
    for (int choice = 1; choice <= kSkillColumns; ++choice) {
      if (skillRow.choice(choice) == entry.skillId)
        std::tie(order, column) = std::pair{skillRow.order, choice};
    }
  }
  return session.myTalent.learnedLevel(talentId, order, column).value_or(0);
}

std::array<double, 4> setCosts(const GameData& data, const ComposeSkillSet& set) {
  std::array<double, 4> sums{};
  for (const ComposeSkillSet::Entry& entry : set.entries) {
    const SkillBase* skill = entry.hasSkill() ? data.QX_M_SKILL.find(entry.skillId) : nullptr;
    if (!skill) continue;
    // The order is fixed: the dialog picks its cost icons by these positions. Negative costs count
    // as 0, so 30 and -10 sum to 30.
    const double costs[] = {skill->power, skill->rage, skill->energy, skill->mana};
    for (size_t i = 0; i < sums.size(); ++i) sums[i] += std::max(costs[i], 0.0);
  }
  return sums;
}

}  // namespace dw

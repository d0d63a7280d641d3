// The protagonist's classes: the class in use and the skills of each, and the hero book that the book asks
// for.
#include "properties/units/Growth.h"
#include "protocol/heroes.proto.h"
#include "sandbox/Goods.h"
#include "sandbox/Roster.h"
#include "sandbox/Rulebook.h"

namespace dw::sandbox {
namespace {

constexpr int64_t kResetPrice = 10'000;

/// The row's choice, which the class must offer.
int choiceOf(const Context& context, const pb::UserTalent& talent, int64_t row, int64_t choice) {
  // An empty skill means that the class has nothing at that row and choice.
  const TalentBase& kind = context.data.QX_TALENT.at(TalentId(talent.id()));
  require(!kind.skillOf(asKey(row), asKey(choice)).empty(), "sandboxBadRequest");
  return asKey(choice);
}

// Finds the level in the player's one list for all classes, so class, row and choice must all
// match. 0 means not learned.
int64_t learnedLevel(const Context& context, const pb::UserTalent& talent, int row, int choice) {
  for (const pb::UserTalentSkill& skill : context.player.talent_skills()) {
    if (skill.talentid() == talent.id() && skill.orderid() == row && skill.skillid() == choice)
      return skill.level();
  }
  return 0;
}

void talentChangeUse(Context& context, const pb::RequestTalentChangeUseCommand& command) {
  // The id is taken from the record that talentOf returns, not straight from the request.
  context.user.set_usetalentid(talentOf(context, command.id()).id());
}

void talentChangeSkill(Context& context, const pb::RequestTalentChangeSkillCommand& command) {
  pb::UserTalent& talent = talentOf(context, command.id());
  const int row = asKey(command.order());
  const int choice = choiceOf(context, talent, row, command.skillid());
  const int64_t level = learnedLevel(context, talent, row, choice);
  require(level > 0, "sandboxSkillNotLearned");
  // The chosen entry holds its own copy of the level, so skill and level must be set together. The
  // learned list is untouched, which lets the player switch back without loss.
  for (pb::UserTalentOrder& chosen : *talent.mutable_skill()) {
    if (chosen.order() != row) continue;
    chosen.set_skillid(std::to_string(choice));
    chosen.set_level(level);
  }
}

void talentSkillLevelup(Context& context, const pb::RequestTalentSkillLevelupCommand& command) {
  pb::UserTalent& talent = talentOf(context, command.id());
  const int row = asKey(command.order());
  const int choice = choiceOf(context, talent, row, command.skillid());
  // An unlearned skill counts as level 0, so its first upgrade leads to level 1.
  const int next = asKey(learnedLevel(context, talent, row, choice) + 1);
  const SkillStep& step = need(talentSkillStep(context.data, row, next), "sandboxAtMaximum");
  // Two bounds apply: the row must have a step for the next level, and the level of the class must
  // allow it. From level 3, step 4 must exist and the cap must be at least 4.
  require(next <= talentSkillCap(context.data, asKey(talent.level()), row), "sandboxLevelTooLow");
  charge(context, step.cost, Shortfall::Upgrade);
  setTalentSkill(context, talent, row, choice, next);
  context.count(target::kDailySkillUpgrades);
}

/// Takes the price, then hands back what every level above a new class's has cost.
void talentResetSkill(Context& context, const pb::RequestTalentResetSkillCommand& command) {
  pb::UserTalent& talent = talentOf(context, command.id());
  // Charged before the refund is granted, so the refund cannot help to pay for the reset.
  charge(context, {kGold, kResetPrice});
  std::vector<ItemCount> refund;
  for (const TalentSkillRow& row : context.data.QX_TALENT.at(TalentId(talent.id())).skill) {
    // A row offers up to two choices, and both are refunded, not just the one in use.
    for (int choice = 1; choice <= 2; ++choice) {
      if (row.choice(choice).empty()) continue;
      const int64_t learned = learnedLevel(context, talent, row.order, choice);
      // Starts above the level that a new class has for free. With a start of 1 and 4 learned, the
      // costs of steps 2, 3 and 4 come back; a skill not learned gives nothing.
      for (int64_t level = startingSkillLevel(context.data, row.order, choice) + 1; level <= learned;
           ++level) {
        if (const SkillStep* step = talentSkillStep(context.data, row.order, asKey(level)))
          refund.insert(refund.end(), step->cost.begin(), step->cost.end());
      }
    }
  }
  // Must follow the loop, which reads the learned levels that the refund is worked out from.
  resetTalentSkills(context, talent);
  grant(context, refund);
}

void userPokede(Context& context, const pb::RequestUserPokedeCommand&) {
  // Changes nothing of the player's; it only has the section sent again.
  context.resend({Section::HeroBook});
}

}  // namespace

void addTalentsRules(Rulebook& rules) {
  rules.on(talentChangeUse);
  rules.on(talentChangeSkill);
  rules.on(talentSkillLevelup);
  rules.on(talentResetSkill);
  rules.on(userPokede);
}

}  // namespace dw::sandbox

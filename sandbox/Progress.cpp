/*
 * Reads and moves a player's place in the campaign. `setProgress` goes through `reach`, which
 * stores the place and opens the classes that come with it, and then sets the idle stage. The
 * fight level is raised from two sides, by the stage and by the power.
 */
#include "sandbox/Progress.h"

#include "sandbox/Roster.h"

namespace dw::sandbox {
namespace {

void raiseFightLevel(Context& context, int level) {
  // Stage and power each ask for a level, and the higher one stays, whichever is set first.
  context.user.set_merlevel(std::max<int64_t>(context.user.merlevel(), level));
}

}  // namespace

CampaignProgress progressOf(const Context& context) {
  return {asKey(context.player.level().unlockdaguan()), asKey(context.player.level().unlockorder())};
}

const StageRow& highestStage(const Context& context) {
  return context.data.QX_DAGUAN.at(progressOf(context).stage);
}

const StageRow& idleStage(const Context& context) {
  return context.data.QX_DAGUAN.at(asKey(context.player.level().lootdaguan()));
}

bool hasUnlocked(const Context& context, int target) {
  return reachedTargets(context.data, progressOf(context)).contains(target);
}

int teamSize(const Context& context) {
  return unlockedTeamSize(context.data, progressOf(context));
}

void reach(Context& context, CampaignProgress progress) {
  context.player.mutable_level()->set_unlockdaguan(progress.stage);
  context.player.mutable_level()->set_unlockorder(progress.order);
  const std::set<int> targets = reachedTargets(context.data, progress);
  for (const TalentBase& talent : context.data.QX_TALENT) {
    const bool starter = std::ranges::count(context.data.QX_CHOOSE, talent.id, &StartingChoice::id) > 0;
    // A class has a target of its own, `kTalent` plus its number; the bare `kTalent` opens all the
    // starting choices together. The targets are all those reached so far, so a class that is
    // already open comes through here again.
    if (targets.contains(unlock::kTalent + asKey(talent.id.number())) ||
        (starter && targets.contains(unlock::kTalent))) {
      unlockTalent(context, talent.id);
    }
  }
}

void setProgress(Context& context, int stage, int eventsCleared) {
  reach(context,
        {context.data.QX_DAGUAN.at(stage).order, std::min(eventsCleared, chainLength(context.data, stage))});
  context.player.mutable_level()->set_lootdaguan(stage);
  raiseFightLevel(context, fightLevelNeeded(context.data, stage));
}

void setPower(Context& context, int64_t power) {
  // The current power may fall; the line below keeps the best.
  context.user.set_zhanli(power);
  context.user.set_zhanlimax(std::max(context.user.zhanlimax(), power));
  raiseFightLevel(context, fightLevelOfScore(context.data, power));
}

}  // namespace dw::sandbox

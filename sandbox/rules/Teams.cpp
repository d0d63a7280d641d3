/*
 * Checks and stores the player's line-ups, records the number of the chosen one, and shows another
 * player's team. An update is parsed and its members and engines are checked as a whole before the
 * stored team is changed; then each engine cell is checked and written in turn. Stored text is
 * encoded again from the parsed form, so what is kept does not depend on how the request spelled
 * it.
 */
#include "core/Format.h"
#include "core/Utf8.h"
#include "sandbox/Input.h"
#include "sandbox/Progress.h"
#include "sandbox/Roster.h"
#include "sandbox/Rulebook.h"

namespace dw::sandbox {
namespace {

constexpr int kMaxCopiesOfHero = 3;
constexpr size_t kMaxSkillSetBytes = 400;

void requireValid(Context& context, const std::vector<TeamMember>& members) {
  require(std::ssize(members) <= teamSize(context), "sandboxTeamTooLarge");
  // Exactly one protagonist is required, which also refuses an empty team.
  require(std::ranges::count_if(members, &TeamMember::isProtagonist) == 1, "sandboxTeamNeedsLeader");
  for (const TeamMember& member : members) {
    if (member.isProtagonist()) continue;
    heroOf(context, member.heroId.str(), member.infoId);
    // The whole member, hero and copy together, may stand here once, while the next check allows
    // up to three different copies of the same hero.
    require(std::ranges::count(members, member) == 1, "sandboxBadRequest");
    require(std::ranges::count(members, member.heroId, &TeamMember::heroId) <= kMaxCopiesOfHero, "hero3tips");
  }
}

void storeEngine(Context& context, pb::TeamEngine& slot, const std::string& text) {
  // The limit is in bytes, not characters. Text that `utf8Repair` would alter is refused and not
  // silently mended.
  require(text.size() <= kMaxSkillSetBytes && utf8Repair(text) == text, "sandboxBadRequest");
  ComposeSkillSet set = parseComposeSkill(text);
  set.name = requireText(context.data, set.name, kSkillSetName);
  // The line-up's engine cells stay shut until the campaign opens them.
  require(!set.hasEngine() || hasUnlocked(context, unlock::kEngines), "sandboxModeLocked");
  require(!set.hasEngine() || context.player.equip_book().contains(set.icon.str()), "sandboxNoSuchPiece");
  // A set without an engine clears the cell's id, so an engine stored there earlier does not
  // linger.
  slot.set_id(set.hasEngine() ? set.icon.str() : "");
  slot.set_composeskill(encodeComposeSkill(set));
}

/// Each engine stands in one cell of a line-up at most.
void requireDistinctEngines(const pb::RequestUpdateTeamCommand& command) {
  std::vector<EngineId> engines;
  for (const pb::TeamEngine& slot : command.teamengine()) {
    const ComposeSkillSet set = parseComposeSkill(slot.composeskill());
    // Cells without an engine are left out, so several may be empty. Sorting then puts equal
    // engines side by side, which `adjacent_find` needs.
    if (set.hasEngine()) engines.push_back(set.icon);
  }
  std::ranges::sort(engines);
  require(std::ranges::adjacent_find(engines) == engines.end(), "sandboxEngineTwice");
}

void updateTeam(Context& context, const pb::RequestUpdateTeamCommand& command) {
  auto& teams = *context.player.mutable_teams();
  const auto team = std::ranges::find(teams, command.id(), &pb::UserTeam::id);
  require(team != teams.end(), "sandboxBadRequest");
  const std::vector<TeamMember> members = parseTeamInfo(command.teaminfo());
  requireValid(context, members);
  requireDistinctEngines(command);
  team->set_teaminfo(encodeTeamInfo(members));
  // A request without engines keeps the stored ones.
  for (int i = 0; i < std::min(command.teamengine_size(), team->teamengine_size()); ++i) {
    // Cells are matched by index up to the shorter list: two sent for three stored leave the third
    // as it was.
    storeEngine(context, *team->mutable_teamengine(i), command.teamengine(i).composeskill());
  }
  context.resend({Section::Teams});
}

void submitComposeSkill(Context& context, const pb::RequestSubmitComposeSkillCommand& command) {
  const int64_t number = requireId(command.composeskill());
  require(number >= 1 && number <= context.player.teams_size(), "sandboxBadRequest");
  context.user.set_composeskill(std::to_string(number));
  context.resend({Section::User});
}

void team(Context& context, const pb::RequestTeamCommand& command) {
  Context owner = context.other(command.userid());
  *context.reply.mutable_teamcommand()->mutable_team() = publicTeam(owner);
}

}  // namespace

void addTeamsRules(Rulebook& rules) {
  rules.on(updateTeam);
  rules.on(submitComposeSkill);
  rules.on(team);
}

}  // namespace dw::sandbox

/*
 * Edits a copy of a line-up under the rules for its members, then sends the result. Edits stay in
 * the editor until the line-up is posted. Posting changes the line-up in use at once, but the
 * saved list is touched after the server's reply. Engine skill entries refer to heroes by id and
 * index, so members and skills have to change together.
 */
#include "session/rules/LineUpEditor.h"

#include <algorithm>

#include "protocol/envelope.proto.h"
#include "protocol/heroes.proto.h"
#include "session/Session.h"
#include "session/models/TalentModel.h"
#include "session/models/UnlockState.h"
#include "session/rules/LineUps.h"

namespace dw {
namespace {

Request updateTeamRequest(Session& session, const UserTeam& lineUp, EngineSetsMode sets, int nextInUse) {
  Request request = session.netcmd.reset();
  auto& command = *request->mutable_updateteamcommand();
  command.set_id(lineUp.id);
  command.set_teaminfo(encodeTeamInfo(lineUp.team));
  command.set_roleposition(rolePositionOf(lineUp.team));
  command.set_talentid(session.myTalent.getmytalent().str());
  // In Keep mode the field stays absent from the request.
  if (sets == EngineSetsMode::Send) {
    for (const ComposeSkillSet& set : lineUp.skill)
      command.add_teamengine()->set_composeskill(encodeComposeSkill(set));
  }
  // The same request also names the line-up to use next, which need not be the one being saved.
  request->mutable_submitcomposeskillcommand()->set_composeskill(std::to_string(nextInUse));
  return request;
}

void save(TeamModel& teams, const UserTeam& lineUp, EngineSetsMode sets) {
  const auto saved = std::ranges::find(teams.data, lineUp.id, &UserTeam::id);
  // A line-up whose id is not in the list is not added to it.
  if (saved == teams.data.end()) return;
  saved->team = lineUp.team;
  if (sets == EngineSetsMode::Send) saved->skill = lineUp.skill;
  teams.initUsingTeam();
}

}  // namespace

// A default TeamMember stands for the protagonist, which is why `{}` is searched for and
// emplace_back() takes no arguments. With size 3 and four heroes A B C D, the list is cut to A B
// C, C makes room, and the result is A B and the protagonist.
LineUpEditor::LineUpEditor(UserTeam lineUp, int size, Leader leader)
    : lineUp_(std::move(lineUp)), size_(std::max(size, 1)), leader_(leader) {
  auto& team = lineUp_.team;
  // Done before the cut to size, so that the protagonist does not take a place from a hero: with
  // size 3, the protagonist and A B C keep all three heroes.
  if (leader_ == Leader::Never) std::erase_if(team, &TeamMember::isProtagonist);
  if (std::ssize(team) > size_) team.resize(size_);
  if (leader_ == Leader::Never) return;
  if (checkInTeam({})) return;
  if (std::ssize(team) == size_) team.pop_back();
  team.emplace_back();
}

LineUpEditor LineUpEditor::inUse(Session& session) {
  // First, since it selects a line-up when none is in use.
  std::vector<TeamMember> members = getUsingTeam(session);
  return {{session.myTeam.usingTeamId, std::move(members), session.myTeam.usingSkill},
          session.unlocks.getUnlockRenshu()};
}

bool LineUpEditor::checkInTeam(const TeamMember& member) const {
  return std::ranges::count(members(), member) > 0;
}

std::optional<TeamMember> LineUpEditor::memberAt(int slot) const {
  if (slot < 1 || slot > std::ssize(members())) return std::nullopt;
  return members()[slot - 1];
}

LineUpEditor::Pick LineUpEditor::pick(const TeamMember& hero, const std::optional<TeamMember>& replaced) {
  auto& team = lineUp_.team;
  const auto slot = replaced ? std::ranges::find(team, *replaced) : team.end();
  const bool appends = slot == team.end();
  // A hero already in the team is refused in either case. Appending needs a free place, and
  // replacing must not push out the protagonist.
  if (checkInTeam(hero) || (appends ? std::ssize(team) >= size_ : slot->isProtagonist()))
    return Pick::Impossible;

  // Trading one copy for another leaves their number unchanged, so it is allowed with three copies
  // in the team. A fourth copy in any other place is refused.
  const bool swapsCopies = !appends && slot->heroId == hero.heroId;
  if (!swapsCopies && std::ranges::count(team, hero.heroId, &TeamMember::heroId) >= kMaxCopiesOfHero)
    return Pick::TooManyCopies;

  if (appends) {
    team.push_back(hero);
  } else {
    // Must run before the overwrite, while the slot still names the hero who leaves.
    clearSkillsOf(*slot);
    *slot = hero;
  }
  return Pick::Done;
}

// Taken by value, since the argument may be an element of this very team, which the erase would
// shift before the skills are cleared.
bool LineUpEditor::remove(TeamMember member) {
  if (member.isProtagonist() || std::erase(lineUp_.team, member) == 0) return false;
  clearSkillsOf(member);
  return true;
}

void LineUpEditor::removeAll() {
  lineUp_.team.clear();
  if (leader_ == Leader::Always) lineUp_.team.emplace_back();
  // The sets themselves remain; just their entries are emptied.
  for (ComposeSkillSet& set : lineUp_.skill) set.entries = {};
}

bool LineUpEditor::move(int from, int to) {
  auto& team = lineUp_.team;
  const int last = static_cast<int>(team.size());
  to = std::clamp(to, 1, last);
  if (from < 1 || from > last || from == to) return false;
  const TeamMember member = team[from - 1];
  // `to` is the final place, counted after the removal. In A B C D, a move from 1 to 3 first
  // leaves B C D and then inserts A at index 2, giving B C A D.
  team.erase(team.begin() + (from - 1));
  team.insert(team.begin() + (to - 1), member);
  return true;
}

void LineUpEditor::clearSkillsOf(const TeamMember& member) {
  for (ComposeSkillSet& set : lineUp_.skill) {
    for (ComposeSkillSet::Entry& entry : set.entries) {
      // Both id and index must match, so another copy of the same hero keeps its skills. The entry
      // is blanked in place and the others do not shift.
      if (entry.roleId == member.heroId && entry.roleIndex == member.infoId) entry = {};
    }
  }
}

// The reply callback keeps its own copy of `lineUp`, because the caller's may be gone when the
// reply comes.
void postTeamInfo(Session& session, const UserTeam& lineUp, EngineSetsMode sets, TeamPost post) {
  session.myTeam.usingTeam = lineUp.team;
  if (sets == EngineSetsMode::Send) session.myTeam.usingSkill = lineUp.skill;
  Request request =
      updateTeamRequest(session, lineUp, sets, post.nextInUse.value_or(session.myTeam.usingTeamIndex));
  // Every player record selects the saved line-up anew, which would undo an edit that is not in it.
  const auto saveUnlessListed = [&session, lineUp, sets,
                                 onReply = std::move(post.onReply)](const pb::ResponseCommand& reply) {
    // A reply that brings the team list has already refreshed the saved line-ups, so saving this
    // copy over it is left out.
    if (!reply.has_errorcommand() && !reply.has_userteamlistcommand()) save(session.myTeam, lineUp, sets);
    if (onReply) onReply(reply);
  };
  session.netcmd.postRequest(std::move(request), session, std::move(post.options), onReply(saveUnlessListed));
}

}  // namespace dw

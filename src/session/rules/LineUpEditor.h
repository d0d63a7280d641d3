#pragma once

#include <optional>

#include "session/models/TeamModel.h"
#include "session/net/NetCmd.h"

namespace dw {

/// Edits a copy of one line-up, and keeps its rules: the protagonist stays, nobody stands in it twice, and
/// it holds at most `size` members and three of a kind. A hero who leaves takes their engine skills along.
class LineUpEditor {
 public:
  static constexpr int kMaxCopiesOfHero = 3;

  enum class Pick { Done, TooManyCopies, Impossible };
  /// Whether the line-up always holds the protagonist, or heroes only.
  enum class Leader { Always, Never };

  /// Leaves out the members beyond `size`, and adds the protagonist where that is missing; without a
  /// leader, takes the protagonist out and packs the heroes.
  LineUpEditor(UserTeam lineUp, int size, Leader leader = Leader::Always);
  /// The line-up in use, without heroes that are gone.
  static LineUpEditor inUse(Session& session);

  const UserTeam& lineUp() const { return lineUp_; }
  const std::vector<TeamMember>& members() const { return lineUp_.team; }
  /// The engines' skill sets, which the engine dialog edits in place.
  EngineSets& skills() { return lineUp_.skill; }
  int size() const { return size_; }
  bool checkInTeam(const TeamMember& member) const;
  /// Slots count from 1; nothing for a free one.
  std::optional<TeamMember> memberAt(int slot) const;

  /// Puts `hero` in the place of `replaced`, or after the last member when that one is not there.
  Pick pick(const TeamMember& hero, const std::optional<TeamMember>& replaced = {});
  /// Those behind move up. False for the protagonist and for a stranger.
  bool remove(TeamMember member);
  void removeAll();
  /// Slots count from 1, and a target beyond the last member is the last. False when nothing moved.
  bool move(int from, int to);

 private:
  void clearSkillsOf(const TeamMember& member);

  UserTeam lineUp_;
  int size_;
  Leader leader_;
};

/// Whether a post carries the engines' skill sets, or leaves the saved ones as they are.
enum class EngineSetsMode { Keep, Send };

struct TeamPost {
  /// The number of the line-up that the server is to use from then on; without one, the one in use now.
  std::optional<int> nextInUse{};
  /// Runs after the models took the reply, an error included; guard it.
  ReplyCallback onReply{};
  /// Its `onFailure` runs when no usable reply came.
  RequestOptions options{};
};

/// Makes `lineUp` the one in use at once and sends it. It becomes the saved one when the server accepts it.
void postTeamInfo(Session& session, const UserTeam& lineUp, EngineSetsMode sets, TeamPost post = {});

}  // namespace dw

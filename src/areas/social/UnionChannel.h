#pragma once

#include "areas/social/UnionMainScene.h"
#include "session/models/BoardCache.h"

namespace dw {

class Layout;
class Node;

/// The channel and the invitations of a union home: join requests, shared battles, chat and invitations,
/// oldest first, and a pull past the newest end that refreshes.
class UnionChannel {
 public:
  explicit UnionChannel(UnionMainScene& home) : home_(home) {}

  /// Asks for the channel, then builds the list of the home's tab.
  void open();
  /// 2 or 4: the channel or the invitations.
  void BuildScrollview();
  void talk(const std::string& content);
  void openComposer();
  /// Each frame while the channel shows.
  void pullToRefresh();

 private:
  std::unique_ptr<Node> requestRow(const pb::UnionApply& request);
  /// A post's row: a line beside the poster, and a button that acts on it.
  std::unique_ptr<Layout> postRow(const BoardPost& post, const std::string& line, const std::string& action);
  std::unique_ptr<Node> fightRow(const BoardPost& post, const unions::SharedFight& fight);
  std::unique_ptr<Node> inviteRow(const BoardPost& post);
  std::unique_ptr<Node> bubbleRow(const BoardPost& post);
  void answer(int64_t requestId, bool receive);
  void AcceptTeamBoss(int64_t createUserId, const std::string& index);

  UnionMainScene& home_;
  bool update_ = false;
  bool canupdate_ = false;
  bool dragged_ = false;
};

}  // namespace dw

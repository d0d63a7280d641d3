#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/records.proto.h"
#include "session/models/RewardList.h"

namespace dw {

struct Mail {
  int64_t id = 0;
  int type = 0;
  std::string startDate{};
  /// `startDate` as a server time; 0 when it is no date.
  int64_t timestamp = 0;
  std::string content{};
  int64_t relatedId = 0;
  std::vector<RewardInfo> reward{};
  /// The server may leave it out; each reader says what that means.
  std::optional<bool> isRead{};
  bool isAd = false;
  /// The sender; system mail has none.
  std::optional<pb::UserInfo> user{};

  int64_t fromUserId() const { return user ? user->id() : 0; }
  std::string fromUserName() const { return user ? user->name() : ""; }
  /// Whether it asks nothing more of the player.
  bool countsAsRead() const;
};

struct Mailbox {
  /// The mail of both tabs.
  std::vector<Mail> data;

  /// Unread before read, then newest first.
  void sort();
};

}  // namespace dw

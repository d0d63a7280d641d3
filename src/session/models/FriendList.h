#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/Pb.h"
#include "protocol/records.proto.h"

namespace dw {

struct UserFriend {
  /// Id, name, look and power.
  pb::UserInfo user{};
  std::string lastLoginTime{};
  /// The seconds, from the device time `getTime`, before this friend can be called for help again.
  int64_t countDown = 0;
  int64_t getTime = 0;

  int64_t friendId() const { return user.id(); }
  const std::string& friendName() const { return user.name(); }
  int64_t secondsUntilHelp(int64_t deviceTime) const {
    return std::max<int64_t>(getTime + countDown - deviceTime, 0);
  }
};

struct FriendList {
  /// Strongest first.
  std::vector<UserFriend> data;

  bool IsMyFriend(std::string_view name) const {
    return std::ranges::find(data, name, &UserFriend::friendName) != data.end();
  }

  void deleteFriendById(int64_t friendId) {
    const auto found = std::ranges::find(data, friendId, &UserFriend::friendId);
    if (found != data.end()) data.erase(found);
  }
};

}  // namespace dw

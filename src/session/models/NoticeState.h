#pragma once

#include <cstdint>
#include <set>

namespace dw {

/// What has news, by its `type` on the wire.
enum class NoticeType {
  SystemMail = 1,
  FriendMail,
  Achievement,
  Activity,
  MainMission,
  DailyMission,
  BoardPost,
};

/// The red dots. A screen may correct the one that it knows best; the next notice reply replaces them all.
struct NoticeState {
  std::set<NoticeType> lit;
  /// The player's board posts that have news.
  std::set<int64_t> noticeIds;
  /// Whether any notice reply has come; until then a screen has no dot to correct.
  bool received = false;

  bool has(NoticeType type) const { return lit.contains(type); }
  void set(NoticeType type, bool on) {
    if (on) {
      lit.insert(type);
    } else {
      lit.erase(type);
    }
  }
};

}  // namespace dw

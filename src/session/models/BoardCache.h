#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/Ids.h"

namespace dw {

/// A message board, by its `type` on the wire.
enum class BoardType { Public = 1, Union = 2 };

struct BoardPost {
  struct Reply {
    int64_t id = 0;
    std::string content{};
  };

  /// Unique only among the posts of one author.
  int64_t id = 0;
  int64_t userId = 0;
  std::string userName{};
  ItemId icon{};
  int vip = 0;
  /// The author's rank in the union.
  int job = 0;
  ItemId title{};
  /// In milliseconds.
  int64_t timestamp = 0;
  std::string content{};
  // Of an invitation to a reward task: the task and its slot.
  std::string groupId{};
  std::string bossId{};
  std::string startDate{};
  /// The replies, by `id`.
  std::vector<Reply> replay{};
};

struct BoardCache {
  /// By author, then post id.
  using Board = std::map<std::pair<int64_t, int64_t>, BoardPost>;

  std::map<BoardType, Board> _messageData;
};

}  // namespace dw

#pragma once

#include <cstdint>
#include <string>

#include "session/models/BoardCache.h"
#include "shell/ViewBase.h"

namespace dw {

class ListView;

/// The public message board: every post newest first, or only the player's own; writing, reading and
/// replying.
class DiscussScene : public ViewBase {
 public:
  static constexpr BoardType kBoard = BoardType::Public;

 private:
  void onCreate() override;
  void selectTab(bool aboutMe);
  void getDiscussContent(BoardType type);
  void talk(const std::string& content, BoardType type);
  void BuildScrollview(BoardType type, bool aboutMe);
  std::unique_ptr<Node> createRow(const BoardPost& post);
  void replayDetail(const BoardPost& post);
  void replay(int64_t id, int64_t userId);
  void btnCloseCallback();

  ListView* list_ = nullptr;
  NodeRef<> detail_;
};

}  // namespace dw

#pragma once

#include <functional>
#include <optional>
#include <span>

#include "properties/ItemCount.h"
#include "session/models/RewardList.h"

namespace dw {

class AppBase;

/// What a screen's spend gives, from its post until it is known: a reply tells, and when the reply was lost,
/// a read of the player after it. What the server applied is then shown as after its reply, with what the
/// screen knew when it posted.
class RewardInDoubt {
 public:
  /// Runs `post`, which tells whether it sent the spend. `applied` asks the models, once the player has been
  /// read, whether it went through. While one whose reply was lost waits for a read, it alone is kept.
  bool send(RewardList rewards, std::function<bool()> applied, const std::function<bool()>& post);
  bool send(std::span<const ItemCount> items, std::function<bool()> applied,
            const std::function<bool()>& post);
  /// The reply came.
  void answered() { sent_.reset(); }
  /// No reply came: the next read tells.
  void lost();
  /// After a read of the player: shows the rewards of a spend whose reply was lost, if it went through.
  void read(AppBase& app);

 private:
  struct Sent {
    RewardList rewards;
    std::function<bool()> applied;
    bool lost = false;
  };
  std::optional<Sent> sent_;
};

}  // namespace dw

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "properties/ItemCount.h"
#include "protocol/Pb.h"
#include "session/models/RewardList.h"

namespace dw {

class Session;

/// Where one figure that a read of the player brings tells whether a spend went through.
struct SpendMark {
  /// Its name, which the rules read (`rules/NotedSpends.h`): "task1Order", "sevenLoginDays",
  /// "totalSignCount", "lotteryCoinCount", "dailyTask" and a day's task's target (1 once claimed today),
  /// "sideLine" and a side line's number (its steps claimed), or an item's id for what the player holds of
  /// it.
  std::string figure;
  int64_t bound = 0;
  /// Gone through once the figure is at most `bound`, as a purse spent from; else once it is at least that.
  bool falls = false;
};

/// The heroes or the pieces of gear that the player held: what a later read holds beside them is new.
struct HeldIds {
  bool pieces = false;
  std::vector<int64_t> ids;
};

/// A device keeps no more of them for one spend.
constexpr size_t kMostHeldIds = 1000;

/// A spend in doubt as the device keeps it, so that a restart before the read forgets nothing: once the
/// mark is reached, or at once without one, it gave `rewards` and what is new beside `held`.
struct SpendNote {
  std::vector<ItemCount> rewards;
  std::optional<SpendMark> mark;
  std::optional<HeldIds> held;
  /// Beside `held`, the stacks that it may give, as held before it: what the read holds more of them it gave.
  std::vector<ItemCount> stacks;
  /// The question whose answer holds the figure, asked after the read: "tasks", or empty for none.
  std::string ask;
  std::string chest;
};

/// The question that a note names, or nothing for a name that is none.
std::function<void(pb::RequestCommand&)> questionNamed(std::string_view name);

/// What a spend would have shown, told once the player has been read after its reply was lost. The session
/// keeps it, so it outlives the screen that posted it: it must not refer to that screen.
struct Spend {
  /// What it gave, or nothing when it did not go through; from the models and the reply that tells, which
  /// is the read's or the one to `ask`.
  using Settle = std::function<std::optional<RewardList>(const Session&, const pb::ResponseCommand&)>;
  using Applied = std::function<bool(const Session&, const pb::ResponseCommand&)>;
  Settle settle;
  /// Where the read does not tell (a list that it leaves out): asked for after the read.
  std::function<void(pb::RequestCommand&)> ask;
  /// What opens before the reward, as after the reply; empty for none.
  std::string chest;
  /// Set where one figure tells: the device keeps it until the read.
  std::optional<SpendNote> note;

  /// One that gives `rewards` when `applied` holds.
  static Spend giving(RewardList rewards, Applied applied);
  static Spend giving(std::span<const ItemCount> items, Applied applied);
  // One that a note tells is the rules' (`rules/NotedSpends.h`): they read its figure.
};

}  // namespace dw

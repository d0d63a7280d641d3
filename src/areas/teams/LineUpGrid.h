#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/scene/Geometry.h"

namespace dw {

class AppBase;
class Image;
class KeyValueStore;
class LineUpEditor;
class Lifetime;
class Node;
struct TeamMember;
struct Touch;

/// Where the cells of a line-up's grid stand, five to a row, in the grid's own coordinates.
struct GridGeometry {
  /// The centre of slot 1.
  Vec2 first;
  Vec2 pitch;

  /// Slots count from 1.
  Vec2 centre(int slot) const;
};

/// The slot that a member of slot `source` moves to when dropped at `point`, among `count` members: a drop
/// left of a cell's centre lands before it, right of it after it. Nothing for a drop outside the grid, or on
/// the member's own place.
std::optional<int> dropSlot(const GridGeometry& grid, Vec2 point, int source, int count);

/// A member's portrait that follows the finger over the grid.
class MemberDrag {
 public:
  /// Moves `image`, in the grid's coordinates, showing the portrait from the first move on. On release it
  /// hides the image and gives the last point that the finger moved to; nothing when it never moved.
  std::optional<Vec2> follow(const Touch& touch, const Node& grid, Image& image,
                             const std::function<std::string()>& portrait);

 private:
  std::optional<Vec2> point_;
};

/// Opens the hero picker for the member `replaced`, or for the slot after the last member, and lets the
/// editor take the pick by its rules. `editor` gives null while the line-up may not change.
void pickHero(AppBase& app, const Lifetime& owner, std::function<LineUpEditor*()> editor,
              std::optional<TeamMember> replaced, std::function<void()> picked,
              std::function<void()> onClose = {});

/// On the locked cell, between its captions: the event that opens the next slot, when it is known.
void addStageLabel(Node& cell, const std::string& place);

/// The longest name, in characters, of a line-up or a skill set.
inline constexpr int kLongestName = 8;

/// The names that the player gives line-ups stay on the device, under the player's id and the line-up's
/// number (1 to 5, or 1000 for the union's).
std::optional<std::string> loadTeamName(const KeyValueStore& store, int64_t userId, int number);
void saveTeamName(KeyValueStore& store, int64_t userId, int number, std::string_view name);

}  // namespace dw

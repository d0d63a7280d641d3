/*
 * Turns slot numbers into points of a five-by-four grid and back, follows a dragged portrait,
 * picks heroes through a line-up editor and keeps line-up names in a key-value store. The point
 * that a drag gives on release is in the grid's own coordinates, which the drop calculation takes
 * as they are. A pick asks for its editor twice, on opening and again on choosing, so a line-up
 * that may no longer change by then is left alone.
 */
#include "areas/teams/LineUpGrid.h"

#include <fmt/format.h>

#include <cmath>

#include "core/Services.h"
#include "core/Strings.h"
#include "kit/icons/IconGrid.h"
#include "platform/Ui.h"
#include "session/rules/LineUpEditor.h"
#include "shell/AppBase.h"
#include "shell/MsgScene.h"
#include "shell/routes/HeroRoutes.h"

namespace dw {
namespace {

constexpr int kColumns = 5;
constexpr int kRows = 4;

std::string teamNameKey(int64_t userId, int number) {
  return fmt::format("{}team{}", userId, number);
}

}  // namespace

Vec2 GridGeometry::centre(int slot) const {
  return gridPlace(static_cast<size_t>(slot - 1), kColumns, pitch, first);
}

std::optional<int> dropSlot(const GridGeometry& grid, Vec2 point, int source, int count) {
  const float left = grid.first.x - grid.pitch.x / 2;
  const float top = grid.first.y + grid.pitch.y / 2;
  const bool inside = point.x > left && point.x < left + kColumns * grid.pitch.x && point.y < top &&
                      point.y > top - kRows * grid.pitch.y;
  if (!inside) return std::nullopt;
  // y grows upwards, so rows count down from the top edge.
  const auto row = static_cast<int>(std::floor((top - point.y) / grid.pitch.y));
  // The cell centres left of the point: right of the last one is the start of the next row.
  const auto column = static_cast<int>(std::floor((point.x - grid.first.x + grid.pitch.x) / grid.pitch.x));
  // With `first` at (50, 350) and a pitch of 100, a drop at (160, 380) gives row 0, column 2 and
  // target 3. A member from slot 1 lands in 2, one from slot 4 in 3.
  int target = kColumns * row + column + 1;
  if (target > source) --target;  // The member leaves its own place first.
  // A drop on a cell past the last member means the last member's place.
  target = std::min(target, count);
  if (target == source || target < 1) return std::nullopt;
  return target;
}

std::optional<Vec2> MemberDrag::follow(const Touch& touch, const Node& grid, Image& image,
                                       const std::function<std::string()>& portrait) {
  if (touch.began()) {
    // A tap that never moves must not drop where an earlier drag ended.
    point_.reset();
    return std::nullopt;
  }
  if (touch.moved()) {
    const Vec2 point = grid.toLocal(touch.position);
    // No point yet means the first move of this drag: the portrait is swapped in at the size that
    // the image had before.
    if (!point_) {
      const Size size = image.size();
      image.setImage(portrait()).setSize(size).show();
    }
    image.setPosition(point);
    point_ = point;
    return std::nullopt;
  }
  image.hide();
  return std::exchange(point_, std::nullopt);
}

void pickHero(AppBase& app, const Lifetime& owner, std::function<LineUpEditor*()> editor,
              std::optional<TeamMember> replaced, std::function<void()> picked,
              std::function<void()> onClose) {
  const LineUpEditor* shown = editor();
  if (!shown) return;
  const auto onPick = [editor, replaced, picked = std::move(picked)](const TeamMember& hero) {
    LineUpEditor* taking = editor();
    if (!taking) return;
    const LineUpEditor::Pick result = taking->pick(hero, replaced);
    if (result == LineUpEditor::Pick::TooManyCopies) showMsg(MY_STRING("hero3tips"));
    if (result == LineUpEditor::Pick::Done) picked();
  };
  // The picker's check works on a copy of the line-up as it is now, while the pick itself goes to
  // the editor of that later moment.
  app.open(route::HeroPicker{
      .onPick = owner.guard(onPick),
      .checkInTeam = [members = *shown](const TeamMember& hero) { return members.checkInTeam(hero); },
      .onClose = onClose ? owner.guard(std::move(onClose)) : std::function<void()>()});
}

void addStageLabel(Node& cell, const std::string& place) {
  if (place.empty()) return;
  cell.add<Text>(place, 24).setName("Text_Stage").setStyle("heading").setPosition(cell.size().center());
}

std::optional<std::string> loadTeamName(const KeyValueStore& store, int64_t userId, int number) {
  auto name = store.get(teamNameKey(userId, number));
  // An empty stored name counts as none, so saving an empty one undoes the naming.
  if (name && name->empty()) return std::nullopt;
  return name;
}

void saveTeamName(KeyValueStore& store, int64_t userId, int number, std::string_view name) {
  store.set(teamNameKey(userId, number), name);
}

}  // namespace dw

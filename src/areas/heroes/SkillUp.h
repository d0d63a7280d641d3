#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/Ids.h"
#include "kit/dialogs/Dialog.h"

namespace dw {

struct SkillStep;

/// A skill that the dialog offers, at the level that its owner has learned.
struct SkillUpEntry {
  SkillId skillId{};
  int level = 0;
};

/// Whose skills the dialog raises: a hero, or one skill row of a class of the protagonist. Each place of the
/// dialog, 1 to 3, is asked for by its number; the owner knows which of its own slots or choices that is.
class SkillUpOwner {
 public:
  virtual ~SkillUpOwner() = default;

  /// Places 1 to 3 in order; an empty one, or one past the end, is hidden. Read anew at each refresh.
  virtual std::vector<std::optional<SkillUpEntry>> skillInfos() const = 0;
  /// The level of the owner, which gates the skill levels.
  virtual int ownerLevel() const = 0;
  /// The last level of the skill in that place.
  virtual int highestLevel(int place) const = 0;
  /// The skill level that the owner's level allows there.
  virtual int levelCap(int place) const = 0;
  /// The owner level that opens `skillLevel` there.
  virtual int levelFor(int place, int skillLevel) const = 0;
  /// What reaching `skillLevel` there costs; null when nothing is priced.
  virtual const SkillStep* step(int place, int skillLevel) const = 0;
  /// Asks the server for the next level. `done` runs after a reply without an error, while `owner` lives.
  virtual void btnSkillupClick(int place, const Lifetime& owner, std::function<void()> done) = 0;
  /// True once the player no longer has the owner, as after a read that took it away.
  virtual bool gone() const { return false; }
};

/// Raises one skill of its owner by a level at a time: the selected skill now and at the next level, the
/// owner level that the next one needs, and its two costs, with a shortfall offered for diamonds.
class SkillUp : public DialogView {
 public:
  /// `changed` runs after each level that the server grants, for the opener to show it.
  SkillUp(std::unique_ptr<SkillUpOwner> owner, int index = 1, std::function<void()> changed = {})
      : owner_(std::move(owner)), index_(index), changed_(std::move(changed)) {}

  /// Fills the places again from the owner; with an `index`, selects that place.
  void setSkillInfo(std::optional<int> index = {});
  /// Selects a place and shows its skill.
  void showSkillDetail(int index);

  int selected() const { return index_; }

 private:
  void onCreate() override;
  void fillPlace(int place, const std::optional<SkillUpEntry>& entry);
  void fillLevel(Node& panel, const SkillId& skillId, int level);
  void levelUp();
  void send();

  std::unique_ptr<SkillUpOwner> owner_;
  int index_;
  std::function<void()> changed_;
  std::vector<std::optional<SkillUpEntry>> entries_;
};

}  // namespace dw

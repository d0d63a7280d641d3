#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/Ids.h"
#include "session/models/UserTalent.h"

namespace dw {

struct HeroSkillLevel {
  /// "1" to "9" name a skill slot of the hero; any other text is the skill's own id.
  SkillId skillId{};
  /// The key of QX_M_SKILL.
  SkillId realSkillId{};
  int skillLevel = 0;
};

/// A hero: the player's own, another player's, or a preview. `heroId` and `heroIndex` together name it.
/// With an empty `heroId` it stands for the protagonist. Its attributes are asked of `HeroRoster`.
struct MyHero {
  HeroId heroId{};
  int64_t heroIndex = 0;
  int heroLv = 1;
  int star = 1;
  int rank = 0;
  int rare = 1;
  /// The reinforcement of the weapon slot.
  int slotlevel = 0;
  /// The `infoId` of the weapon; 0 for none.
  int64_t equipId = 0;
  bool isLock = false;
  int64_t value = 0;
  int64_t sp = 0;
  std::vector<HeroSkillLevel> skills{};
  /// The player's own: weapon, bond skills and class are then looked up in the player's models.
  bool userPokede = false;

  // What another player's record brings along instead.
  std::optional<EquipmentRecord> equipInfo{};
  std::vector<SkillId> fetters{};
  std::optional<UserTalent> userTalent{};

  bool isProtagonist() const { return heroId.empty(); }

  /// The sum of all skill levels.
  int64_t getSkilllevel() const {
    int64_t sum = 0;
    for (const HeroSkillLevel& skill : skills) sum += skill.skillLevel;
    return sum;
  }
};

}  // namespace dw

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "core/Ids.h"
#include "properties/LineUpText.h"

namespace dw {

/// A worn weapon or piece of armour. Rarity, type and item power give its core attributes.
struct LineUpPiece {
  ItemId equipId;
  int order = 1;
  int type = 0;
  int rare = 0;
  int ipower = 1;
  /// Reinforcement level of the slot that holds it.
  int slotlevel = 0;
};

struct LineUpHero {
  struct Skill {
    /// "1" to "9" name a skill position of the hero; any other text is the skill's own id.
    SkillId skillId;
    int skillLevel = 0;
  };

  HeroId heroId;
  /// Instance number, by which engine skill sets tell two copies of a hero apart.
  std::int64_t heroIndex = 0;
  int heroLv = 1;
  int star = 1;
  int rank = 0;
  std::optional<LineUpPiece> weapon{};
  std::vector<Skill> skills{};
  std::vector<SkillId> fetters{};
};

/// The protagonist's class, with what it wears and has chosen.
struct LineUpTalent {
  struct Skill {
    /// Row of the class's skill tree.
    int order = 0;
    /// Which skill of that row is chosen, from 1.
    int choice = 0;
    /// The player's own lead passes the learned level, which may be 0.
    int level = 0;
  };

  TalentId id;
  int level = 1;
  /// The weapon first, then the nine other pieces.
  std::array<std::optional<LineUpPiece>, 10> equip{};
  std::vector<Skill> skills{};
};

struct LineUpLead {
  /// Without one the lead takes a slot and adds nothing.
  std::optional<LineUpTalent> talent{};
  /// The player's own lead: only its suits act above level 1.
  bool userPokede = false;
};

using LineUpMember = std::variant<LineUpHero, LineUpLead>;

/// One side of a battle as plain values, already resolved by whoever owns the records behind them.
struct LineUp {
  /// In slot order.
  std::vector<LineUpMember> heroes{};
  /// One per team-skill slot. Another player's sets arrive keyed by engine, so they fill no slot.
  std::vector<ComposeSkillSet> teamSkills{};
};

}  // namespace dw

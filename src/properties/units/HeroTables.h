#pragma once

#include "properties/ItemCount.h"
#include "properties/table/Table.h"

namespace dw {

/// Combat classes (`position`) count from 0.
inline constexpr int kPositionCount = 7;
/// Skill slots of a hero and skill rows of a protagonist class; both count from 1.
inline constexpr int kHeroSkillSlots = 5;
inline constexpr int kTalentSkillRows = 6;

struct SkillBase;

struct HeroSkill {
  DW_ROW;
  DW_COLUMN(SkillId, skillid);
  DW_DEFAULT(int, skill_type);
  DW_DEFAULT(double, rate);
  DW_DEFAULT(double, power);
  DW_DEFAULT(double, init_magnification);
  DW_DEFAULT(double, level_magnification);
  DW_COLUMN(int, unlock);  ///< the slot that it fills

  /// The row of `skillid` in QX_M_SKILL, from `load_hero`; null when there is none.
  const SkillBase* definition = nullptr;
};

struct HeroBuffSkill {
  DW_ROW;
  DW_COLUMN(SkillId, skillid);
  DW_COLUMN(int, unlock_level);

  /// The row of `skillid` in QX_M_SKILL, from `load_hero`; null when there is none.
  const SkillBase* definition = nullptr;
};

/// A kind of hero.
struct HeroBase {
  DW_ROW;
  DW_KEY(HeroId, id);
  DW_DEFAULT(LocalText, name);
  DW_DEFAULT(LocalText, des);
  DW_DEFAULT(std::string, img, "1");
  DW_DEFAULT(int64_t, zhanli);
  DW_COLUMN(SkillId, normal_attack);
  DW_DEFAULT(int, bullet_type);  ///< 1 flies in an arc
  DW_DEFAULT(std::string, bullet, "bullet_0");
  DW_COLUMN(std::string, skeleton_model);
  DW_DEFAULT(std::string, skeleton_skin);
  DW_DEFAULT(std::string, author);
  DW_COLUMN(ItemId, chip);
  DW_COLUMN(int, quality);
  DW_COLUMN(int, position);
  DW_DEFAULT(int, branch);
  DW_DEFAULT(SkillId, branchskill);
  DW_DEFAULT(int, handbook, -1);  ///< 1 is listed in the collection book
  DW_COLUMN(double, health);
  DW_COLUMN(double, str);
  DW_COLUMN(double, inte);
  DW_COLUMN(double, vit);
  DW_COLUMN(double, spi);
  DW_COLUMN(double, ad);
  DW_COLUMN(double, ap);
  DW_COLUMN(double, arm);
  DW_COLUMN(double, mr);
  DW_COLUMN(std::vector<HeroSkill>, skill);
  DW_COLUMN(std::vector<HeroBuffSkill>, buffskill);  ///< five

  /// `skill` by slot, from `load_hero`.
  std::array<std::optional<HeroSkill>, kHeroSkillSlots> slots{};

  /// The skill of a slot from 1 to 5; null when it has none.
  const HeroSkill* SKILL(int slot) const {
    return slot >= 1 && slot <= kHeroSkillSlots && slots[slot - 1] ? &*slots[slot - 1] : nullptr;
  }
};

/// An item that grants one hero at a star.
struct HeroCard {
  DW_ROW;
  DW_KEY(ItemId, itemid);
  DW_COLUMN(LocalText, name);
  DW_COLUMN(LocalText, des);
  DW_COLUMN(HeroId, heroid);
  DW_COLUMN(int, star);
  DW_DEFAULT(int, count, 1);
};

/// A class that a new player may pick, with the hero cards of the first three events.
struct StartingChoice {
  DW_ROW;
  DW_KEY(int, order);
  DW_COLUMN(TalentId, id);
  DW_COLUMN(LocalText, des);
  DW_COLUMN(ItemId, event1);
  DW_COLUMN(ItemId, event2);
  DW_COLUMN(ItemId, event3);
  DW_COLUMN(ItemId, event4);
  DW_COLUMN(ItemId, event5);
};

struct TalentSkillRow {
  DW_ROW;
  DW_COLUMN(int, order);
  DW_COLUMN(SkillId, skill1);
  DW_DEFAULT(SkillId, skill2);
  DW_DEFAULT(int, skill_type);
  DW_DEFAULT(double, rate);
  DW_DEFAULT(double, power);
  DW_DEFAULT(double, init_magnification);
  DW_DEFAULT(double, level_magnification);

  /// The skill of choice 1 or 2; empty when the row offers no such choice.
  SkillId choice(int number) const { return number == 1 ? skill1 : number == 2 ? skill2 : SkillId(); }
};

/// A class of the protagonist.
struct TalentBase {
  DW_ROW;
  DW_KEY(TalentId, id);
  DW_COLUMN(int, order);
  DW_COLUMN(LocalText, name);
  DW_COLUMN(LocalText, des);
  DW_COLUMN(SkillId, normal_attack);
  DW_DEFAULT(int, position, 1);
  DW_DEFAULT(int, bullet_type);
  DW_DEFAULT(std::string, bullet, "bullet_0");
  DW_COLUMN(std::string, skeleton_model);
  DW_DEFAULT(std::string, skeleton_skin);
  DW_DEFAULT(int, quality, 6);
  DW_COLUMN(double, health);
  DW_COLUMN(double, str);
  DW_COLUMN(double, inte);
  DW_COLUMN(double, vit);
  DW_COLUMN(double, spi);
  DW_COLUMN(double, ad);
  DW_COLUMN(double, ap);
  DW_COLUMN(double, arm);
  DW_COLUMN(double, mr);
  DW_COLUMN(std::vector<TalentSkillRow>, skill);  ///< six, in order

  /// The skill of a row and a choice, both from 1; empty when there is none.
  SkillId skillOf(int row, int choice) const {
    return row >= 1 && row <= static_cast<int>(skill.size()) ? skill[row - 1].choice(choice) : SkillId();
  }
};

/// A ready-made line-up.
struct PresetTeam {
  struct EngineSkill {
    DW_ROW;
    DW_COLUMN(int, position);
    DW_COLUMN(SkillId, skill);
  };
  struct Engine {
    DW_ROW;
    DW_COLUMN(int, order);
    DW_COLUMN(EngineId, id);
    DW_COLUMN(std::vector<EngineSkill>, skilllist);
  };
  struct Piece {
    DW_ROW;
    DW_DEFAULT(int, position);
    DW_COLUMN(ItemId, id);
    DW_COLUMN(int, order);
    DW_COLUMN(int, level);
  };
  struct LeadSkill {
    DW_ROW;
    DW_COLUMN(int, order);
    DW_COLUMN(std::string, id);  ///< the choice; "0" is none
    DW_COLUMN(int, level);
  };
  struct Lead {
    DW_ROW;
    DW_COLUMN(TalentId, id);
    DW_COLUMN(int, level);
    DW_COLUMN(std::vector<LeadSkill>, skilllist);
    DW_COLUMN(std::vector<Piece>, equip);
  };
  struct Hero {
    DW_ROW;
    DW_COLUMN(int, position);
    DW_COLUMN(HeroId, id);
    DW_COLUMN(int, star);
    DW_COLUMN(int, rank);
    DW_COLUMN(int, level);
    // The levels of the five skill slots.
    DW_COLUMN(std::string, skill1);
    DW_COLUMN(std::string, skill2);
    DW_COLUMN(std::string, skill3);
    DW_COLUMN(std::string, skill4);
    DW_COLUMN(std::string, skill5);
    DW_COLUMN(Piece, equip);
  };

  DW_ROW;
  DW_KEY(std::string, id);
  DW_COLUMN(LocalText, name);
  DW_COLUMN(std::string, touxiang);
  DW_COLUMN(int64_t, zhanli);
  DW_COLUMN(std::vector<Engine>, engine);
  DW_COLUMN(std::vector<Lead>, zhujue);
  DW_COLUMN(std::vector<Hero>, hero);
};

struct HeroTables {
  DW_TABLES;
  DW_TABLE(HeroBase, QX_HERO);
  DW_TABLE(HeroCard, QX_HEROLOOT);
  DW_TABLE(StartingChoice, QX_CHOOSE);
  DW_TABLE(TalentBase, QX_TALENT);
  DW_TABLE(PresetTeam, QX_TEAM);

  /// The rows of QX_HERO, once their slots are filled.
  Table<HeroBase> QX_M_HERO{"QX_M_HERO"};
};

}  // namespace dw

#pragma once

#include <vector>

#include "areas/heroes/SkillUp.h"
#include "core/Ids.h"
#include "session/rules/LineUps.h"

namespace dw {

class Session;
struct GameData;
struct MyHero;
struct SkillBase;

/// One of a hero's active skills, as its kind names it and as the hero has learned it.
struct LocalSkill {
  /// The slot of the kind, from 1, which also picks the caps and costs of the skill.
  int slot = 0;
  SkillId skillid{};
  const SkillBase* skillAttr = nullptr;
  int skillLevel = 0;
  /// Not learned.
  bool lock = true;
  /// The name under which the server lists the skill; an unlearned one is asked for by its slot.
  SkillId skillIndex{};
};

/// The hero's skills of slots 1 to 3 that its kind fills, in slot order.
std::vector<LocalSkill> localSkills(const GameData& data, const MyHero& hero);

/// Some learned skill is below what the hero's level allows.
bool canSkillup(const GameData& data, const MyHero& hero);

/// A kind at its highest: the top level, every star and the top skill levels, without rank or weapon.
MyHero pokedexHero(const GameData& data, const HeroId& heroId);

/// Where a hero's skill bars are: each group holds bars named `bar` and a number, each bar a "TalentBar".
struct SkillBarGroups {
  std::string active;
  std::string team;
  std::string passive;
  std::string bar;
  /// Only the icon opens the tooltip, not the whole bar.
  bool iconOnly = false;
};

/// Fills the active, team and passive bars of the hero, stacks each group's shown bars from its top, and
/// gives the active skills. `heroPos` and `whose` pick the line-up whose bonuses count.
std::vector<LocalSkill> showSkillBars(AppBase& app, const Node& root, const MyHero& hero,
                                      const SkillBarGroups& groups, int heroPos, Whose whose);

/// The skills of one of the player's heroes, read from the record that the replies keep up to date.
class HeroSkillOwner : public SkillUpOwner {
 public:
  HeroSkillOwner(Session& session, HeroId heroId, int64_t heroIndex)
      : session_(session), heroId_(std::move(heroId)), heroIndex_(heroIndex) {}

  std::vector<std::optional<SkillUpEntry>> skillInfos() const override;
  int ownerLevel() const override;
  int highestLevel(int slot) const override;
  int levelCap(int slot) const override;
  int levelFor(int slot, int skillLevel) const override;
  const SkillStep* step(int slot, int skillLevel) const override;
  void btnSkillupClick(int slot, const Lifetime& owner, std::function<void()> done) override;
  bool gone() const override { return hero() == nullptr; }

 private:
  const MyHero* hero() const;

  Session& session_;
  HeroId heroId_;
  int64_t heroIndex_;
};

}  // namespace dw

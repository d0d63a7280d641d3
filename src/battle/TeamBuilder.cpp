#include "battle/TeamBuilder.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/Log.h"
#include "properties/GameData.h"
#include "properties/items/Equipment.h"
#include "properties/units/Growth.h"

namespace dw {
namespace {

/// The level at which a hero has learned the skill of a slot; 0 when it has not.
int learnedLevel(const LineUpHero& hero, int skillSlot, const SkillId& skill) {
  for (const LineUpHero::Skill& entry : hero.skills) {
    const std::string& name = entry.skillId.str();
    const bool namesSlot = name.size() == 1 && name[0] >= '1' && name[0] <= '9';
    if (namesSlot ? name[0] - '0' == skillSlot : entry.skillId == skill) return entry.skillLevel;
  }
  return 0;
}

class TeamBuilder {
 public:
  TeamBuilder(CombatTeam& team, const LineUp& lineUp) : team_(team), data_(team.data()) {
    team_.heros.reserve(team_.heros.size() + lineUp.heroes.size());
    heroskill_.reserve(lineUp.heroes.size() * std::max(kHeroSkillSlots, kTalentSkillRows));
    for (const LineUpMember& member : lineUp.heroes)
      std::visit([this](const auto& who) { add(who); }, member);
    if (team_.count() > 0) team_.averageLv = total_level_ / team_.count();
    for (const ComposeSkillSet& set : lineUp.teamSkills)
      team_.teamSkill.push_back(teamSkillSlot(set, lineUp));
  }

  /// Adds the queued skills, which had to wait until every bonus to their levels was known.
  void check_heroskill() {
    for (const QueuedSkill& queued : heroskill_) {
      const SkillBase* definition = queued.definition ? queued.definition : data_.QX_M_SKILL.find(queued.id);
      if (!definition) {
        team_.addSkill(queued.id, queued.level, queued.slot);  // which reports it
        continue;
      }
      const int bonus = team_.heroskillup.get_sklvup(*definition, queued.slot, queued.position, queued.layer);
      if (SkillInstance* skill = team_.addSkill(*definition, queued.level + bonus, queued.slot))
        skill->sk_up = bonus;
    }
  }

 private:
  struct QueuedSkill {
    /// Kept only without a definition, which spares a copy for most of the forty skills a side queues.
    SkillId id;
    /// Found at load for a hero's own skills.
    const SkillBase* definition;
    int level, slot, position, layer;
  };

  void add(const LineUpHero& hero) {
    const HeroBase* row = data_.QX_M_HERO.find(hero.heroId);
    if (!row) return log::warn("missing hero {}", hero.heroId);

    CombatHero& slot = addSlot(*row, heroAttributes(data_, *row, hero.heroLv, hero.star, hero.rank));
    slot.heroId = hero.heroId;
    slot.img = row->img;
    total_level_ += hero.heroLv;
    if (hero.weapon) wear(*hero.weapon, true);
    for (int layer = kHeroSkillSlots; layer >= 1; --layer) {
      const HeroSkill* skill = row->SKILL(layer);
      const int level = skill ? learnedLevel(hero, layer, skill->skillid) : 0;
      if (level != 0)
        heroskill_.push_back({skill->definition ? SkillId() : skill->skillid, skill->definition, level,
                              slot.heroIndex, row->position, layer});
    }
    for (size_t i = 0; i < hero.fetters.size(); ++i) {
      // The server names them, mostly in the order of the hero's own buff skills, whose rows are found.
      const SkillId& fetter = hero.fetters[i];
      const bool known =
          i < row->buffskill.size() && row->buffskill[i].definition && row->buffskill[i].skillid == fetter;
      if (known) {
        team_.addSkill(*row->buffskill[i].definition, 1, slot.heroIndex);
      } else {
        team_.addSkill(fetter, 1, slot.heroIndex);
      }
    }
  }

  void add(const LineUpLead& lead) {
    const TalentBase* row = lead.talent ? data_.QX_TALENT.find(lead.talent->id) : nullptr;
    if (lead.talent && !row) row = data_.QX_TALENT.find(TalentId("1"));
    if (!row) {
      team_.heros.push_back({.heroIndex = team_.count() + 1});
      return;
    }

    const LineUpTalent& talent = *lead.talent;
    CombatHero& slot = addSlot(*row, talentAttributes(data_, *row, talent.level));
    slot._talentid = row->id;
    total_level_ += talent.level / 2.0;
    std::array<const Suit*, std::tuple_size_v<decltype(talent.equip)>> suits{};
    size_t suited = 0;
    for (size_t i = 0; i < talent.equip.size(); ++i) {
      if (!talent.equip[i]) continue;
      const EquipBase* kind = wear(*talent.equip[i], i == 0);
      if (kind && kind->suit) suits[suited++] = kind->suit;
    }
    addSuits(std::span(suits).first(suited), lead.userPokede);
    for (const LineUpTalent::Skill& skill : talent.skills) {
      // The player's own lead keeps a skill of level 0, which a bonus may raise.
      if (skill.level <= 0 && !lead.userPokede) continue;
      heroskill_.push_back({row->skillOf(skill.order, skill.choice), nullptr, skill.level, slot.heroIndex,
                            kLeadPosition, skill.order});
    }
  }

  CombatHero& addSlot(const auto& row, const UnitAttributes& attributes) {
    team_.base[Attr::spi] += attributes.spi;
    team_.base[Attr::vit] += attributes.vit;
    team_.base[Attr::str] += attributes.str;
    team_.base[Attr::inte] += attributes.inte;
    team_.base[Attr::health] += attributes.health;
    team_.base[Attr::arm] += attributes.arm;
    team_.base[Attr::mr] += attributes.mr;
    // Filled in place: a slot holds seven texts.
    CombatHero& slot = team_.heros.emplace_back();
    slot.heroIndex = team_.count();
    slot.ad = attributes.ad;
    slot.ap = attributes.ap;
    slot.normal_attack = row.normal_attack;
    slot.skeleton_model = row.skeleton_model;
    slot.skeleton_skin = row.skeleton_skin;
    return slot;
  }

  /// Puts a piece on the slot that was added last. Returns its kind, null when neither table has it.
  const EquipBase* wear(const LineUpPiece& worn, bool isWeapon) {
    // The kind is that of either table, weapons first; only the wearer's own table lends its skill.
    const EquipBase* weapon = data_.QX_EQUIP.find(worn.equipId);
    const EquipBase* armour = isWeapon && weapon ? nullptr : data_.QX_ARMOR.find(worn.equipId);
    const EquipBase* kind = weapon ? weapon : armour;
    const bool defined = isWeapon ? weapon != nullptr : armour != nullptr;
    // A defined piece of armour brings nothing but its skill.
    if (isWeapon || !defined) {
      const CoreAttributes core = coreAttributes(data_, worn.rare, worn.type, worn.ipower);
      if (isWeapon) {
        team_.heros.back().ad += core.ad;
        team_.heros.back().ap += core.ap;
      }
      if (!defined) {
        team_.equips[Attr::team_ad] += core.team_ad;
        team_.equips[Attr::team_ap] += core.team_ap;
        team_.equips[Attr::arm] += core.arm;
        team_.equips[Attr::mr] += core.mr;
        return kind;
      }
    }
    if (const EquipVariant* variant = kind->variant(worn.order)) {
      addGearSkill(variant->skill, variant->definition, variant->skilllevel, worn.slotlevel);
    }
    return kind;
  }

  /// The suit of each piece that has one; the suits act in the order of their ids.
  void addSuits(std::span<const Suit*> suits, bool atOwnLevel) {
    std::ranges::sort(suits, {}, [](const Suit* suit) -> const std::string& { return suit->id; });
    for (auto first = suits.begin(); first != suits.end();) {
      const auto last = std::find_if(first, suits.end(), [&](const Suit* suit) { return suit != *first; });
      const auto worn = last - first;
      for (const SuitBonus& effect : (*first)->suit) {
        if (effect.count > worn) break;
        addGearSkill(effect.skill, nullptr, atOwnLevel ? effect.skilllevel : 1, std::nullopt);
      }
      first = last;
    }
  }

  /// `definition` is that of `id` when the caller has found it.
  void addGearSkill(const SkillId& id, const SkillBase* definition, int level, std::optional<int> slotLevel) {
    const int slot = team_.count();
    const SkillInstance* skill = definition ? team_.addSkill(*definition, level, slot, slotLevel)
                                            : team_.addSkill(id, level, slot, slotLevel);
    if (!skill) return;
    for (const SkillLevelBonus& bonus : skill->base->skillup) {
      if (const StateBase* state = data_.QX_M_STATE.find(bonus.addstate)) {
        team_.heroskillup.add_skillup_state(*state,
                                            bonus.statetarget == StateTarget::Hero ? slot : kWholeSide);
      } else if (!bonus.addstate.empty()) {
        log::error("state error, STATE {} no found", bonus.addstate);
      }
    }
  }

  TeamSkillSlot teamSkillSlot(const ComposeSkillSet& set, const LineUp& lineUp) const {
    const EngineRow* engine = data_.QX_ENGINE.find(set.icon);
    if (!engine) return {};
    // One turn more, because the turn end that opens a turn lowers the cool-down before it is tested.
    TeamSkillSlot slot{.icon = engine->img,
                       .rare = engine->rare,
                       .engineskill = engine->skill,
                       .engineDefinition = data_.QX_M_SKILL.find(engine->skill),
                       .name = set.name,
                       .composeSkillCD = engine->cd + 1,
                       .skill_cd = engine->startcd + 1};
    for (const ComposeSkillSet::Entry& entry : set.entries) {
      if (entry.roleId.empty() || entry.roleIndex < 0 || entry.skillId.empty()) continue;
      for (int place = 1; const LineUpMember& member : lineUp.heroes) {
        const auto* hero = std::get_if<LineUpHero>(&member);
        if (hero && hero->heroIndex == entry.roleIndex && hero->heroId == entry.roleId) {
          const SkillBase* skill = data_.QX_M_SKILL.find(entry.skillId);
          slot.members.push_back({place, entry.skillId, skill ? skill->skilltype : SkillType{}, skill});
        }
        ++place;
      }
    }
    return slot;
  }

  CombatTeam& team_;
  const GameData& data_;
  double total_level_ = 0;
  std::vector<QueuedSkill> heroskill_;
};

}  // namespace

CombatTeam createTeamOnly(const GameData& data, std::string name, const LineUp& lineUp) {
  CombatTeam team(std::make_shared<BattleContext>(data), std::move(name));
  TeamBuilder{team, lineUp};
  return team;
}

CombatTeam createTeam(const GameData& data, std::string name, const LineUp& lineUp) {
  return createTeam(std::make_shared<BattleContext>(data), BattleSide::Player, std::move(name), lineUp);
}

CombatTeam createTeam(std::shared_ptr<BattleContext> context, BattleSide side, std::string name,
                      const LineUp& lineUp, StateSet states) {
  CombatTeam team(std::move(context), std::move(name), side);
  states.clear();
  team.allState = std::move(states);
  TeamBuilder(team, lineUp).check_heroskill();
  team.addDefaultState();
  team.reset_hp();
  return team;
}

int64_t lineUpPower(const GameData& data, const LineUp& lineUp) {
  return createTeamOnly(data, "", lineUp).get_zhanli();
}

std::optional<LineUpPiece> cataloguePiece(const GameData& data, const ItemId& itemId, int slotlevel) {
  const EquipBase* kind = findEquipKind(data, itemId);
  if (!kind || kind->list.empty()) return std::nullopt;
  return LineUpPiece{.equipId = itemId,
                     .type = kind->type,
                     .rare = kind->list.front().rare,
                     .ipower = kind->static_ipower,
                     .slotlevel = slotlevel};
}

}  // namespace dw

/*
 * Joins what a hero's kind defines with what the hero has learned, and shows or levels up the
 * result. localSkills() does the joining, and the other functions build on its list. A slot is the
 * kind's own number from 1 to 3, while a place counts the entries of that list, so the two differ
 * once a slot is empty. HeroSkillOwner takes places from its caller and turns them into slots for
 * the tables, or into the skill's server name for the request.
 */
#include "areas/heroes/HeroSkills.h"

#include <fmt/format.h>

#include "kit/dialogs/SkillTips.h"
#include "kit/text/Titles.h"
#include "platform/Ui.h"
#include "properties/GameData.h"
#include "properties/units/Growth.h"
#include "protocol/envelope.proto.h"
#include "protocol/heroes.proto.h"
#include "session/Session.h"
#include "session/models/HeroRoster.h"

namespace dw {
namespace {

constexpr int kActiveSlots = 3;
constexpr int kSkillLevelUp = 4;

// Gives 0 for a slot outside the table, which includes the 0 that slotOfPlace() returns for a
// place without a skill.
int highestSkillLevel(const GameData& data, int slot) {
  const auto& caps = data.SKILL_MAXLEVEL;
  return slot >= 1 && static_cast<size_t>(slot) <= caps.size() ? caps[slot - 1].level : 0;
}

}  // namespace

// An unknown kind gives an empty list. A filled slot the hero has not learned still gets an entry,
// with level 0, the lock set and its slot number as skillIndex.
std::vector<LocalSkill> localSkills(const GameData& data, const MyHero& hero) {
  std::vector<LocalSkill> skills;
  const HeroBase* kind = data.QX_M_HERO.find(hero.heroId);
  if (!kind) return skills;
  for (int slot = 1; slot <= kActiveSlots; ++slot) {
    const HeroSkill* defined = kind->SKILL(slot);
    if (!defined || defined->skillid.empty()) continue;
    LocalSkill& skill = skills.emplace_back(LocalSkill{.slot = slot,
                                                       .skillid = defined->skillid,
                                                       .skillAttr = data.QX_M_SKILL.find(defined->skillid),
                                                       .skillIndex = SkillId(std::to_string(slot))});
    // Learned skills are matched by the slot their id belongs to, not by their position in the
    // hero's list.
    const auto learned = std::ranges::find_if(hero.skills, [&](const HeroSkillLevel& entry) {
      return heroSkillSlot(*kind, entry.skillId) == slot;
    });
    if (learned == hero.skills.end()) continue;
    skill.skillLevel = learned->skillLevel;
    skill.lock = false;
    skill.skillIndex = learned->skillId;
  }
  return skills;
}

namespace {

/// The kind's slot of the skill in a place of the dialog: the places list the filled slots in order.
int slotOfPlace(const GameData& data, const MyHero* hero, int place) {
  // With slots 1 and 3 filled and slot 2 empty, place 2 gives slot 3 and place 3 gives 0.
  if (!hero) return 0;
  const std::vector<LocalSkill> skills = localSkills(data, *hero);
  return place >= 1 && static_cast<size_t>(place) <= skills.size() ? skills[place - 1].slot : 0;
}

}  // namespace

// Locked skills do not count. A learned skill at level 12 with a cap of 15 is enough for true.
bool canSkillup(const GameData& data, const MyHero& hero) {
  return std::ranges::any_of(localSkills(data, hero), [&](const LocalSkill& skill) {
    return !skill.lock && skill.skillLevel < heroSkillCap(data, hero.heroLv, skill.slot);
  });
}

// Builds a record from the tables alone. The level is the number of rows in QX_UPGRADE, and each
// skill gets the cap for that level. An unknown kind leaves the skills empty.
MyHero pokedexHero(const GameData& data, const HeroId& heroId) {
  constexpr int kCollectionRarity = 10;
  MyHero hero{.heroId = heroId,
              .heroLv = data.QX_UPGRADE.count(),
              .star = data.MAX_STAR,
              .rare = kCollectionRarity,
              .userPokede = true};
  const HeroBase* kind = data.QX_M_HERO.find(heroId);
  for (int slot = 1; slot <= kActiveSlots && kind; ++slot) {
    const HeroSkill* defined = kind->SKILL(slot);
    if (!defined) continue;
    hero.skills.push_back({.skillId = defined->skillid,
                           .realSkillId = defined->skillid,
                           .skillLevel = heroSkillCap(data, hero.heroLv, slot)});
  }
  return hero;
}

namespace {

constexpr float kBarGap = 8;

/// Puts the shown bars of a group under each other from its top, and makes the group as tall as they are.
void stackBars(Node& group) {
  std::vector<Node*> bars = group.children();
  // Hidden bars take no room, so visibility has to be set before a group is stacked.
  std::erase_if(bars, [](const Node* bar) { return !bar->visible(); });
  float height = 0;
  for (const Node* bar : bars) height += bar->height() + kBarGap;
  // The last bar has no gap below it, and the max keeps a group without shown bars at height 0.
  // Three bars of 100 make 3 * 108 - 8 = 316, and are placed at 216, 108 and 0.
  group.setSize(group.width(), std::max(0.f, height - kBarGap));
  float top = group.height();
  for (Node* bar : bars) {
    top -= bar->height();
    bar->setPosition(bar->x(), top);
    top -= kBarGap;
  }
}

/// Team and passive skills have no level of their own.
void hideLevel(const Node& bar) {
  for (const char* part : {"Text_level_value", "ui_skill_levelbg_0"})
    bar.child("TalentBar/Layout_level").child(part).hide();
}

void showBarSkill(const Node& bar, const SkillBase& skill) {
  bar.child<Image>("TalentBar/Image_Type").setImage(fmt::format("skill_skillTag{}.png", skill.skilltag));
  bar.child<Image>("TalentBar/Layout_level/Image_skill").setImage(skill.iconPath());
}

/// The node that opens the tooltip: the whole bar, or its icon.
Node& tapArea(Node& bar, const SkillBarGroups& groups) {
  return groups.iconOnly ? bar.child("TalentBar/Layout_level/Image_skill") : bar;
}

}  // namespace

// Expects a hero whose kind is in QX_M_HERO. It can run again on the same nodes, since it sets the
// visibility, texts and tap handler of the bars it shows anew. The returned list also holds skills
// whose bar is hidden for want of a table entry.
std::vector<LocalSkill> showSkillBars(AppBase& app, const Node& root, const MyHero& hero,
                                      const SkillBarGroups& groups, int heroPos, Whose whose) {
  const GameData& data = app.data();
  const HeroBase& kind = data.QX_M_HERO.at(hero.heroId);
  std::vector<LocalSkill> skills = localSkills(data, hero);

  Node& active = root.child(groups.active);
  for (int number = 1; number <= kActiveSlots; ++number) {
    Node& bar = active.child(fmt::format("{}{}", groups.bar, number));
    // Bars go by slot, not by place, so an empty slot 2 hides bar 2 and slot 3 stays on bar 3.
    const auto skill = std::ranges::find(skills, number, &LocalSkill::slot);
    bar.setVisible(skill != skills.end() && skill->skillAttr);
    if (!bar.visible()) continue;
    showBarSkill(bar, *skill->skillAttr);
    bar.child("TalentBar/Image_lock").setVisible(skill->lock);
    Node& level = bar.child("TalentBar/Layout_level");
    const int bonus = getSkillUpLevel(app.session(), skill->skillid, heroPos, kind.position, number, whose);
    // A bonus counts only on a learned skill. Level 10 with a bonus of 2 hides the plain name and
    // level and shows one rich text ending in " LV12".
    const bool raised = skill->skillLevel > 0 && bonus > 0;
    Text& name =
        level.child<Text>("Text_Name").setVisible(!raised).setTextBy(localized(skill->skillAttr->name));
    level.child<Text>("Text_level_value")
        .setVisible(!raised)
        .setText(fmt::format(" Lv.{}", skill->skillLevel));
    // The rich text is added as an extra node, so one from an earlier call must go, or it would
    // remain beside the new content.
    if (Node* old = level.find("Text_Raised")) old->remove();
    if (raised) {
      level
          .add(replaceRichText(name, skill->skillAttr->name.str(),
                               fmt::format(" LV{}", skill->skillLevel + bonus)))
          .setName("Text_Raised");
    }
    // The handler copies its values because the tap comes after the local list is out of reach.
    // The level is the one shown at filling, but the bonus is worked out again at the tap.
    tapArea(bar, groups)
        .onClick([&app, heroPos, whose, id = skill->skillid, slot = number, level = skill->skillLevel,
                  position = kind.position] {
          showSkillDetail(app, id, level, getSkillUpLevel(app.session(), id, heroPos, position, slot, whose));
        });
  }
  stackBars(active);

  Node& team = root.child(groups.team);
  for (int number = 1; number <= static_cast<int>(kHeroSkillSlots); ++number) {
    Node& bar = team.child(fmt::format("{}{}", groups.bar, number));
    // A kind may list fewer team skills than there are bars; the bars left over are hidden.
    const HeroBuffSkill* buff =
        static_cast<size_t>(number) <= kind.buffskill.size() ? &kind.buffskill[number - 1] : nullptr;
    const SkillBase* skill = buff ? data.QX_SKILL.find(buff->skillid) : nullptr;
    bar.setVisible(skill);
    if (!skill) continue;
    showBarSkill(bar, *skill);
    hideLevel(bar);
    // A team skill opens by hero level alone. With an unlock level of 30, a hero of level 29 sees
    // "Lv.30" and the unlock word under a lock, and the tooltip opens at level 0 instead of 1.
    const bool open = hero.heroLv >= buff->unlock_level;
    bar.child<Text>("TalentBar/Layout_level/Text_Name").setTextBy(inEveryLanguage([&] {
      return open ? skill->name.str() : fmt::format("Lv.{}{}", buff->unlock_level, MY_STRING("unlock"));
    }));
    bar.child("TalentBar/Image_lock").setVisible(!open);
    tapArea(bar, groups).onClick([&app, id = buff->skillid, open] {
      showSkillDetail(app, id, open ? 1 : 0);
    });
  }
  stackBars(team);

  Node& passive = root.child(groups.passive);
  // The passive group uses a single bar, numbered 1, which is never locked.
  Node& bar = passive.child(groups.bar + "1");
  const SkillBase* branch = kind.branchskill.empty() ? nullptr : data.QX_SKILL.find(kind.branchskill);
  bar.setVisible(branch);
  if (branch) {
    showBarSkill(bar, *branch);
    hideLevel(bar);
    bar.child<Text>("TalentBar/Layout_level/Text_Name").setTextBy(localized(branch->name));
    bar.child("TalentBar/Image_lock").hide();
    tapArea(bar, groups).onClick([&app, id = kind.branchskill] { showSkillDetail(app, id, 1); });
  }
  stackBars(passive);
  return skills;
}

// Looked up afresh at each call, since the roster can change while a dialog is open. Null means
// the hero is no longer there, which gone() reports.
const MyHero* HeroSkillOwner::hero() const {
  return session_.myHero.find(heroId_, heroIndex_);
}

// Entry i belongs to place i + 1, and each one is filled because localSkills() has already left
// out the empty slots.
std::vector<std::optional<SkillUpEntry>> HeroSkillOwner::skillInfos() const {
  std::vector<std::optional<SkillUpEntry>> entries;
  if (const MyHero* record = hero()) {
    for (const LocalSkill& skill : localSkills(session_.context.data, *record))
      entries.emplace_back(SkillUpEntry{.skillId = skill.skillid, .level = skill.skillLevel});
  }
  return entries;
}

int HeroSkillOwner::ownerLevel() const {
  const MyHero* record = hero();
  return record ? record->heroLv : 0;
}

// The table's limit for the slot, whatever the hero's level; levelCap() gives what the present
// level allows.
int HeroSkillOwner::highestLevel(int place) const {
  return highestSkillLevel(session_.context.data, slotOfPlace(session_.context.data, hero(), place));
}

int HeroSkillOwner::levelCap(int place) const {
  const int slot = slotOfPlace(session_.context.data, hero(), place);
  return slot == 0 ? 0 : heroSkillCap(session_.context.data, ownerLevel(), slot);
}

int HeroSkillOwner::levelFor(int place, int skillLevel) const {
  return getLevelBySkill(session_.context.data, slotOfPlace(session_.context.data, hero(), place),
                         skillLevel);
}

const SkillStep* HeroSkillOwner::step(int place, int skillLevel) const {
  const MyHero* record = hero();
  const HeroBase* kind = record ? session_.context.data.QX_M_HERO.find(record->heroId) : nullptr;
  if (!kind) return nullptr;
  return heroSkillStep(session_.context.data, *kind, slotOfPlace(session_.context.data, record, place),
                       skillLevel);
}

// Does nothing when the hero is gone or the place has no skill. It changes no level itself, and
// `done` runs only on success.
void HeroSkillOwner::btnSkillupClick(int place, const Lifetime& owner, std::function<void()> done) {
  const MyHero* record = hero();
  if (!record) return;
  const std::vector<LocalSkill> skills = localSkills(session_.context.data, *record);
  if (place < 1 || static_cast<size_t>(place) > skills.size()) return;

  Request request = session_.netcmd.reset();
  auto& command = *request->mutable_herolevelupcommand();
  command.set_leveluptype(kSkillLevelUp);
  command.set_heroid(heroId_.str());
  command.set_infoid(heroIndex_);
  // The server's own name is sent, not skillid: an unlearned skill in slot 2 goes out as "2".
  command.set_skillid(skills[place - 1].skillIndex.str());
  session_.netcmd.postRequest(std::move(request), owner, {}, onSuccess([done = std::move(done)] {
                                if (done) done();
                              }));
}

}  // namespace dw

/*
 * Builds a scrolling sheet of a line-up's battle figures. On creation it makes one combat team
 * from the heroes and engine sets, and the sections then read that team and append rows to the
 * same list, so the order of the calls is the order on screen. Figures pass through one formatter,
 * which takes label and number format from a single translated text and picks the colour. Skills
 * pass through one bar builder, with a chance for those a battle picks and without one for those
 * in engines. The team is gone once creation ends, so nothing here refreshes later.
 */
#include "areas/teams/TeamDetailScene.h"

#include <fmt/format.h>

#include "battle/TeamBuilder.h"
#include "core/Format.h"
#include "kit/dialogs/RuleDialog.h"
#include "kit/text/Titles.h"
#include "properties/GameData.h"
#include "session/Session.h"
#include "session/rules/LineUps.h"

namespace dw {
namespace {

constexpr float kRowWidth = 560;
constexpr float kHeaderHeight = 35, kRowHeight = 27, kBarHeight = 37;
constexpr Color kHeading{239, 201, 135};
constexpr Color kLabel{239, 228, 200};
constexpr Color kGood{52, 255, 47};
constexpr Color kBad{255, 0, 0};
// The value at which armour or resistance shows an effect of half: 500 / (500 + 500) is 50%.
constexpr double kArmourScale = 500;
constexpr double kReductionCap = 85;
constexpr const char* kCheerState = "100000";

// `key` names the translated text and also selects the special cases in sheetFigure; `icon`
// completes the file name of the picture.
struct Figure {
  Attr attr;
  const char* key;
  const char* icon;
};

// One inner pair is one row on the sheet, left figure first.
constexpr Figure kBase[][2] = {
    {{Attr::str, "str", "7_95"}, {Attr::inte, "inte", "44_35"}},
    {{Attr::vit, "vit", "44_39"}, {Attr::spi, "spi", "44_52"}},
    {{Attr::team_ad, "team_ad", "4_65"}, {Attr::team_ap, "team_ap", "4_67"}},
    {{Attr::rating_per, "rating_per", "16_57"}, {Attr::ratingdamage_per, "ratingdamage_per", "16_53"}},
    {{Attr::steal_per, "steal_per", "4_96"}, {Attr::heal_per, "heal_per", "42_1"}},
    {{Attr::atkspeed, "atkspeed", "17_85"}, {Attr::resourcespeed, "resourcespeed", "95_121"}},
    {{Attr::damaup, "damaup", "44_34"}, {Attr::jianshang_per, "jianshang_per", "45_7"}},
    {{Attr::fallenup_per, "fallenup_per", "95_122"}, {Attr::dotup, "dotup", "44_125"}},
    {{Attr::fireup, "fireup", "3_114"}, {Attr::refire, "refire", "44_65"}},
    {{Attr::iceup, "iceup", "3_115"}, {Attr::reice, "reice", "44_66"}},
    {{Attr::lightup, "lightup", "3_120"}, {Attr::relight, "relight", "44_71"}},
    {{Attr::darkup, "darkup", "44_38"}, {Attr::redark, "redark", "44_72"}},
};

std::unique_ptr<Node> emptyRow(float height) {
  auto row = std::make_unique<Node>();
  row->setSize({kRowWidth, height});
  return row;
}

/// An icon, a label and a value, from `x`, ending at `right`.
void addFigure(Node& row, float x, float right, const char* icon, const SheetFigure& figure) {
  row.add<Image>(fmt::format("detail/icon{}.png", icon)).setScale(.4f).setPosition(x, 13);
  Text& label = row.add<Text>(figure.label, 21).setAnchor(0, .5f).setPosition(x + 15, 13).setColor(kLabel);
  // The value goes in before the label is limited, because its width decides what is left. With x
  // 20, right 270 and a value 60 wide, the label gets 270 - 20 - 15 - 60 - 8 = 167.
  const Text& value =
      row.add<Text>(figure.value, 21).setAnchor(1, .5f).setPosition(right, 13).setColor(figure.colour);
  // The label takes whatever the value leaves, so that a long English name keeps a readable size.
  label.setMaxWidth(right - x - 15 - value.width() - 8);
}

}  // namespace

SheetFigure sheetFigure(std::string_view key, double value) {
  // These three stay green even at zero or below, where other figures turn plain or red.
  const bool core = key == "totalHp" || key == "arm" || key == "mr";
  std::string suffix;
  // A reduction of 92 is written as 85 with the suffix. The suffix joins the text before the
  // split, so it ends up behind the number.
  if (key == "jianshang_per" && value >= kReductionCap) {
    value = kReductionCap;
    suffix = MY_STRING("effect_max");
  }
  // The text holds the label, a colon and the format of the value.
  const std::string format = MY_STRING(key) + suffix;
  // Not `find`: g++ 12 warns about its inlined search here, wrongly.
  const size_t colon = std::ranges::find(format, ':') - format.begin();
  // A text such as "Armour:%d" splits into the label "Armour" and the format "%d". Without a colon
  // the whole text is the label and "%d" is the format.
  SheetFigure figure{.label = format.substr(0, colon),
                     .value = formatText(colon == format.size() ? "%d" : format.substr(colon + 1), value),
                     .colour = core || value > 0 ? kGood
                               : value < 0       ? kBad
                                                 : kLabel};
  // The effect follows the plain number: 1000 armour adds 1000 / 1500 * 100, about 66.7.
  if (key == "arm" || key == "mr")
    figure.value += MY_STRING(std::string(key) + "_effect", value / (value + kArmourScale) * 100);
  return figure;
}

std::vector<MyHero> TeamDetailScene::setTeamInfo(const Session& session,
                                                 std::span<const TeamMember> members) {
  return heroesOf(session, members);
}

void TeamDetailScene::onCreate() {
  loadLayout("TeamDetailScene.layout");
  list_ = &child<ListView>("ListView");

  CombatTeam team = createTeam(data(), "team_detail", makeLineUp(session(), heroes_, engines_));
  // Must come before the first row, so that the figures are read with this state on the team.
  team.add_state(StateId(kCheerState));

  addHeader(
      MY_STRING("core_attr"), [this] { btnInfoCallback(); }, "Button_CoreInfo");
  addCoreRows(team);
  addGap(20);
  addHeader(
      MY_STRING("base_attr"), [this] { btnbaseInfoCallback(); }, "Button_BaseInfo");
  addBaseRows(team);
  addEngineSections(team);
  addGap(30);
  // The total is known only after the bars beneath this header exist, so it starts at 0 and is
  // rewritten below.
  addHeader(MY_STRING("lineUpSkillChances", 0));
  // Relies on the header being the newest row and on addHeader adding its label first. It has to
  // be fetched before addSkillList appends more rows; a first child that is no Text would throw.
  Text& skillHeader = dynamic_cast<Text&>(*list_->children().back()->children().front());
  skillHeader.setTextKey("lineUpSkillChances", addSkillList(team));
  addGap(15);
}

void TeamDetailScene::addHeader(const std::string& text, std::function<void()> info, std::string_view name) {
  auto row = emptyRow(kHeaderHeight);
  Text& label = row->add<Text>(text, 24).setAnchor(0, .5f).setPosition(10, 17).setColor(kHeading);
  if (info) {
    Button& button = row->add<Button>("info_new.png");
    button.setName(std::string(name)).setPosition(label.width() + 36, 17).onClick(std::move(info));
  }
  list_->add(std::move(row));
}

void TeamDetailScene::addGap(float height) {
  list_->add(emptyRow(height));
}

void TeamDetailScene::addCoreRows(const CombatTeam& team) {
  // The first entry spells out the tuple type that the braced ones are converted to.
  for (const auto& [key, value, icon] : {std::tuple{"totalHp", team.getTotalHp(), "42_17"},
                                         {"arm", team.get(Attr::arm), "45_2"},
                                         {"mr", team.get(Attr::mr), "45_1"}}) {
    auto row = emptyRow(kRowHeight);
    addFigure(*row, 20, kRowWidth - 10, icon, sheetFigure(key, value));
    list_->add(std::move(row));
  }
}

void TeamDetailScene::addBaseRows(const CombatTeam& team) {
  for (const auto& pair : kBase) {
    auto row = emptyRow(kRowHeight);
    float x = 20;
    for (const Figure& figure : pair) {
      // The left figure runs from 20 to 270 and the right one from 300 to 550.
      addFigure(*row, x, x + kRowWidth / 2 - 30, figure.icon, sheetFigure(figure.key, team.get(figure.attr)));
      x += kRowWidth / 2;
    }
    list_->add(std::move(row));
  }
}

void TeamDetailScene::addEngineSections(const CombatTeam& team) {
  for (const TeamSkillSlot& slot : team.teamSkill) {
    // An engine without members gets neither a gap nor a header.
    if (slot.members.empty()) continue;
    addGap(30);
    addHeader(slot.name.empty() ? MY_STRING("engine") : slot.name);
    for (const TeamSkillSlot::Member& member : slot.members) {
      // Shown when the team holds no such skill for this member.
      int level = 1, upgrade = 0;
      const auto held = std::ranges::find_if(team.allSkill, [&](const SkillInstance& skill) {
        // `base` may be null, so it is tested before the skill is read through.
        return skill.heroId == member.heroIndex && skill.base && skill->id == member.skillId;
      });
      if (held != team.allSkill.end()) std::tie(level, upgrade) = std::pair{held->get_level(), held->sk_up};
      addSkillBar(member.skillId, level, upgrade);
    }
  }
}

// Lists unconditional skills until their rates use up 100, Super ones first, and returns the sum
// for the header. With Super rates of 30 and 25 and an Attack rate of 60, 100 falls to 45 and then
// to -15: the last bar still says 60%, later skills are left out and the result is 100.
int TeamDetailScene::addSkillList(const CombatTeam& team) {
  double remaining = 100;
  const auto pass = [&](auto picks) {
    for (const SkillInstance& skill : team.allSkill) {
      if (!skill.base || skill->condition != SkillCondition::Always || !picks(skill)) continue;
      remaining -= skill.get_rate();
      addSkillBar(skill->id, skill.get_level(), skill.sk_up, numberToText(skill.get_rate()));
      // Leaves this pass alone, hence the second test before the next one.
      if (remaining <= 0) return;
    }
  };
  pass([](const SkillInstance& skill) { return skill.skilltype == SkillType::Super; });
  if (remaining > 0) {
    pass([](const SkillInstance& skill) {
      return (skill.skilltype == SkillType::Attack || skill.skilltype == SkillType::Ordinary) &&
             skill->special != "3005";
    });
  }
  // Capped at 100, and fractions are cut off: 66.6 gives 66.
  return static_cast<int>(std::min(100.0, 100 - remaining));
}

Node& TeamDetailScene::addSkillBar(const SkillId& skillId, int level, int upgrade, const std::string& rate) {
  auto row = emptyRow(kBarHeight);
  Node& bar = row->add<Layout>("TeamSkillBar.layout");
  bar.setPosition(0, -2);
  // An unknown id still gets its row, with the layout's texts untouched.
  const SkillBase* skill = data().QX_M_SKILL.find(skillId);
  auto& name = bar.child<Text>("Text_Name");
  if (skill) {
    bar.child<Text>("Text_Type").setTextBy(inEveryLanguage([&] {
      return "[" + MY_STRING(fmt::format("skillTag{}", skill->skilltag)) + "]";
    }));
    bar.child<Image>("Image_skill").setImage(skill->iconPath());
    const std::string levelText = fmt::format(" LV{}", level);
    const std::string chance = rate.empty() ? "" : fmt::format(" ({}%)", rate);
    name.setTextBy(inEveryLanguage([&] { return skill->name.str() + levelText + chance; }));
    // An upgraded skill shows rich text in place of the plain name, which is hidden but stays in
    // the bar.
    if (upgrade > 0) {
      name.parent()->add(replaceRichText(name, skill->name.str(), levelText, chance));
      name.hide();
    }
  }
  Node& added = list_->add(std::move(row));
  return added;
}

void TeamDetailScene::btnInfoCallback() {
  showRuleDialog(app(), data().QX_DESCORE1.at("1").des.str());
}

void TeamDetailScene::btnbaseInfoCallback() {
  showRuleDialog(app(), data().QX_DESBASE.at("1").des.str(), RuleText::Markup);
}

}  // namespace dw

/*
 * Fills a scrolling list with one hero's attributes, taking the numbers from a battle team built
 * of that hero alone. The header and the rows are filled once, from the copy in hero_, so the
 * figures do not follow later changes to the hero. First comes the core group and then the base
 * group, each under a header whose button opens its rules. For an owned hero the dialog also
 * listens for player reads, only to close when the hero is gone.
 */
#include "areas/heroes/HeroDetail.h"

#include <fmt/format.h>

#include "areas/heroes/HeroPanels.h"
#include "battle/TeamBuilder.h"
#include "common/Constants.h"
#include "core/Format.h"
#include "kit/dialogs/RuleDialog.h"
#include "kit/icons/HeroButton.h"
#include "platform/Ui.h"
#include "properties/GameData.h"
#include "session/Session.h"
#include "session/models/HeroRoster.h"
#include "session/rules/LineUps.h"

namespace dw {
namespace {

constexpr Color kLabel{239, 228, 200};
constexpr Color kGood{52, 255, 47};
constexpr Color kBad{255, 0, 0};
// Values of jianshang_per from here up are shown as this figure with the effect_max text behind
// it: 90 reads as 85, while 84 is shown as it is.
constexpr double kReductionCap = 85;
constexpr float kStarGap = 25;

struct AttrLine {
  Attr attr;
  const char* icon;
};

constexpr AttrLine kCore[] = {{Attr::ad, "45_4"}, {Attr::ap, "45_5"}};
// Each pair is one row, left and right, in the order shown. The row is named after its left
// attribute alone.
constexpr std::pair<AttrLine, AttrLine> kBase[] = {
    {{Attr::str, "7_95"}, {Attr::inte, "44_35"}},
    {{Attr::vit, "44_39"}, {Attr::spi, "44_52"}},
    {{Attr::team_ad, "4_65"}, {Attr::team_ap, "4_67"}},
    {{Attr::rating_per, "16_57"}, {Attr::ratingdamage_per, "16_53"}},
    {{Attr::steal_per, "4_96"}, {Attr::heal_per, "42_1"}},
    {{Attr::atkspeed, "17_85"}, {Attr::resourcespeed, "95_121"}},
    {{Attr::damaup, "44_34"}, {Attr::jianshang_per, "45_7"}},
    {{Attr::fallenup_per, "95_122"}, {Attr::dotup, "44_125"}},
    {{Attr::fireup, "3_114"}, {Attr::refire, "44_65"}},
    {{Attr::iceup, "3_115"}, {Attr::reice, "44_66"}},
    {{Attr::lightup, "3_120"}, {Attr::relight, "44_71"}},
    {{Attr::darkup, "44_38"}, {Attr::redark, "44_72"}},
};

/// An attribute's text is its label, a colon and the format of its value.
void showAttr(const Node& half, const AttrLine& line, double value, bool core) {
  // A text such as "Speed:%d" splits into the label "Speed" and the format "%d". Without a colon,
  // find gives npos, so the whole text becomes the label and two decimals are the format.
  const std::string text = MY_STRING(attrName(line.attr));
  const size_t colon = text.find(':');
  const std::string label = text.substr(0, colon);
  const std::string format = colon == std::string::npos ? "%0.2f" : text.substr(colon + 1);
  half.child<Image>("Image_Icon").setImage(fmt::format("detail/icon{}.png", line.icon));
  half.child<Text>("Text_Label").setText(label);
  const bool capped = line.attr == Attr::jianshang_per && value >= kReductionCap;
  std::string shown = formatText(format, capped ? kReductionCap : value);
  if (capped) shown += MY_STRING("effect_max");
  // Core figures are green even at zero. The others are green above zero, red below it and in the
  // label's colour at zero.
  const Color color = core || value > 0 ? kGood : value < 0 ? kBad : kLabel;
  const Text& valueText = half.child<Text>("Text_Value").setText(shown).setColor(color);
  // The label takes whatever the value leaves, so that a long English name keeps a readable size.
  Text& labelText = half.child<Text>("Text_Label");
  // Has to follow the setting of the value text, whose width it reads. With the value at x 300 and
  // 60 wide, and the label at x 40, the label gets 300 - 60 - 40 - 4 = 196.
  labelText.setMaxWidth(valueText.x() - valueText.width() - labelText.x() - 4);
}

}  // namespace

void HeroDetail::onCreate() {
  loadLayout("HeroDetail.layout");
  setHeroInfo();
  if (own_) {
    // Another player's hero need not be in this roster, so without the test of own_ a read could
    // close its dialog.
    session().events.playerRead.connect(*this, [this] {
      if (!session().myHero.find(hero_.heroId, hero_.heroIndex)) close();
    });
  }
}

void HeroDetail::setHeroInfo() {
  const HeroBase& kind = data().QX_M_HERO.at(hero_.heroId);
  const Node& header = child("layout_hero");
  if (auto icon = HeroButton::create(app(), hero_.heroId, {.show_count = false})) {
    header.child("HeroNode").add(std::move(icon)).setTouchEnabled(false).setPosition(42.5f, 42.5f);
  }
  header.child<Text>("Text_Hero")
      .setTextBy(inEveryLanguage([&] { return nameWithRank(kind.name.str(), hero_.rank); }))
      .setColor(RARE_COLOR(kind.quality));
  header.child<Text>("Text_Lv").setText(fmt::format("Lv:{}", hero_.heroLv));
  showStarRow(header.child("HeroStarNode"), hero_.star, kStarGap);

  const MyHero one[] = {hero_};
  const CombatTeam team = createTeam(data(), "hero_detail", makeLineUp(session(), one));
  // The line-up has one hero, so slot 1 is that hero. The core lines ask for this slot, and the
  // base lines ask the team without a query.
  const AttrQuery own{.slot = 1};

  addHeader("core_attr", data().QX_DESCORE.at("1").des.str(), false);
  ListView& list = child<ListView>("ListView");
  for (const AttrLine& line : kCore) {
    Node& row = list.add<Layout>("AttrLine.layout");
    row.setName(fmt::format("Attr_{}", attrName(line.attr)));
    // A core line has the whole width.
    showAttr(row.child("Left").setSize(row.size()), line, team.get(line.attr, own), true);
    row.child("Right").hide();
  }
  list.addSpacer(20);
  addHeader("base_attr", data().QX_DESBASE.at("1").des.str(), true);
  for (const auto& [left, right] : kBase) {
    Node& row = list.add<Layout>("AttrLine.layout");
    row.setName(fmt::format("Attr_{}", attrName(left.attr)));
    showAttr(row.child("Left"), left, team.get(left.attr), false);
    showAttr(row.child("Right"), right, team.get(right.attr), false);
  }
  list.addSpacer(30);
}

void HeroDetail::addHeader(std::string_view key, const std::string& rules, bool markup) {
  Node& header = child<ListView>("ListView").add<Layout>("AttrHeader.layout");
  header.setName(fmt::format("Header_{}", key));
  header.child<Text>("Text_Header").setTextKey(key);
  // The rules are captured by copy, because the click comes after the caller's string, a temporary
  // perhaps, has gone.
  header.child("Button_Info").onClick([this, rules, markup] {
    showRuleDialog(app(), rules, markup ? RuleText::Markup : RuleText::Plain);
  });
}

}  // namespace dw

/*
 * Turns a piece of equipment into text: its attribute lines, who may wear it, and its rarity with
 * its type. The attribute lines follow an order that depends on the type, and each carries the
 * share that the slot adds. For a real piece, the affixes and the characteristic skill are
 * appended to the same text.
 */
#include "kit/gear/EquipText.h"

#include <fmt/format.h>

#include <cmath>

#include "core/TextHelpers.h"
#include "kit/dialogs/SkillTips.h"
#include "kit/text/Markup.h"
#include "properties/GameData.h"
#include "session/rules/Possessions.h"

namespace dw {
namespace {

constexpr int kLastArmorType = 16;

// The first two entries form the block that `attributeText` sets apart. The second test must
// follow the first, since a type above 16 passes both. Weapons get the two team attributes near
// the end because the other orders already have them among their first six; an attribute listed
// twice would be printed twice.
std::vector<Attr> attributeOrder(int type) {
  using enum Attr;
  std::vector<Attr> order = {ad, ap, arm, mr};
  if (type > kLastWeaponType) order = {arm, mr, team_ad, team_ap, ad, ap};
  if (type > kLastArmorType) order = {team_ad, team_ap, arm, mr, ad, ap};
  order.insert(order.end(), {adi, api, rating, ratingdamage, speed, steal, reelement, fireup, iceup, lightup,
                             darkup, vit, power, heal, duochong, elementup, spi});
  if (type <= kLastWeaponType) order.insert(order.end(), {team_ad, team_ap});
  order.insert(order.end(), {str, inte, hit, eva});
  return order;
}

/// These are stored in hundredths of a percent.
bool shownInPercent(Attr attr) {
  using enum Attr;
  constexpr std::array kRates = {rating, ratingdamage, steal, heal, duochong, hit, eva};
  return std::ranges::count(kRates, attr) > 0;
}

std::string lineOf(std::string_view format, double value, double increase, bool percent) {
  // 1.15 - 1 is a hair below 0.15, which must not cost a point.
  constexpr double kSlack = 1e-9;
  // 120 with an increase of 0.1 adds "+(12)". Flat bonuses are rounded down, so 50 at 0.15 adds 7,
  // while a percentage keeps two decimals.
  const double bonus = value * increase;
  return formatText(format, value) +
         (percent ? formatText("+(%0.2f%%)", bonus) : formatText("+(%d)", std::floor(bonus + kSlack)));
}

}  // namespace

std::string attributeText(const AttrReader& get, int type, double increase) {
  const std::vector<Attr> order = attributeOrder(type);
  std::string text;
  for (const Attr attr : order) {
    const bool percent = shownInPercent(attr);
    double value = get(attr);
    if (percent) {
      const auto direct = percentOf(attr);
      // A direct percentage wins if it is not zero; otherwise the stored value is converted, so
      // 250 becomes 2.5.
      value = direct && get(*direct) != 0 ? get(*direct) : value / 100;
    }
    if (value == 0) continue;

    std::string format = MY_STRING(fmt::format("{}{}plus", attrName(attr), percent ? "_per" : ""));
    // A negative number brings its own sign; with the format's plus it would read "+-5".
    if (value < 0) format = replaceAll(format, "+", "");
    if (!text.empty()) text += '\n';
    text += lineOf(format, value, increase, percent);
    // Leaves an empty line after the leading pair. A second attribute of zero was skipped above,
    // and then there is no gap.
    if (attr == order[1]) text += '\n';
  }
  return text;
}

std::string getEquipDes(const GameData& data, const Equipment& piece, int slotLevel) {
  const double increase = slotCoefficient(data, slotLevel) - 1;
  std::string text = attributeText([&](Attr attr) { return piece.get(attr); }, piece.type, increase);
  // Id 0 marks a kind and not an instance, which ends with its attributes.
  if (piece.infoId == 0) return text;

  const auto append = [&](const std::string& line) { text += text.empty() ? line : '\n' + line; };
  for (const Affix& affix : piece.affixes) {
    const auto attr = parseAttr(affix.stateid);
    const AttributeInfo* info = attr ? data.MY_COMMON_STATE.find(*attr) : nullptr;
    // An affix whose id is no known attribute, or has no row, is left out.
    if (!info) continue;
    const std::string format = info->des.str();
    // An affix has no flag for percentages, so the format's own "2f" decides how the bonus is
    // written.
    append(lineOf(format, affix.statelevel, increase, format.find("2f") != std::string::npos));
  }
  if (piece.extra_affix) {
    if (const auto* row = data.QX_CHARACTERISTIC_SKILL.find(piece.extra_affix->skill)) {
      // A line of the badge is no sentence: the skill's ends without a stop, as the attributes' do.
      const std::string sentence = plainText(skillDescription(data, row->skill, row->skilllevel));
      std::string_view line = sentence;
      for (const std::string_view stop : {".", "。"})
        if (line.ends_with(stop)) line.remove_suffix(stop.size());
      append(std::string(line));
    }
  }
  return text;
}

std::string wearersText(const GameData& data, const ItemId& equipId, int type) {
  constexpr size_t kClassCount = 7;
  if (const EquipBase* weapon = data.QX_EQUIP.find(equipId)) {
    // A weapon bound to one hero names that hero and skips the classes.
    if (const HeroBase* hero = data.QX_M_HERO.find(weapon->heroid)) return hero->name.str();
  }
  const auto classes = data.MY_QX_EQUIP_HERO.find(type);
  // `classes` may be the end iterator, so this must stand before it is read.
  if (type > kLastWeaponType || classes == data.MY_QX_EQUIP_HERO.end()) return "";
  if (classes->second.size() >= kClassCount) return MY_STRING("all");

  std::string text;
  for (const int position : classes->second) {
    if (!text.empty()) text += MY_STRING("gearListSeparator");
    text += MY_STRING(fmt::format("heroType{}", position));
  }
  return text;
}

std::string rarityAndType(const GameData& data, const ItemId& itemid, int rare,
                          std::optional<int> equipType) {
  // Keeps the key within "rare1" to "rare6": a rarity of 0 reads as 1, and 9 as 6.
  const std::string rarity = MY_STRING(fmt::format("rare{}", std::clamp(rare, 1, 6)));
  const std::string type = getStrType(data, itemid, equipType);
  return type.empty() ? rarity : MY_STRING("gearRarityAndType", rarity, type);
}

}  // namespace dw

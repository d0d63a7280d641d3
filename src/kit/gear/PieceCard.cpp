/*
 * Fills the card of a piece of equipment and supplies the helpers that go with it: images for
 * rarity and type, the wearer's name and portrait, and a list height that follows its content.
 * `showPiece` finds its nodes by name, so the layout and this code have to agree on them. The
 * attribute text takes a path of its own, through `setEquipDes`, because its bonuses need separate
 * colours.
 */
#include "kit/gear/PieceCard.h"

#include <fmt/format.h>

#include "common/Constants.h"
#include "kit/gear/EquipText.h"
#include "kit/icons/Icons.h"
#include "properties/GameData.h"
#include "session/models/PlayerData.h"

namespace dw {

void showPiece(AppBase& app, const Node& card, const Equipment& piece, int slotLevel) {
  const GameData& data = app.data();
  const int rare = piece.rarity();
  card.child<Image>("Image_item_rare").setImage(rarityWash(rare));
  card.child("rare_glow").setColor(RARE_COLOR(rare));
  card.child<Image>("image_type").setImage(equipTypeImage(piece.type));

  Node& holder = card.child("Image_Item");
  // Without this, a card filled a second time would stack the new picture on the old one.
  holder.removeAllChildren();
  holder.add(createImageViewCustom(piece.imagePath(), rare));

  card.child<Text>("Text_Name").setTextBy(inEveryLanguage([&] { return piece.displayName(); }));
  card.child("Text_Name").setColor(RARE_COLOR(rare));
  card.child<Text>("Text_Rare").setTextBy(inEveryLanguage([&] {
    return rarityAndType(data, piece.equipId, rare, piece.type);
  }));
  card.child<Text>("Text_ItemLevel").setText(fmt::format("iLv.{}", piece.ipower));
  card.child<Text>("Text_Power").setText(std::to_string(piece.zhanli()));
  card.child<Text>("Text_LimitLevel").setTextBy(inEveryLanguage([&] {
    const std::string wearers = wearersText(data, piece.equipId, piece.type);
    return wearers.empty() ? "" : MY_STRING("gearWearers", wearers);
  }));
  const std::function<std::string()> des =
      inEveryLanguage([&] { return getEquipDes(data, piece, slotLevel); });
  // The callback holds its own copy of `des`, so it does not depend on a local of this function.
  card.child<RichText>("Text_Abyss").fillBy([des](RichText& label) { setEquipDes(label, des()); });
}

// Cuts the text at "+(" and colours from there to the end of the line. "ATK 10+(5)\nHP 3" becomes
// "ATK 10 ", then "+(5)" in the bonus colour, then the rest with its line break.
void setEquipDes(RichText& label, std::string_view text) {
  constexpr Color kBonus = Color::hex(0x5be37d);
  constexpr Color kNoBonus = Color::hex(0x69738a);
  label.clear();
  while (text.ends_with('\n')) text.remove_suffix(1);
  for (size_t start; (start = text.find("+(")) != text.npos;) {
    // On the last line `find` gives npos, and `substr` cuts the oversized length down to what is
    // left.
    const std::string_view bonus = text.substr(start, text.find('\n', start) - start);
    label.addText(fmt::format("{} ", text.substr(0, start)));
    // A bonus with no digit from 1 to 9, such as "+(0)", counts as none and is greyed.
    label.addText(bonus, bonus.find_first_of("123456789") == bonus.npos ? kNoBonus : kBonus);
    text.remove_prefix(start + bonus.size());
  }
  label.addText(text);
}

std::string rarityWash(int rare) {
  // Rarities outside 1 to 6 borrow the nearest image: 0 shows the first and 9 the sixth.
  return fmt::format("ui_equip_rare_{}_bg.png", std::clamp(rare, 1, 6));
}

std::string equipTypeImage(int type) {
  if (type <= kLastWeaponType) return "imagetype_equip.png";
  // Armour images count from 1 after the last weapon type. Types past `kLastEquipType` share the
  // last image.
  return fmt::format("imagetype_equip_armor{}.png", std::min(type, kLastEquipType) - kLastWeaponType);
}

// The hero is tried first and the talent second; a piece whose ids match neither table has no
// wearer.
std::optional<Wearer> wearerOf(AppBase& app, const UserEquipment& piece) {
  if (const HeroBase* hero = app.data().QX_M_HERO.find(piece.heroId)) {
    return Wearer{hero->name, createImageHero(app, piece.heroId)};
  }
  const TalentBase* talent = app.data().QX_TALENT.find(piece.talentId);
  if (!talent) return {};
  Wearer leader{talent->name, createImageleaderHero(*talent)};
  leader.portrait->setTouchEnabled(false);
  return leader;
}

// The list is first shrunk to height 1, so the inner size reports what the items need. With `most`
// at 200, a need of 120 gives height 120 without scrolling, and 300 gives 200 with scrolling.
void fitHeight(ListView& list, float most) {
  // The inner size is never less than the list's own.
  const float needed = list.setSize(list.width(), 1).relayout().innerSize().height;
  list.setSize(list.width(), std::min(needed, most)).setScrollEnabled(needed > most);
}

}  // namespace dw

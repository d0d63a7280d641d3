/*
 * Turns an item id into the name, description, picture and rarity that a screen shows. itemKind
 * checks the tables in a fixed order, and the first that holds the id decides the kind.
 * getInfoByItem hands that kind to describe, which picks the matching row or helper, and then
 * applies what lies outside the kinds: pets and the currency texts. Since describe fetches many
 * rows with at(), its kind must come from itemKind for the same id. The game data is only read.
 */
#include "properties/items/ItemInfo.h"

#include "core/Strings.h"
#include "properties/GameData.h"
#include "properties/items/Equipment.h"
#include "properties/units/Look.h"

namespace dw {
namespace {

// `picture` is a complete file name that does not go through itemImagePath. There are no texts
// here, because getInfoByItem takes them from QX_CURRENCY.
struct Currency {
  std::string_view itemid;
  ItemKind kind;
  std::string_view picture;
  int rare;
};

// Ids can share a kind: "1000" and "1010" to "1012" are all Exp, each with its own picture, so a
// currency is described by its id and not by its kind. "1013" has the kind None, yet a picture and
// rarity 2.
constexpr Currency kCurrencies[] = {
    {"1000", ItemKind::Exp, "icon_EXP.png", 4},
    {"1001", ItemKind::Coin, "icon_gold.png", 4},
    {"1002", ItemKind::Jewel, "icon_diamond.png", 4},
    {"1003", ItemKind::Mojin, "icon_stone.png", 4},
    {"1004", ItemKind::Zhandou, "icon_battle_.png", 4},
    {"1005", ItemKind::Ladder, "icon_honour.png", 4},
    {"1006", ItemKind::Unionbi, "icon_union.png", 4},
    {"1007", ItemKind::Zhanli, "", 1},
    {"1008", ItemKind::Rmb, "rmb.png", 1},
    {"1009", ItemKind::Gachastone, "icon_gachastone.png", 4},
    {"1010", ItemKind::Exp, "icon_zhujue_EXP.png", 4},
    {"1011", ItemKind::Exp, "icon_huoyue_EXP.png", 4},
    {"1012", ItemKind::Exp, "icon_union_EXP.png", 4},
    {"1013", ItemKind::None, "icon_caps.png", 2},
};

// The result points into the static array and so never dangles; null means that the id is not in
// kCurrencies.
const Currency* findCurrency(const ItemId& itemid) {
  const auto found = std::ranges::find(kCurrencies, itemid.str(), &Currency::itemid);
  return found != std::end(kCurrencies) ? found : nullptr;
}

// Fits a row that has `name`, `des`, `img` and `rare`. The kind stays None until getInfoByItem
// sets it.
template <class Row>
ItemInfo fromRow(const Row& row) {
  return {row.name.str(), row.des.str(), itemImagePath(row.img), row.rare};
}

// These rows have no rarity column, so the default of 1 stays. The picture is not under "skill/":
// an `img` of "a" gives "a.png".
template <class Row>
ItemInfo fromHeadIcon(const Row& row) {
  return {row.name.str(), row.des.str(), row.img + ".png"};
}

/// A gift pack has no texts of its own: it shows those of the product that sells it.
ItemInfo describeGiftPack(const GameData& data, const ItemId& itemid) {
  for (const ProductRow& product : data.QX_RMB) {
    if (product.reward.itemid != itemid) continue;
    // The first product in table order wins. An empty `img` stays empty, since itemImagePath would
    // turn it into "skill/.png".
    return {product.name.str(), product.des.str(), product.img.empty() ? "" : itemImagePath(product.img)};
  }
  return {};
}

ItemInfo describeEquipment(const EquipBase* kind, std::optional<int> order, const EquipmentRecord* instance) {
  if (kind && !kind->list.empty()) {
    const int wanted = order.value_or(instance ? instance->order : 1);
    // With three variants, a wanted order of 5 gives the third and 0 the first. The dereference
    // relies on the orders of a kind running from 1 to the size of its list without a gap, as
    // variant() returns null for a missing one.
    return fromRow(*kind->variant(std::clamp(wanted, 1, static_cast<int>(kind->list.size()))));
  }
  // Reached when there is no kind or it has no variants, which leaves the instance as the only
  // source.
  if (instance) return {getString(instance->name), "", itemImagePath(instance->img), instance->rare};
  return {};
}

ItemInfo describeCard(const GameData& data, const HeroCard& card) {
  ItemInfo info{card.name.str(), card.des.str()};
  // Picture and rarity belong to the hero, not to the card. Without a hero row the picture stays
  // empty and the rarity 1.
  if (const HeroBase* hero = data.QX_M_HERO.find(card.heroid)) {
    info.imgName = getCharImgPath(*hero);
    info.rare = hero->quality;
  }
  return info;
}

ItemInfo describeChip(const GameData& data, const ChipBase& chip) {
  ItemInfo info = fromRow(chip);
  // A shard shows the picture of what it combines into, but keeps its own name, description and
  // rarity. Its own icon remains when `aim` is neither a hero card nor a material.
  if (const HeroCard* card = data.QX_HEROLOOT.find(chip.aim)) {
    info.imgName = describeCard(data, *card).imgName;
  } else if (const MaterialBase* material = data.QX_MATERIAL.find(chip.aim)) {
    info.imgName = itemImagePath(material->img);
  }
  return info;
}

ItemInfo describeCurrency(const ItemId& itemid) {
  const Currency* currency = findCurrency(itemid);
  return currency ? ItemInfo{.imgName = std::string(currency->picture), .rare = currency->rare} : ItemInfo{};
}

ItemInfo describe(const GameData& data, ItemKind kind, const ItemId& itemid, std::optional<int> order,
                  const EquipmentRecord* instance) {
  switch (kind) {
    case ItemKind::Talent: return {data.QX_TALENT.at(TalentId(itemid.str())).name.str()};
    case ItemKind::Libao: return describeGiftPack(data, itemid);
    case ItemKind::Engine: return fromRow(data.QX_ENGINE.at(EngineId(itemid.str())));
    case ItemKind::Equip:
    case ItemKind::Armor: return describeEquipment(findEquipKind(data, itemid), order, instance);
    case ItemKind::Material: return fromRow(data.QX_MATERIAL.at(itemid));
    case ItemKind::Chip: return describeChip(data, data.QX_CHIP.at(itemid));
    case ItemKind::Prop: return fromRow(data.QX_PACKAGE.at(itemid));
    case ItemKind::Hero: return describeCard(data, data.QX_HEROLOOT.at(itemid));
    case ItemKind::Food: {
      const FoodRow& food = data.ZUB_CLEARFOOD.at(itemid);
      return {food.name.str(), food.des.str(), fmt::format("food/{}.png", food.img), food.rare};
    }
    case ItemKind::HeadIcon:
      // itemKind gives HeadIcon for an id in either table, so one that is not an avatar has to be
      // a frame.
      if (const AvatarRow* avatar = data.QX_TOUXIANG.find(itemid)) return fromHeadIcon(*avatar);
      return fromHeadIcon(data.QX_TOUXIANGKUANG.at(itemid));
    // The currency kinds and None end here. None has to, because "1013" is of that kind; an id
    // outside kCurrencies gets an empty ItemInfo.
    default: return describeCurrency(itemid);
  }
}

}  // namespace

// The spelling mixes upper and lower case, so comparisons must match it exactly. With no default
// label, a compiler can warn when a new kind is not handled.
std::string_view typeString(ItemKind kind) {
  switch (kind) {
    case ItemKind::None: break;
    case ItemKind::Talent: return "talent";
    case ItemKind::Exp: return "exp";
    case ItemKind::Coin: return "coin";
    case ItemKind::Jewel: return "jewel";
    case ItemKind::Mojin: return "mojin";
    case ItemKind::Zhandou: return "zhandou";
    case ItemKind::Ladder: return "ladder";
    case ItemKind::Unionbi: return "unionbi";
    case ItemKind::Zhanli: return "zhanli";
    case ItemKind::Rmb: return "rmb";
    case ItemKind::Gachastone: return "gachastone";
    case ItemKind::Libao: return "libao";
    case ItemKind::Engine: return "ENGINE";
    case ItemKind::Equip: return "EQUIP";
    case ItemKind::Armor: return "ARMOR";
    case ItemKind::Material: return "MATERIAL";
    case ItemKind::Chip: return "CHIP";
    case ItemKind::Prop: return "PROP";
    case ItemKind::Hero: return "Hero";
    case ItemKind::HeadIcon: return "HeadIcon";
    case ItemKind::Food: return "food";
  }
  return "";
}

// For an id that several tables hold, the earlier check wins, so moving a line can change the
// kind. Each kind must match the table that describe reads for it.
ItemKind itemKind(const GameData& data, const ItemId& itemid) {
  if (data.QX_TALENT.contains(TalentId(itemid.str()))) return ItemKind::Talent;
  if (const Currency* currency = findCurrency(itemid)) return currency->kind;
  if (data.QX_LIBAO.contains(itemid)) return ItemKind::Libao;
  if (data.QX_ENGINE.contains(EngineId(itemid.str()))) return ItemKind::Engine;
  // The ids of randomly made pieces count as equipment even without a row of their own.
  if (itemid == EQUIPMENT_ID || data.QX_EQUIP.contains(itemid)) return ItemKind::Equip;
  if (itemid == ARMOR_ID || data.QX_ARMOR.contains(itemid)) return ItemKind::Armor;
  if (data.QX_MATERIAL.contains(itemid)) return ItemKind::Material;
  if (data.QX_CHIP.contains(itemid)) return ItemKind::Chip;
  if (data.QX_PACKAGE.contains(itemid)) return ItemKind::Prop;
  if (data.QX_HEROLOOT.contains(itemid)) return ItemKind::Hero;
  if (data.QX_TOUXIANG.contains(itemid) || data.QX_TOUXIANGKUANG.contains(itemid)) return ItemKind::HeadIcon;
  if (data.ZUB_CLEARFOOD.contains(itemid)) return ItemKind::Food;
  return ItemKind::None;
}

ItemInfo getInfoByItem(const GameData& data, const ItemId& itemid, std::optional<int> order,
                       const EquipmentRecord* instance) {
  const ItemKind kind = itemKind(data, itemid);
  ItemInfo info = describe(data, kind, itemid, order, instance);
  info.kind = kind;
  // A pet is no kind of its own, but a recipe makes one and the reward shows it.
  if (const PetRow* pet = kind == ItemKind::None ? data.QX_PET.find(itemid) : nullptr) info = fromRow(*pet);
  // Comes last so that these texts replace those set above, while picture and rarity stay. "1001"
  // keeps "icon_gold.png" and rarity 4 from kCurrencies and gets its name here.
  if (const CurrencyRow* currency = data.QX_CURRENCY.find(itemid)) {
    info.name = currency->name.str();
    info.des = currency->des.str();
  }
  return info;
}

// A shard counts only if its `aim` is a hero card; one that combines into a material gives
// nullopt.
std::optional<ItemId> isHero(const GameData& data, const ItemId& itemid) {
  if (data.QX_HEROLOOT.contains(itemid)) return itemid;
  const ChipBase* chip = data.QX_CHIP.find(itemid);
  if (chip && data.QX_HEROLOOT.contains(chip->aim)) return chip->aim;
  return std::nullopt;
}

// Goes by the `hashero` flag and does not search the rewards. An id that is not a package gives
// false.
bool isPackageContainHero(const GameData& data, const ItemId& itemid) {
  const PackageRow* package = data.QX_PACKAGE.find(itemid);
  return package && package->hashero == 1;
}

std::string itemImagePath(std::string_view img) {
  return fmt::format("skill/{}.png", img);
}

}  // namespace dw

// What the item tables promise beyond the types of their cells.

#include <gtest/gtest.h>

#include "core/Format.h"
#include "core/Strings.h"
#include "tests/support/ShippedData.h"

namespace dw {
namespace {

using test::shippedData;

// Walks weapons and armour alike. Orders must run 1, 2, 3 without gaps, because a piece advances
// by one order at a time and each later variant needs its own step.
TEST(ItemContent, EveryVariantAfterTheFirstCanBeReached) {
  const GameData& data = shippedData();
  for (const Table<EquipBase>* kinds : {&data.QX_EQUIP, &data.QX_ARMOR}) {
    for (const EquipBase& kind : *kinds) {
      SCOPED_TRACE(kind.id.str());
      // Tests both directions at once: no armour has a weapon type, and no weapon lies beyond the
      // last one.
      EXPECT_EQ(kind.type <= kLastWeaponType, kinds == &data.QX_EQUIP);
      for (size_t i = 0; i < kind.list.size(); ++i) {
        EXPECT_EQ(kind.list[i].order, i + 1);
        if (i > 0) {
          // The list of steps starts with the second variant, so it lags by one: the variant at
          // index 2 has order 3 and is reached by the step at index 1.
          EXPECT_EQ(data.QX_EQUIPUP.at(kind.id).equip.at(i - 1).order, i + 1);
        }
      }
    }
  }
}

TEST(ItemContent, TheOwnerOfAWeaponCanCarryIt) {
  const GameData& data = shippedData();
  for (const EquipBase& weapon : data.QX_EQUIP) {
    // A weapon without an owner has no position to compare with.
    if (weapon.heroid.empty()) continue;
    const int position = data.QX_HERO.at(weapon.heroid).position;
    EXPECT_TRUE(data.QX_M_EQUIP_TYPE.at(position).contains(weapon.type)) << weapon.id.str();
  }
}

TEST(ItemContent, AHerosShardsCombineIntoThatHero) {
  const GameData& data = shippedData();
  for (const HeroBase& hero : data.QX_HERO) {
    // Follows the chain from the hero to the shard, to the loot row the shard aims at, and back to
    // a hero, which must be the same one.
    EXPECT_EQ(data.QX_HEROLOOT.at(data.QX_CHIP.at(hero.chip).aim).heroid, hero.id);
  }
}

TEST(ItemContent, APackageNamedAsASourceHoldsTheMaterial) {
  const GameData& data = shippedData();
  for (const MaterialBase& material : data.QX_MATERIAL) {
    for (const LootSource& source : material.loot) {
      // Only sources with this lootid are looked up as packages; for these, lootvalue is the
      // number of the package.
      if (source.lootid != "5") continue;
      const auto& contents = data.QX_PACKAGE.at(ItemId::fromNumber(source.lootvalue)).reward;
      EXPECT_GT(std::ranges::count(contents, material.itemid, &PackageContent::itemid), 0)
          << material.itemid.str();
    }
  }
}

TEST(ItemContent, EveryAffixThatCanBeRolledCanBeShown) {
  const GameData& data = shippedData();
  for (const EquipTypeAffixRow& type : data.QX_EQUIPTYPEAFFIX) {
    for (const WeightedAffix& entry : type.affixes) {
      const AffixRow& affix = data.QX_AFFIX.at(entry.id);
      const AttributeInfo& attribute = data.MY_COMMON_STATE.at(affix.state_name);
      // Goes from the equipment type through the affix to the attribute's text. A text that does
      // not show its value with a plus sign would leave the roll invisible to the player.
      EXPECT_NE(formatText(attribute.des.str(), 12.0).find("+12"), std::string::npos) << affix.id;
    }
  }
}

TEST(ItemContent, AnAffixAndTheAttributeSheetCallAnAttributeTheSame) {
  int compared = 0;
  for (const AttributeInfo& attribute : shippedData().MY_COMMON_STATE) {
    if (!hasString(attrName(attribute.name))) continue;
    const std::string line = MY_STRING(attrName(attribute.name));
    const std::string& affix = attribute.des.source();
    // The sheet writes the name before a colon and the affix before " +", so only the parts in
    // front are compared.
    EXPECT_EQ(line.substr(0, line.find(':')), affix.substr(0, affix.find(" +")));
    ++compared;
  }
  // Attributes without a sheet text are skipped above, so this makes sure that enough of them were
  // really compared.
  EXPECT_GT(compared, 20);
}

}  // namespace
}  // namespace dw

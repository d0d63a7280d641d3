/*
 * Builds pieces as the server would send them and checks what the shipped tables make of them:
 * core values, names, allowed classes and the price of the next variant. The last test fills a
 * small data set by hand instead, so that it can hold hidden, doubled and unknown pieces that the
 * index loader has to sort out.
 */
#include "properties/items/Equipment.h"

#include <gmock/gmock.h>

#include "core/Log.h"
#include "properties/Loaders.h"
#include "tests/support/ShippedData.h"

namespace dw {
namespace {

using test::shippedData;
using testing::ElementsAre;

// Name and picture are both "sent", so a test can tell whether a value came from the server or
// from the tables.
Equipment piece(const char* id, int rare, int type, int ipower, int order = 1) {
  return initEquipment(shippedData(), {.equipId = ItemId(id),
                                       .type = type,
                                       .name = "sent",
                                       .img = "sent",
                                       .rare = rare,
                                       .ipower = ipower,
                                       .order = order});
}

TEST(Equipment, CoreAttributesAreRarityTimesTypeTimesItemPower) {
  const Equipment rifle = piece("10000", 6, 2, 36);
  // The item power of 36 multiplies 12 for ad and 8 for ap, the products of the rarity and type
  // factors.
  EXPECT_DOUBLE_EQ(rifle.get(Attr::ad), 432);
  EXPECT_DOUBLE_EQ(rifle.get(Attr::ap), 288);
  const Equipment vest = piece("15002", 1, 12, 1);
  EXPECT_EQ(vest.get(Attr::arm), 90);
  EXPECT_EQ(vest.get(Attr::mr), 45);
  // Each point of arm and mr counts double here: (90 + 45) * 2 = 270.
  EXPECT_EQ(vest.zhanli(), 270);
  EXPECT_EQ(piece("15000", 1, 17, 300).get(Attr::team_ap), 15 * 17);
  EXPECT_EQ(piece("10001", 4, 10, 1).zhanli(), 643);
}

TEST(Equipment, APieceOutsideTheTablesIsKeptWithoutCoreValues) {
  // The three leave the tables by rarity 7, by type 20 and by variant 9. They fall back to the
  // name that was sent.
  for (const Equipment& odd :
       {piece("10000", 7, 1, 1), piece("10000", 1, 20, 1), piece("10001", 1, 1, 0, 9)}) {
    EXPECT_EQ(odd.zhanli(), 0);
    EXPECT_EQ(odd.displayName(), "sent");
  }
}

TEST(Equipment, ANamedPieceShowsItsVariantWhateverTheServerSent) {
  // Variants are numbered from 1, so order 3 is found at index 2. The rarity of 1 passed below
  // gives way to the one in the table.
  const EquipVariant& third = shippedData().QX_EQUIP.at(ItemId("10001")).list.at(2);
  const Equipment knife = piece("10001", 1, 10, 1, 3);
  EXPECT_EQ(knife.displayName(), third.name.str());
  EXPECT_EQ(knife.rarity(), third.rare);
  EXPECT_EQ(knife.imagePath(), "skill/" + third.img + ".png");
}

TEST(Equipment, ClassesUseTheirOwnWeaponTypes) {
  const GameData& data = shippedData();
  EXPECT_TRUE(Equiptype(data, 10, 6));
  EXPECT_TRUE(Equiptype(data, 9, 5));
  EXPECT_FALSE(Equiptype(data, 2, 0));
  EXPECT_FALSE(Equiptype(data, 1, 7));
  EXPECT_THAT(data.MY_QX_EQUIP_HERO.at(8), ElementsAre(0, 1, 2, 3, 4));
}

TEST(Equipment, AdvancesUntilItsLastVariant) {
  const GameData& data = shippedData();
  // The number is the variant the piece has now, so 3 asks for the price of the fourth. There is
  // no step after the last variant, nor for a kind such as 10000 that has none to advance to.
  EXPECT_THAT(nextEquipStep(data, ItemId("10001"), 3)->cover,
              ElementsAre(ItemCount{ItemId("1001"), 18000}, ItemCount{ItemId("24003"), 600},
                          ItemCount{ItemId("25304"), 200}));
  EXPECT_EQ(nextEquipStep(data, ItemId("10001"), 4), nullptr);
  EXPECT_EQ(nextEquipStep(data, ItemId("10000"), 1), nullptr);
}

TEST(Equipment, TheIndexesListCollectableKindsWithTheirSuits) {
  const auto kind = [](const char* id, int type, int handbook) {
    return EquipBase{.id = ItemId(id), .type = type, .list = {{.order = 1, .handbook = handbook}}};
  };
  GameData data;
  data.QX_EQUIP.assign({kind("1", 1, 1), kind("hidden", 1, 0), kind("twice", 1, 1)});
  // The kind "bare" has no variant at all: it must appear in the index of all pieces but in no
  // count.
  data.QX_ARMOR.assign({kind("2", 15, 1), kind("twice", 11, 1), {.id = ItemId("bare"), .type = 12}});
  data.QX_SUIT.put({.id = "s", .equips = {{ItemId("2")}, {ItemId("hidden")}, {ItemId("unknown")}}});
  log::Capture log;
  load_allEquip(data);

  EXPECT_EQ(data.QX_M_EQUIP_SUM, 2);
  // The first nine entries count types 11 to 19 and the last is their total. Type 11 comes from
  // "twice" and type 15 from "2", which makes 2.
  EXPECT_THAT(data.QX_M_ARMOR_SUM, ElementsAre(1, 0, 0, 0, 1, 0, 0, 0, 0, 2));
  EXPECT_FALSE(data.MY_QX_ALLEQUIP.contains(ItemId("hidden")));
  EXPECT_TRUE(data.MY_QX_ALLEQUIP.contains(ItemId("bare")));
  // Armour is entered after the weapons and replaces one with the same id, hence type 11 and the
  // warning.
  EXPECT_EQ(data.MY_QX_ALLEQUIP.at(ItemId("twice")).type, 11);
  EXPECT_TRUE(log.contains("WARNING! ID twice both in equip and armor"));
  EXPECT_EQ(data.MY_QX_ALLEQUIP.at(ItemId("2")).suitId, "s");
  EXPECT_EQ(data.QX_EQUIP.at(ItemId("hidden")).suitId, "");
  // The suit keeps its three entries, though only a piece in the index learns which suit it
  // belongs to.
  EXPECT_EQ(data.MY_QX_SUIT.at("s").equip.size(), 3u);
}

}  // namespace
}  // namespace dw

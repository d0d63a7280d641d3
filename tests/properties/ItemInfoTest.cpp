/*
 * Checks what an item id turns into for display: its kind, picture, rarity and name, and whether
 * it stands for a hero. Expectations about real items run on the shipped tables. The gift pack
 * case starts from an empty GameData instead and fills two tables one after the other, so that it
 * can compare the result before and after the second.
 */
#include "properties/items/ItemInfo.h"

#include <gtest/gtest.h>

#include "core/Strings.h"
#include "properties/items/Equipment.h"
#include "tests/support/ShippedData.h"

namespace dw {
namespace {

using test::shippedData;

TEST(ItemInfo, TheTableThatHoldsAnIdDecidesItsKindPictureAndRarity) {
  struct Case {
    const char* itemid;
    const char* kind;
    const char* picture;
    int rare;
  };
  // Items without a kind of their own are normal: 1013 and 19002 expect an empty kind and still
  // have a picture and a rarity. One kind can also draw on several picture folders, as the CHIP
  // rows show.
  const Case cases[] = {
      {"6", "talent", "", 1},
      {"1002", "jewel", "icon_diamond.png", 4},
      {"1007", "zhanli", "", 1},
      {"1010", "exp", "icon_zhujue_EXP.png", 4},
      {"1013", "", "icon_caps.png", 2},
      {"10001", "EQUIP", "skill/weapon_bowie_knife.png", 4},
      {"16001", "ARMOR", "skill/armor_brodie_helmet.png", 5},
      {"18002", "ENGINE", "skill/engine_lever.png", 2},
      {"19002", "", "skill/383.png", 2},
      {"24001", "MATERIAL", "skill/material_metal_bar.png", 1},
      {"21001", "CHIP", "avatar/pistol-flint.png", 5},
      {"23001", "CHIP", "skill/material_microchip.png", 4},
      {"23004", "CHIP", "skill/shard_rune_stone.png", 5},
      {"30021", "PROP", "skill/prop_toolbox.png", 5},
      {"53001", "Hero", "avatar/pistol-flint.png", 5},
      {"61001", "HeadIcon", "50016.png", 1},
      {"65001", "HeadIcon", "icon_bs0.png", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.itemid);
    const ItemInfo info = getInfoByItem(shippedData(), ItemId(c.itemid));
    EXPECT_EQ(typeString(info.kind), c.kind);
    EXPECT_EQ(info.imgName, c.picture);
    EXPECT_EQ(info.rare, c.rare);
    // The name is only checked for presence here, because its wording depends on the language in
    // use.
    EXPECT_NE(info.name, "");
  }
  // An unknown id gives an info with an empty name instead of throwing, so an empty name is how a
  // caller can tell that no table holds the id.
  EXPECT_EQ(getInfoByItem(shippedData(), ItemId("99999")).name, "");
}

TEST(ItemInfo, AGiftPackShowsTheProductThatSellsIt) {
  GameData data;
  // The pack's own row is enough to settle the kind, but it carries no name.
  data.QX_LIBAO.put({ItemId("41001")});
  EXPECT_EQ(getInfoByItem(data, ItemId("41001")).kind, ItemKind::Libao);
  EXPECT_EQ(getInfoByItem(data, ItemId("41001")).name, "");
  // The link runs from the product to the pack: the product's reward lists the pack's id. Name and
  // picture then come from the product, and the bare img "gift" becomes "skill/gift.png".
  data.QX_RMB.put({.id = "9", .name = LocalText("Starter"), .img = "gift", .reward = {ItemId("41001")}});
  EXPECT_EQ(getInfoByItem(data, ItemId("41001")).name, "Starter");
  EXPECT_EQ(getInfoByItem(data, ItemId("41001")).imgName, "skill/gift.png");
}

TEST(ItemInfo, EveryPackOnTheShelfHasANameADescriptionAndAPicture) {
  const GameData& data = shippedData();
  for (const PackOfferRow& offer : data.QX_SHOPLIBAO) {
    // A lookup with at throws when the key is missing, so an offer that points to no product fails
    // here as well.
    const ProductRow& product = data.QX_RMB.at(offer.rechargeid);
    SCOPED_TRACE(product.id);
    EXPECT_FALSE(product.name.source().empty() || product.name.english().empty());
    EXPECT_FALSE(product.des.source().empty() || product.des.english().empty());
    EXPECT_FALSE(product.img.empty());
  }
}

TEST(ItemInfo, EquipmentShowsItsVariantOrElseItsInstance) {
  const GameData& data = shippedData();
  // The record differs from the knife's table data in name, picture and rarity, so a result shows
  // which of the two it came from.
  const EquipmentRecord owned{.name = "生锈的手枪", .img = "old", .rare = 2, .order = 3};
  const ItemId knife("10001");
  stringStore().setLanguage("en");
  // The knife has variants in the tables, so the owned record is ignored. Without a number the Mk
  // III name is shown, and the number 2 picks Mk II.
  EXPECT_EQ(getInfoByItem(data, knife, {}, &owned).name, "Can Opener Mk III");
  EXPECT_EQ(getInfoByItem(data, knife, 2, &owned).name, "Can Opener Mk II");
  EXPECT_EQ(getInfoByItem(data, ItemId("10056"), 3).name, "Daybreak");
  // EQUIPMENT_ID names no particular piece, so name and rarity come from the owned record. Its
  // Chinese name still comes out in English, since it is translated on the way.
  const ItemInfo dropped = getInfoByItem(data, EQUIPMENT_ID, {}, &owned);
  EXPECT_EQ(dropped.name, "Rusty Pistol");
  EXPECT_EQ(dropped.rare, 2);
  EXPECT_EQ(getInfoByItem(data, ARMOR_ID).kind, ItemKind::Armor);
}

TEST(ItemInfo, CardsAndTheirShardsAreHeroes) {
  const GameData& data = shippedData();
  EXPECT_EQ(isHero(data, ItemId("53001")), ItemId("53001"));
  // A card stands for itself, while a shard leads to a card with another id: 21001 gives 51001.
  // Not every CHIP item is a hero's shard, as 23001 shows.
  EXPECT_EQ(isHero(data, ItemId("21001")), ItemId("51001"));
  EXPECT_EQ(isHero(data, ItemId("23001")), std::nullopt);
  EXPECT_TRUE(isPackageContainHero(data, ItemId("39011")));
  EXPECT_FALSE(isPackageContainHero(data, ItemId("34091")));
}

}  // namespace
}  // namespace dw

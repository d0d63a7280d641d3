/*
 * Describes the rows of the economy: rewarded ads, packs, mails, products for real money, VIP
 * levels, funds, saving boxes and shops. The structs hold data only, and `EconomyTables` at the
 * end ties each row type to its tables. Rewards are mostly lists of `ItemCount`, while the shop
 * offers spell out an item, a count, a currency and a cost in separate columns. Some rows refer to
 * others by a plain number, as the slots of a shop do with the groups of its offers.
 */
#pragma once

#include "properties/ItemCount.h"
#include "properties/table/Table.h"

namespace dw {

/// A placement of rewarded ads.
struct AdRow {
  DW_ROW;
  DW_KEY(std::string, id);
  DW_COLUMN(int, popup_type);   ///< 1: asks before playing
  DW_COLUMN(int, button_type);  ///< without views left, 0 hides the button and 1 disables it
  DW_COLUMN(LocalText, title);
  DW_COLUMN(LocalText, des);
  DW_COLUMN(int, cd_sec);
  // Test for -1 before comparing: a plain `views < daily_limit` would be false even with no views
  // yet.
  DW_COLUMN(int, daily_limit);  ///< -1: no limit
  DW_COLUMN(std::vector<ItemCount>, reward);
};

struct GiftPackRow {
  DW_ROW;
  DW_KEY(ItemId, itemid);
  DW_COLUMN(std::vector<ItemCount>, reward);
};

struct DailyMailRow {
  DW_ROW;
  DW_KEY(std::string, id);
  DW_COLUMN(LocalText, title);
  DW_COLUMN(LocalText, des);
  DW_COLUMN(std::string, view_ad);
  DW_COLUMN(std::vector<ItemCount>, reward);
};

// The items of a slot carry weights, unlike the plain item counts in the rewards of `GiftPackRow`
// or `DailyMailRow`.
struct DailyPackSlot {
  DW_ROW;
  DW_COLUMN(int, order);
  DW_COLUMN(std::vector<WeightedItem>, reward);
};

struct DailyPackRow {
  DW_ROW;
  DW_KEY(std::string, id);
  DW_COLUMN(LocalText, name);
  DW_COLUMN(LocalText, des);
  DW_COLUMN(std::string, rechargeid);
  DW_COLUMN(ItemCount, cost);
  DW_COLUMN(std::vector<DailyPackSlot>, order);
};

// The row declares no key, so finding a cipher means going through the rows and comparing the
// text.
struct CipherRow {
  DW_ROW;
  DW_COLUMN(std::string, cipher);
  DW_COLUMN(std::vector<ItemCount>, reward);
};

struct ProductReward {
  DW_ROW;
  DW_COLUMN(ItemId, itemid);
  DW_COLUMN(int64_t, count);
  DW_COLUMN(int64_t, countb);  ///< bonus diamonds
};

/// A product sold for real money.
struct ProductRow {
  DW_ROW;
  DW_KEY(std::string, id);
  DW_COLUMN(int, type);  ///< 1: diamonds, 2: a pack, month card or fund
  DW_COLUMN(LocalText, name);
  DW_DEFAULT(std::string, img);
  DW_COLUMN(LocalText, des);
  DW_DEFAULT(std::string, view_ad);
  DW_COLUMN(ItemCount, cost);
  DW_COLUMN(ProductReward, reward);
};

// The item is a bare number here, where `ProductReward` has an `ItemId`, so the two are not
// interchangeable without a conversion.
struct NumberedItem {
  DW_ROW;
  DW_COLUMN(int, itemid);
  DW_COLUMN(int64_t, count);
  DW_DEFAULT(int64_t, countb);
};

// Its key is a number and that of `ProductRow` is text, so an id of one table does not fit the
// lookup of the other.
struct AlternativeProductRow {
  DW_ROW;
  DW_KEY(int, id);
  DW_COLUMN(int, type);
  DW_COLUMN(LocalText, name);
  DW_COLUMN(std::string, img);
  DW_COLUMN(LocalText, des);
  DW_COLUMN(NumberedItem, cost);
  DW_COLUMN(NumberedItem, reward);
};

struct VipRow {
  DW_ROW;
  DW_KEY(int, vip);
  DW_COLUMN(int64_t, rmb);
  DW_COLUMN(int64_t, zuanshi);  ///< the VIP experience that reaches the level
  DW_COLUMN(LocalText, des);
  DW_COLUMN(int, tianti);
  DW_COLUMN(int, pvprefresh);
  DW_COLUMN(int, pvpinbreak);
  DW_COLUMN(int, shopchipbox);
  DW_COLUMN(int, shopbaohu);
  DW_COLUMN(ItemCount, skip);
  DW_COLUMN(ItemCount, libao);
};

struct FundStep {
  DW_ROW;
  DW_COLUMN(int, order);
  DW_COLUMN(int64_t, targetcount);  ///< power
  DW_COLUMN(LocalText, des);
  DW_COLUMN(ItemCount, reward);
};

struct FundRow {
  DW_ROW;
  DW_KEY(ItemId, id);
  DW_COLUMN(LocalText, activity);
  DW_COLUMN(std::string, targetid);
  // The list of steps, not a position; each step has its own number, also called `order`.
  DW_COLUMN(std::vector<FundStep>, order);
};

struct SavingBoxLevel {
  DW_ROW;
  DW_COLUMN(int64_t, count);   ///< capacity
  // The price sits in the row of the level to be reached: going from level 3 to 4 costs what row 4
  // says.
  DW_COLUMN(ItemCount, cost);  ///< of reaching this level
};

// One level number covers two separate boxes, each with its own capacity and cost. Read both
// members from the row of the level that the respective box has.
struct SavingBoxRow {
  DW_ROW;
  DW_KEY(int, level);
  DW_COLUMN(SavingBoxLevel, gold);
  DW_COLUMN(SavingBoxLevel, exp);
};

struct MysteryOfferRow {
  DW_ROW;
  DW_KEY(int, position);
  DW_COLUMN(LocalText, name);
  DW_COLUMN(LocalText, des);
  DW_COLUMN(std::string, img);
  DW_COLUMN(int, weekbuy);
  DW_COLUMN(int, limit);
  DW_COLUMN(ItemId, currency);
  DW_COLUMN(int64_t, cost);
  DW_COLUMN(std::vector<ItemCount>, reward);
};

struct CommonOfferRow {
  DW_ROW;
  DW_KEY(std::string, id);
  // Several offers may share a group, and the key is `id`, so collecting a group takes a pass over
  // the table. A slot with `will` 3 offers from the rows whose `will` is 3.
  DW_COLUMN(int, will);  ///< its group
  DW_COLUMN(ItemId, itemid);
  DW_COLUMN(int64_t, count);
  DW_COLUMN(ItemId, currency);
  DW_COLUMN(int64_t, cost);
};

struct ShopSlot {
  DW_ROW;
  DW_COLUMN(int, position);
  DW_COLUMN(int, will);  ///< the group that it offers from
};

struct ShopLayoutRow {
  DW_ROW;
  DW_KEY(std::string, id);
  DW_COLUMN(int, merlevel);
  // Here `will` is the list of slots, while inside a slot it is the number of a group.
  DW_COLUMN(std::vector<ShopSlot>, will);
};

// Two tables use this row type, so a position identifies an offer only together with its table,
// and a changed column affects both.
struct PointsOfferRow {
  DW_ROW;
  DW_KEY(int, position);
  DW_COLUMN(int, limit);  ///< -1: no limit
  DW_COLUMN(int, vip);
  DW_COLUMN(ItemId, itemid);
  DW_COLUMN(int64_t, count);
  DW_COLUMN(ItemId, currency);
  DW_COLUMN(int64_t, cost);
};

struct PackOfferRow {
  DW_ROW;
  DW_KEY(std::string, id);
  DW_COLUMN(std::string, rechargeid);
  DW_COLUMN(int, purchase);  ///< -1: no limit
  DW_COLUMN(int, refresh);   ///< 1: daily
};

/// The price of something that gets dearer, from its `count`-th purchase on.
struct PurchasePriceRow {
  DW_ROW;
  // With rows for 1 and 5, purchases 1 to 4 cost what row 1 says and the fifth and later ones what
  // row 5 says. A count between two rows therefore needs the nearest row below it, not an exact
  // match.
  DW_KEY(int, count);
  DW_COLUMN(ItemId, currency);
  DW_COLUMN(int64_t, cost);
};

// Each of the two items is followed by two counts of its own, whose first digit repeats the number
// of the item: `count21` goes with `rewardid2`.
struct GoldRewardRow {
  DW_ROW;
  DW_KEY(int, daguan);
  DW_COLUMN(ItemId, rewardid1);
  DW_COLUMN(int64_t, count11);
  DW_COLUMN(int64_t, count12);
  DW_COLUMN(ItemId, rewardid2);
  DW_COLUMN(int64_t, count21);
  DW_COLUMN(int64_t, count22);
};

struct EconomyTables {
  DW_TABLES;
  DW_TABLE(AdRow, QX_AD);
  DW_TABLE(GiftPackRow, QX_LIBAO);
  DW_TABLE(DailyMailRow, QX_DAILY_MAIL);
  DW_TABLE(DailyPackRow, QX_DAILYLIBAO);
  DW_TABLE(CipherRow, QX_CIPHER);
  DW_TABLE(ProductRow, QX_RMB);
  DW_TABLE(AlternativeProductRow, QX_RMB1);
  DW_TABLE(VipRow, QX_VIP);
  DW_TABLE(FundRow, QX_POOL);
  DW_TABLE(SavingBoxRow, QX_SAVINGBOX);
  DW_TABLE(MysteryOfferRow, QX_SHOPSHENMI);
  DW_TABLE(CommonOfferRow, QX_SHOPPUTONG);
  DW_TABLE(ShopLayoutRow, QX_SHOPPUTONG2);
  DW_TABLE(PointsOfferRow, QX_SHOPTIANTI);
  DW_TABLE(PointsOfferRow, QX_SHOPMOJING);
  DW_TABLE(PackOfferRow, QX_SHOPLIBAO);
  DW_TABLE(PurchasePriceRow, ZUB_GOLDCOST);
  DW_TABLE(GoldRewardRow, ZUB_GOLDREWARD);
};

}  // namespace dw

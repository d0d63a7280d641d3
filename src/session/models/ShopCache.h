#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Ids.h"

namespace dw {

enum class Shop {
  dailyShop,
  blackShop,
  unionShop,
  PVPShop,
  expeditionShop,
  ladderShop,
  battletowerShop,
  /// The gift packs.
  packageShop,
};

/// "dailyShop": the name of the shop's visit-time file.
std::string_view shopName(Shop shop);

struct ShopItem {
  /// Sent back when buying; of a gift pack, the id of its product in QX_RMB.
  std::string id{};
  ItemId itemid{};
  int64_t count = 1;
  ItemId currency{};
  int64_t cost = 0;
  bool isOut = false;
  int will = 0;
  int judge = 0;
  /// 1 to 9 shows a badge.
  int discount = 0;
  int64_t discost = 0;
  /// The purchases made so far, or -1 when they are not counted; and how many are allowed.
  int limit = -1;
  int maxlimit = 1;

  // Where set, these replace the item's own.
  std::optional<std::string> name{};
  std::optional<std::string> des{};
  std::optional<std::string> img{};

  // Of a gift pack.
  /// The purchases left.
  int purchase = 0;
  /// The date text until which a bought card runs.
  std::string validtime{};
};

struct ShopData {
  std::vector<ShopItem> items{};
  /// When the page restocks; the gift packs never do.
  std::optional<int64_t> endTime{};
  int64_t refreshCost = 0;
};

/// Each shop's page as the server last sent it.
struct ShopCache {
  std::map<Shop, ShopData> _shopData;
  /// The gift packs "17" and "18" from the last reply that listed them.
  std::optional<ShopItem> monthCardPrimary;
  std::optional<ShopItem> monthCardSenior;
  /// Whether the first-purchase bonus of a product is still open.
  std::map<std::string, bool> _firstRecharge;
  /// Gold purchases left, and in total.
  int _coinLeftTimes = 0;
  int _coinTotalTimes = 0;

  /// An empty page until the server has sent one.
  const ShopData& page(Shop shop) const;
};

}  // namespace dw

/*
 * Maps shops to their names and to their cached pages.
 */
#include "session/models/ShopCache.h"

#include <array>

namespace dw {

std::string_view shopName(Shop shop) {
  // Must follow the order of `Shop`, whose value is the index: `unionShop` is 2.
  constexpr std::array kNames = {"dailyShop",      "blackShop",  "unionShop",       "PVPShop",
                                 "expeditionShop", "ladderShop", "battletowerShop", "packageShop"};
  return kNames.at(static_cast<size_t>(shop));
}

const ShopData& ShopCache::page(Shop shop) const {
  // Static, so that the returned reference outlives the call.
  static const ShopData kEmpty;
  const auto found = _shopData.find(shop);
  return found == _shopData.end() ? kEmpty : found->second;
}

}  // namespace dw

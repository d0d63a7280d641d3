/*
 * Builds a purchase record from a product's table row and the session's ids, and reads the price
 * text back as a number.
 */
#include "session/account/PayInfo.h"

#include "core/Format.h"
#include "properties/GameData.h"
#include "session/Session.h"

namespace dw {

std::optional<double> PayInfo::priceValue() const {
  return parseNumber(price);
}

std::optional<PayInfo> getPurchaseInfo(const Session& session, const std::string& productId) {
  const auto* product = session.context.data.QX_RMB.find(productId);
  if (!product) return std::nullopt;
  // `identifier` and `amount` are not set here, so they keep their default "1".
  return PayInfo{.product_id = productId,
                 .price = std::to_string(product->cost.count),
                 .name = product->name.str(),
                 .description = product->des.str(),
                 .userId = std::to_string(session.myCommon._id),
                 .zoneId = std::to_string(session.netcmd.serverId())};
}

}  // namespace dw

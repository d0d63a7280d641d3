#pragma once

#include <optional>
#include <string>

namespace dw {

class Session;

/// One real-money purchase as the platform's store takes it: all of it text.
struct PayInfo {
  std::string identifier = "1";
  std::string amount = "1";
  std::string product_id{};
  std::string price{};
  std::string name{};
  std::string description{};
  std::string userId{};
  std::string zoneId{};

  /// Nothing when `price` is no finite number.
  std::optional<double> priceValue() const;
};

/// The record for a product of `QX_RMB`, with the player's user id and server id filled in.
std::optional<PayInfo> getPurchaseInfo(const Session& session, const std::string& productId);

}  // namespace dw

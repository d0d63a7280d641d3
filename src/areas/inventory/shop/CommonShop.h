#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "session/models/ShopCache.h"

namespace dw {

class AppBase;
class Lifetime;
class ListView;
class Text;

/// What a list build found of the shop's page.
struct ShopPageTimes {
  int64_t refreshCost = 0;
  std::optional<int64_t> endTime{};
};

/// Lists a server shop from the page that the session keeps, buys its rows and asks for the page. A window
/// keeps one, which remembers the shop that it last listed.
class CommonShop {
 public:
  using Redraw = std::function<void()>;

  explicit CommonShop(AppBase& app) : app_(app) {}

  /// Rebuilds the list; it stays where it was scrolled for the same shop. Nothing without a page. `judge`
  /// holds the union levels that the union shop's rows may ask for.
  std::optional<ShopPageTimes> createAll(Shop shop, ListView& list, const Lifetime& owner, Redraw redraw,
                                         const std::optional<std::vector<int>>& judge = {});
  /// Buys row `index` of the page, from 0. Points are spent as they are; any other price offers its
  /// shortfall in diamonds first. The redraw runs after the reply, an error too.
  void shopPurchase(Shop shop, size_t index, const ShopItem& row, const Lifetime& owner, Redraw redraw);
  /// Asks again about a paid gift pack until a reply brings it, or five have not; its window calls this each
  /// frame.
  void updateRecharge(const Lifetime& owner);
  /// Asks for the page; the redraw runs after the reply.
  void onEnter(Shop shop, const Lifetime& owner, Redraw redraw);
  /// After a read of the player, before the page is asked for again: true when a page asked for meanwhile
  /// is yet to come, which shows what the read left.
  bool awaitPage() const { return asking_ > 0; }

  /// Writes the time until the restock; true once it has passed. Nothing while no page has come.
  static std::optional<bool> myUpdate(int64_t now, const std::optional<ShopPageTimes>& times, Text& text);

 private:
  void createOneItem(Shop shop, size_t index, const ShopItem& row, ListView& list, const Lifetime& owner,
                     const Redraw& redraw, const std::optional<std::vector<int>>& judge);

  void payFor(const std::string& productId, const Lifetime& owner);
  void queryOrder(const std::string& orderId, const Lifetime& owner);

  AppBase& app_;
  std::optional<Shop> shopName_;
  std::string orderId_;
  int retry_ = 0;
  std::optional<double> retryTime_;
  /// Pages asked for and yet to come.
  int asking_ = 0;
};

}  // namespace dw

#pragma once

#include <span>

#include "kit/dialogs/Dialog.h"
#include "properties/ItemCount.h"

// A box closes before its callback runs, and a tap beside it runs none. It may outlive the view that opened
// it, so wrap a callback that captures `this` in `guard`.
namespace dw {

enum class Capacity;

/// The bag size from which no more room is sold.
inline constexpr int HERO_MAX = 1000;

/// Fills the "ListView_Item" of a box with costs, each over what the player owns of it.
void showCosts(AppBase& app, const Dialog& box, std::span<const ItemCount> costs);

struct PayOptions {
  int64_t num = 0;
  ItemId itemId{"1002"};
  std::string title{};
  std::string text{};
  Callback yescallback{};
  bool onlyYes = false;
};

/// Asks to confirm one price.
Dialog& CommonPayPopup(AppBase& app, PayOptions options);

struct MulPayOptions {
  std::vector<ItemCount> costs{};
  std::string title{};
  std::string text{};
  Callback yescallback{};
  /// When given, a second button offers to make up what is missing with diamonds, and runs this.
  Callback supplement{};
};

/// Asks to confirm a list of costs, each shown with what the player owns.
Dialog& CommonMulPayPopup(AppBase& app, MulPayOptions options);

struct ShortfallOffer {
  std::vector<ItemCount> costs{};
  /// The price of what is missing.
  int64_t diamonds = 0;
  /// The list's text, and the title and text of the diamond box.
  std::string text{};
  std::string payTitle{};
  std::string payText{};
  Callback send{};
};

/// Costs that the player lacks: a box that lists them, whose confirm only says so, and whose second button
/// offers the diamonds for the rest and, once that is confirmed too, runs `send`.
void offerShortfall(AppBase& app, ShortfallOffer offer);

/// Runs `buy` at once when the player has the cost, or it has no diamond rate. Otherwise offers the missing
/// part for diamonds first, and then runs `lackbuy`, or `buy` without one.
void showLack(AppBase& app, int64_t costcount, const ItemId& costid, Callback buy, Callback lackbuy = {});

/// Asks whether to buy more room in a bag, and buys it.
void offerBagRoom(AppBase& app, Capacity bag);
/// Says that a bag is full and, below `HERO_MAX`, offers more room.
void ShowHeroLimit(AppBase& app, Capacity bag);

}  // namespace dw

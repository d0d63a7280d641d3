#pragma once

#include <functional>
#include <string>

#include "core/Ids.h"
#include "protocol/Pb.h"

namespace com::kelro::vondu::protoc {
class ResponseUnionInfoCommand;
}

namespace dw {
class Node;
}

// What the main screen embeds, and what its buttons open.
namespace dw::route {

/// Fills three empty nodes of the main screen, once, while that is built. The main screen hides all three
/// during a battle.
struct CampaignStrip {
  /// From the line-up list to the top of the screen. The status bar covers its top 124; its bottom 92 are
  /// the strip's row of buttons, of which the left 210 stay free for the power read-out.
  Node* area = nullptr;
  /// 440 by 40 in the status bar, for the stage's title and progress.
  Node* title = nullptr;
  /// 70 square in the left column, for the hormone button.
  Node* hormone = nullptr;
};

/// Fills an empty node of `Host::team_size` with the line-up in use, once, while the main screen is built.
struct LineUpList {
  Node* area = nullptr;
};

/// Fills a clipping node with the running tips and broadcasts.
struct Marquee {
  Node* band = nullptr;
};

/// The savings box of experience ("1000") or gold ("1001").
struct SavingsBox {
  ItemId currency{};
};
struct FirstCharge {};
struct SevenDayGift {};
struct FightRecords {};
/// Page 1 holds the avatars, page 2 the frames.
struct HeadPicker {
  int page = 1;
};
struct Vip {
  int level = 0;
};

/// Returns its view. See `Host::btnShopCallback`.
struct ShopWindow {
  std::string page{};
};
struct Missions {
  std::function<void()> onClose{};
};
struct Mails {};
struct Rankings {};
struct Friends {};
struct Activities {};
struct SignIn {};

// These add themselves to `SCENE` and return their view.
struct MessageBoard {};
/// The unions to join or to found, for a player in none.
struct UnionList {};
struct UnionSearch {};
/// One at a time: opening it again replaces the open one.
struct UnionHome {
  /// The union with its applications. Only read while the route opens.
  const pb::ResponseUnionInfoCommand* info = nullptr;
  /// Runs after the player has left the union, once the home has gone.
  std::function<void()> onLeft{};
};

}  // namespace dw::route

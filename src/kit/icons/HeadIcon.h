#pragma once

#include "core/Ids.h"
#include "shell/ViewBase.h"

namespace dw {

/// What the head icon reads of a player. An empty or unknown avatar or frame gives the default.
struct HeadInfo {
  ItemId icon{};
  ItemId frame{};
  /// Whose title is shown.
  int64_t userId = 0;
};

/// The player's own.
HeadInfo ownHead(const Session& session);

/// The picture of an avatar.
std::string getHeadIconNameById(const GameData& data, const ItemId& icon);

/// A player's avatar in its frame, with the first title: 85 square, anchored at its middle.
class HeadIcon : public Fluent<HeadIcon, Button> {
 public:
  HeadIcon(AppBase& app, const HeadInfo& user, std::function<void()> onClick = {});

  /// Without a callback, the earlier one stays.
  void updateHeadIcon(const HeadInfo& user, std::function<void()> onClick = {});

 private:
  AppBase& app_;
  Image* border_;
};

inline std::unique_ptr<HeadIcon> getHeadIcon(AppBase& app, const HeadInfo& user,
                                             std::function<void()> onClick = {}) {
  return std::make_unique<HeadIcon>(app, user, std::move(onClick));
}

}  // namespace dw

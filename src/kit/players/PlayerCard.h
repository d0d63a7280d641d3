#pragma once

#include "kit/dialogs/Dialog.h"
#include "kit/icons/HeadIcon.h"
#include "protocol/Pb.h"

namespace com::kelro::vondu::protoc {
class Team;
class UserInfo;
}  // namespace com::kelro::vondu::protoc

// What the dialogs about other players share.
namespace dw {

HeadInfo headOf(const pb::UserInfo& user);
/// The picture of a player's fight level.
std::string fightLevelBadge(const pb::UserInfo& user);

/// Fetches a player's line-up. Nothing runs when there is no such player.
void lookUpTeam(Session& session, int64_t userId, std::function<void(const pb::Team&)> found);

/// Fills the PlayerCard.layout and the "Button_TeamInfo" inside `box`, which grows with the line-up, and
/// makes `team` the session's `OTHER_TEAM`. The texts and the badge are those of `user`.
void fillPlayerCard(AppBase& app, Node& box, const pb::UserInfo& user, const pb::Team& team);

/// Puts the visible children of `row` side by side around its middle.
void centerButtons(Node& row);

}  // namespace dw

#pragma once

#include "kit/dialogs/Dialog.h"
#include "protocol/Pb.h"

namespace com::kelro::vondu::protoc {
class ResponseRankCommand;
class UserRank;
}  // namespace com::kelro::vondu::protoc

namespace dw {

/// The graded arena's ranking, in the order received.
Dialog& showRank(AppBase& app, const pb::ResponseRankCommand& ranking);

/// A row with the player's grade, head, title and score. A tap on the head opens the profile.
std::unique_ptr<Node> createRankItem(AppBase& app, const pb::UserRank& entry);

}  // namespace dw

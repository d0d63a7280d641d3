#pragma once

#include "kit/players/PlayerCard.h"

namespace com::kelro::vondu::protoc {
class Union;
}

namespace dw {

/// Looks a member of the player's union up, and shows what the player may do to them. `onChange` runs once,
/// however the dialog closes.
void queryUnionMemberInfo(AppBase& app, const pb::Union& ownUnion, int memberIndex, Callback onChange);

}  // namespace dw

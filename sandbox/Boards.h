#pragma once

#include <string>

#include "protocol/records.proto.h"
#include "sandbox/Context.h"

// What other rules post on the message boards.
namespace dw::sandbox {

/// A line in the channel of the author's union.
void postToChannel(Context& author, std::string content);
/// A battle that the author shares with the channel of the author's union.
void shareToChannel(Context& author, const pb::FightInfo& record);

}  // namespace dw::sandbox

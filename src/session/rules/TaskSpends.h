#pragma once

#include <cstdint>
#include <string>

#include "session/net/NetCmd.h"

namespace dw {

// What claiming a task gives, and how a read of the player tells that a claim whose reply was lost went
// through.

/// The main line's next task: the player record tells.
Spend mainTaskSpend(const Session& session);
/// A side line's next step: the player record tells.
Spend sideTaskSpend(const Session& session, const std::string& line);
/// A day's task, which the read leaves out: the task lists, asked for again, tell.
Spend dailyTaskSpend(const Session& session, int order);
/// An achievement's next level, of `claimed` levels claimed so far: its list, asked for again, tells.
Spend achievementSpend(const Session& session, const std::string& id, int claimed);

}  // namespace dw

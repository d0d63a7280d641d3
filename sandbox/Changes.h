#pragma once

namespace dw::sandbox {

class Context;

/// Fills the reply with what differs between the player and the client's copy, which is then up to date.
void reportChanges(Context& context);

}  // namespace dw::sandbox

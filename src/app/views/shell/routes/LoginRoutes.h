#pragma once

namespace dw::route {

/// The box that tells the player to update, whose only button quits.
struct VersionGate {};

struct Settings {};

struct Announcement {};

}  // namespace dw::route

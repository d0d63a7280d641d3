#pragma once

namespace dw::route {

/// The box that tells the player to update, whose only button quits.
struct VersionGate {};

struct Settings {};

struct Announcement {};

// Two boxes that the settings open.
struct Rename {};
struct GiftCode {};

}  // namespace dw::route

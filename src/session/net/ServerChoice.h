#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace dw {

class Session;
struct DeviceInfo;
struct ServerEntry;
struct ServerList;

/// The game account of a player who signs in as a guest.
std::string guestAccount(const DeviceInfo& device);

const std::string& addressOf(const ServerEntry& entry);
/// False while the list is closed to this entry; the list's `content` then says why.
bool isOpen(const ServerList& list, const ServerEntry& entry);

/// The position in `SERVERLIST.server` of the server that the session's account used last.
std::optional<size_t> lastServer(const Session& session);
void saveLastServer(const Session& session, const ServerEntry& entry);
/// The position to offer when there is no last server.
size_t defaultServer(const ServerList& list);

/// Points the transport and the request header at the entry.
void setServer(Session& session, const ServerEntry& entry);

}  // namespace dw

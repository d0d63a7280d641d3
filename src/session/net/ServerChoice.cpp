#include "session/net/ServerChoice.h"

#include <algorithm>

#include "core/Files.h"
#include "core/Format.h"
#include "core/Services.h"
#include "session/Digest.h"
#include "session/Session.h"
#include "session/net/NativeHttpClient.h"
#include "version/BuildConfig.h"

namespace dw {
namespace {

/// An entry of this status is reached at `addr`, even while the list is closed.
constexpr int kAlwaysOpen = 100;
constexpr int kNeverDefault = 1;

/// "" for a platform sign-in, whose game account only the login reply tells. A guest's account is its device
/// id, the only thing that it signs in with, and anyone may list the data folder: the folder is named by a
/// digest of it.
std::string accountFolder(const Session& session) {
  const std::string& account = session.netcmd.getAccount();
  if (account.empty()) return "";
  std::string folder = oneWayDigest(account);
  // Earlier versions named it after the account itself; the first use moves it, so that nothing is lost.
  session.context.files.moveFolder(encodeFileName(account), folder);
  return folder;
}

std::string lastServerFile(const std::string& folder) {
  return folder.empty() ? "serverId" : folder + "/serverId";
}

}  // namespace

std::string guestAccount(const DeviceInfo& device) {
  if (!device.deviceId.empty()) return device.deviceId;
  return device.advertisingId.empty() ? "default" : device.advertisingId;
}

const std::string& addressOf(const ServerEntry& entry) {
  return entry.status == kAlwaysOpen || entry.addr_ip.empty() ? entry.addr : entry.addr_ip;
}

bool isOpen(const ServerList& list, const ServerEntry& entry) {
  return list.status == 0 || entry.status == kAlwaysOpen;
}

std::optional<size_t> lastServer(const Session& session) {
  const auto content = session.context.files.readContent(lastServerFile(accountFolder(session)));
  const std::optional<int64_t> id = parseInteger(content.value_or(""));
  if (!id) return std::nullopt;

  const std::vector<ServerEntry>& entries = session.context.config.SERVERLIST.server;
  const auto found = std::ranges::find(entries, *id, &ServerEntry::id);
  if (found == entries.end()) return std::nullopt;
  return found - entries.begin();
}

void saveLastServer(const Session& session, const ServerEntry& entry) {
  const std::string folder = accountFolder(session);
  if (!folder.empty()) session.context.files.makeFolder(folder);
  session.context.files.writeContent(lastServerFile(folder), std::to_string(entry.id));
}

size_t defaultServer(const ServerList& list) {
  size_t chosen = 0;
  for (size_t i = 0; i < list.server.size(); ++i) {
    if (list.server[i].date < 0 && list.server[i].status != kNeverDefault) chosen = i;
  }
  return chosen;
}

void setServer(Session& session, const ServerEntry& entry) {
  session.context.transport.setServerURL(addressOf(entry));
  session.netcmd.setServerId(entry.id);
}

}  // namespace dw

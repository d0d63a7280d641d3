#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Files.h"

namespace dw {

struct ServerEntry {
  int64_t id = 0;
  int status = 0;
  int64_t date = 0;
  std::string name;
  std::string addr;
  std::string addr_ip;  ///< "" when the entry has no second address.
};

struct ServerList {
  /// 0 while the servers are open; otherwise `content` tells the player why they are not.
  int status = 0;
  std::vector<ServerEntry> server;  ///< Never empty.
  std::string content;
};

struct AccountPlatformConfig {
  std::string accessKeyId;
  std::string platformUrl;
  /// The whole block as JSON, which is what the native SDK starts with.
  std::string json = "{}";
};

/// The deployment settings of a build. No address or key is built into the program.
struct BuildConfig {
  /// 0 hides the guest button; 2 prints every request and reply.
  int DEBUG = 0;
  bool SHOW_FPS = false;
  AccountPlatformConfig VX_INIT;
  ServerList SERVERLIST;
  std::string patchVersion = "1.0.0";
  std::string AD_INIT = "{}";  ///< As JSON, for the ad SDK.
  std::string AD_PLACEMENT_ID;
  /// The public-address services, first choice then fallback; none switches the lookup off.
  std::vector<std::string> addressLookup;
  /// Where the pay stand-in reports a purchase; only a sandbox has such a path.
  std::string sandboxPayUrl;

  /// Throws `std::runtime_error` with one line that says what is wrong.
  static BuildConfig parse(std::string_view json);
  static BuildConfig load(const Path& file);
  /// config/config.json, or the development configuration when that is missing or bad. In the latter,
  /// "{sandbox}" stands for `sandboxUrl`, or for its own "sandbox" entry when that is empty.
  static BuildConfig loadShipped(const SearchPaths& paths, std::string_view sandboxUrl);
};

}  // namespace dw

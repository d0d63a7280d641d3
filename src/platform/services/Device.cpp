/*
 * Describes the machine from uname and a random id that is drawn once and afterwards read from the
 * store.
 */
#include "platform/services/Device.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <random>

namespace dw {

DeviceInfo describeDevice(KeyValueStore& store, std::string appVersion) {
  constexpr std::string_view kIdKey = "deviceId";
  if (!store.get(kIdKey)) {
    std::random_device entropy;
    // Four 32-bit draws, each padded to eight hex digits, give 32 characters; 255 becomes
    // 000000ff.
    store.set(kIdKey, fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy()));
  }
  utsname system{};
  uname(&system);
  return {.platform = "linux",
          .deviceId = *store.get(kIdKey),
          .model = fmt::format("{} {}", system.sysname, system.machine),
          .appVersion = std::move(appVersion)};
}

}  // namespace dw

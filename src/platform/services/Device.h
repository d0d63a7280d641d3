#pragma once

#include "core/Services.h"

namespace dw {

/// Facts about this machine. Its id is made up at the first start and kept in `store`, so it says nothing
/// about the hardware; a desktop has no advertising id.
DeviceInfo describeDevice(KeyValueStore& store, std::string appVersion);

}  // namespace dw

#pragma once

#include <cstdint>
#include <map>
#include <set>

namespace dw {

struct TitleHolders {
  /// The user ids that hold each title of QX_TITLE.
  std::map<int, std::set<int64_t>> _title;
};

}  // namespace dw

#pragma once

#include <cstdint>
#include <map>

#include "core/Ids.h"

namespace dw {

class Clock;
struct GameData;

/// The packages and consumables of QX_PACKAGE.
class PropBag {
 public:
  PropBag(const GameData& tables, const Clock& serverClock) : tables_(tables), serverClock_(serverClock) {}

  /// The count of each prop, by id.
  std::map<ItemId, int64_t> data;

  int64_t getCountById(const ItemId& propId) const;
  /// A count below 1 removes the stack. So does an end time that has passed, which is judged only here.
  void setCount(const ItemId& propId, int64_t count);

  /// The server time at which the prop expires; 0 when it never does.
  int64_t get_endtimeStamp(const ItemId& propId) const;

 private:
  const GameData& tables_;
  const Clock& serverClock_;
};

}  // namespace dw

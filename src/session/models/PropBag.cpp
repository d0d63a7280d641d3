/*
 * Keeps the count of each prop and drops a stack when its new count or its table end time rules it
 * out.
 */
#include "session/models/PropBag.h"

#include "core/Calendar.h"
#include "core/Clock.h"
#include "properties/GameData.h"

namespace dw {

int64_t PropBag::getCountById(const ItemId& propId) const {
  const auto stack = data.find(propId);
  return stack == data.end() ? 0 : stack->second;
}

void PropBag::setCount(const ItemId& propId, int64_t count) {
  const int64_t end = get_endtimeStamp(propId);
  // The end second still counts as valid, and an end of 0 skips the time check.
  if (count < 1 || (end > 0 && serverClock_.seconds() > end)) {
    data.erase(propId);
  } else {
    data[propId] = count;
  }
}

int64_t PropBag::get_endtimeStamp(const ItemId& propId) const {
  const PackageRow* row = tables_.QX_PACKAGE.find(propId);
  // A prop without a table row is treated like one without an end time.
  return row && row->endtime ? convertTimeStringToTimestamp(*row->endtime) : 0;
}

}  // namespace dw

/*
 * Finds a spot by its number across all regions; the first match wins, so numbers must not repeat
 * between rows.
 */
#include "properties/world/Regions.h"

#include "properties/GameData.h"

namespace dw {

RegionSpot regionSpot(const GameData& data, int position) {
  constexpr int kOffTheMap = -100;
  for (const RegionSpotsRow& row : data.ZUB_REGIONPOSITION) {
    // The braced list holds copies that die with the loop, so the spot must be returned by value.
    for (const RegionSpot& spot :
         {row.POSITION1, row.POSITION2, row.POSITION3, row.POSITION4, row.POSITION5, row.POSITION6,
          row.POSITION7, row.POSITION8, row.POSITION9, row.POSITION10}) {
      if (spot.position == position) return spot;
    }
  }
  return {position, kOffTheMap, kOffTheMap};
}

}  // namespace dw

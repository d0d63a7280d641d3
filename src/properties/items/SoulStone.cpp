/*
 * Decides by table row and numeric id whether the exchange takes a shard.
 */
#include "properties/items/SoulStone.h"

#include "core/Format.h"
#include "properties/GameData.h"

namespace dw {
namespace {

constexpr int64_t kLastNamedHeroShard = 22000;

}  // namespace

bool takenForSoulStone(const GameData& data, const ItemId& shard) {
  const ChipBase* row = data.QX_M_CHIP.find(shard);
  // The bound is exclusive: 22000 is refused. An id that yields no number counts as 0.
  return row && !row->heroid.empty() && parseInteger(shard.str()).value_or(0) > kLastNamedHeroShard;
}

}  // namespace dw

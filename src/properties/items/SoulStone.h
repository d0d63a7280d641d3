#pragma once

#include "core/Ids.h"

namespace dw {

struct GameData;

/// A soul stone is had for this many shards of rank-and-file heroes, of any kinds together.
constexpr int64_t kShardsForSoulStone = 1000;
inline const ItemId kSoulStone{"39011"};

/// Whether the exchange takes the shard: a hero's, numbered above 22000 as the rank and file's are.
bool takenForSoulStone(const GameData& data, const ItemId& shard);

}  // namespace dw

#pragma once

#include "core/Strings.h"
#include "properties/propertiesLoader.h"

namespace dw::test {

/// The game's own tables, read once for the whole test program. To try other rows, copy them (it is cheap)
/// or begin with an empty GameData, call `put` or `replaceTable`, and then `reindex`.
inline const GameData& shippedData() {
  static const GameData data = loadGameData(SearchPaths::shipped());
  return data;
}

/// The tables read after the texts, as the game reads them, for what the sandbox says in its messages.
inline const GameData& shippedDataAndTexts() {
  static const GameData data = [] {
    stringStore().load(SearchPaths::shipped());
    return loadGameData(SearchPaths::shipped());
  }();
  return data;
}

}  // namespace dw::test

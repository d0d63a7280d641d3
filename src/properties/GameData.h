#pragma once

#include "properties/items/ItemTables.h"
#include "properties/units/UnitTables.h"
#include "properties/world/WorldTables.h"

namespace dw {

/// All tables of the game, with the indexes and limits derived from them. Built once by `loadGameData`
/// (propertiesLoader.h) and read-only from then on. A copy is cheap: it shares the rows.
struct GameData : ItemTables, UnitTables, WorldTables {
  Table<LocalText> translations;  ///< each text that a cell gives in both languages

  // Out of line, or every file that names GameData would compile them.
  GameData();
  GameData(const GameData&);
  GameData(GameData&&) noexcept;
  GameData& operator=(const GameData&);
  GameData& operator=(GameData&&) noexcept;
  ~GameData();
};

}  // namespace dw

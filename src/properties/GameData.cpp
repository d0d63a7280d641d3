/*
 * Gives GameData memberwise construction, copying, moving and destruction, with no special
 * handling for any table.
 */
#include "properties/GameData.h"

namespace dw {

GameData::GameData() = default;
GameData::GameData(const GameData&) = default;
GameData::GameData(GameData&&) noexcept = default;
GameData& GameData::operator=(const GameData&) = default;
GameData& GameData::operator=(GameData&&) noexcept = default;
GameData::~GameData() = default;

}  // namespace dw

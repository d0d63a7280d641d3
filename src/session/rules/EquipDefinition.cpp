/*
 * Resolves an item id to what its detail dialog shows, choosing the table by the kind of the item.
 */
#include "session/rules/EquipDefinition.h"

#include "core/Strings.h"
#include "properties/GameData.h"
#include "session/Session.h"
#include "session/models/PlayerData.h"

namespace dw {

EquipDefinition getEquipByid(const Session& session, const ItemId& equipId, std::optional<int> order,
                             int64_t infoId) {
  const GameData& data = session.context.data;
  const ItemKind kind = itemKind(data, equipId);
  if (kind == ItemKind::Engine) {
    return {.engine = data.QX_ENGINE.find(EngineId(equipId.str())), .title = MY_STRING("enginetitle")};
  }
  if (kind != ItemKind::Equip && kind != ItemKind::Armor) return {};

  EquipDefinition definition{.title = MY_STRING(kind == ItemKind::Equip ? "equiptitle" : "armortitle")};
  const UserEquipment* piece = session.myData.findEquipment(infoId);
  if (const EquipBase* row = findEquipKind(data, equipId)) {
    // An explicit order wins, then that of the player's piece, then 1: a piece of order 4 gives
    // variant 4 when no order is passed.
    definition.equipment = variantObject(*row, order.value_or(piece ? piece->order : 1));
  } else if (piece) {
    // Without a table row `order` has no effect; with no piece either, just the title is set.
    definition.equipment = *piece;
  }
  return definition;
}

}  // namespace dw

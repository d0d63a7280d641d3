#pragma once

#include <optional>

#include "sandbox/Context.h"

// Pieces of equipment: making them and wearing them.
namespace dw::sandbox {

/// What is settled about a new piece; the rest is rolled. A named kind has its own type and rarity.
struct PieceRoll {
  std::optional<int> type{};
  std::optional<int> rare{};
  /// On top of the item power of the player's highest stage.
  int extraPower = 0;
};

/// Makes a piece of a named kind, or a random weapon (`EQUIPMENT_ID`) or armour (`ARMOR_ID`).
pb::UserEquipment& addPiece(Context& context, const ItemId& kind, const PieceRoll& roll = {});
/// Fills a reward entry so that the popup shows this very piece.
void describe(pb::RewardInfo& entry, const pb::UserEquipment& piece);
/// Turns a piece of a named kind into that variant.
void setVariant(Context& context, pb::UserEquipment& piece, int order);
/// The client lets a named kind or an engine be used only up to the variant in this book.
void noteInEquipBook(Context& context, const ItemId& kind, int order);

/// Refuses when the player has no such piece.
pb::UserEquipment& pieceOf(Context& context, int64_t infoId);
/// The slot at `position`, 0 to 9; refuses any other.
pb::UserTalentEquip& slotOf(pb::UserTalent& talent, int64_t position);

/// Puts a piece on, taking it from whoever wears it; 0 takes off. Refuses a piece that does not fit.
void wear(Context& context, pb::HeroInfo& hero, int64_t infoId);
void wear(Context& context, pb::UserTalent& talent, int64_t position, int64_t infoId);

}  // namespace dw::sandbox

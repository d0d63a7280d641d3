#pragma once

#include "properties/table/LocalText.h"
#include "shell/ViewBase.h"

// What the dialogs that show a piece of equipment share.
namespace dw {

struct Equipment;
struct UserEquipment;

/// Fills the PieceHeader.layout and the attribute label "Text_Abyss" that are inside `card`.
void showPiece(AppBase& app, const Node& card, const Equipment& piece, int slotLevel);

/// Puts a text of `getEquipDes` on the label, with the slot's bonuses set apart.
void setEquipDes(RichText& label, std::string_view text);

/// The wash that stands behind the name of an item of that rarity.
std::string rarityWash(int rare);
/// The sign of a type of equipment: a pistol for every weapon.
std::string equipTypeImage(int type);

struct Wearer {
  LocalText name;
  /// An icon; see Icons.h.
  std::unique_ptr<Node> portrait;
};

std::optional<Wearer> wearerOf(AppBase& app, const UserEquipment& piece);

/// Makes a list as high as its items, or `most` when they take more.
void fitHeight(ListView& list, float most);

}  // namespace dw

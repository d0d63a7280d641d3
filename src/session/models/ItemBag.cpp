/*
 * Keeps the stack counts by item id and sorts items onto shelves, which in turn decide whether
 * their rarity is looked up.
 */
#include "session/models/ItemBag.h"

namespace dw {

int64_t ItemBag::getCountById(const ItemId& itemId) const {
  const auto stack = data.find(itemId);
  return stack == data.end() ? 0 : stack->second;
}

void ItemBag::setCount(const ItemId& itemId, int64_t count) {
  constexpr std::string_view kNeverInTheBag = "29011";
  // Removal is tested first, so it works for the barred id too; setting a positive count for that
  // id changes nothing.
  if (count < 1) {
    data.erase(itemId);
  } else if (itemId != kNeverInTheBag) {
    data[itemId] = count;
  }
}

ItemKind ItemBag::get_type(const ItemId& itemId) const {
  switch (const ItemKind kind = itemKind(tables_, itemId)) {
    case ItemKind::Equip:
    case ItemKind::Armor:
    case ItemKind::Engine: return ItemKind::Equip;
    case ItemKind::Chip:
    case ItemKind::Material: return kind;
    default: return ItemKind::None;
  }
}

int ItemBag::get_rare(const ItemId& itemId) const {
  // An item without a shelf gets 1 and its info is not fetched.
  return get_type(itemId) == ItemKind::None ? 1 : getInfoByItem(tables_, itemId).rare;
}

}  // namespace dw

/*
 * Holds the protagonist's class records and learned skill levels, and works out the title worn on
 * a class. The class in use is read from the profile at each call, so a change there takes effect
 * at once. Title names come from the player's possessions model; both it and the profile are held
 * by reference and must outlive this object.
 */
#include "session/models/TalentModel.h"

#include <algorithm>

#include "properties/GameData.h"
#include "session/models/PlayerData.h"
#include "session/models/PlayerProfile.h"

namespace dw {
namespace {

const UserTalentEquip* titleSlot(const UserTalent& talent) {
  // Searches by the `position` field, not by array index.
  const auto slot = std::ranges::find(talent.equip, UserTalent::kTitlePosition, &UserTalentEquip::position);
  return slot == talent.equip.end() ? nullptr : &*slot;
}

}  // namespace

TalentModel::TalentModel(const GameData& tables, const PlayerProfile& profile, const PlayerData& possessions)
    : profile_(profile), possessions_(possessions) {
  // Indexing creates the record with its defaults, so each class starts locked.
  for (const auto& row : tables.QX_TALENT) data[row.id].id = row.id;
}

const TalentId& TalentModel::getmytalent() const {
  return profile_._useTalentId;
}

const UserTalent* TalentModel::find(const TalentId& id) const {
  const auto found = data.find(id);
  return found == data.end() ? nullptr : &found->second;
}

std::optional<int> TalentModel::learnedLevel(const TalentId& id, int order, int choice) const {
  const auto found = skilldata_.find({id, order, choice});
  // A stored level of 0 is returned as 0, distinct from nothing.
  return found == skilldata_.end() ? std::nullopt : std::optional(found->second);
}

void TalentModel::setLearnedLevel(const TalentId& id, int order, int choice, int level) {
  skilldata_[{id, order, choice}] = level;
}

TalentModel::Title TalentModel::getTitle() const {
  const UserTalent* talent = inUse();
  const UserTalentEquip* slot = talent ? titleSlot(*talent) : nullptr;
  // The player's own title takes its variant from the book, while another player's slot carries it
  // in `level`.
  return slot ? titleOf(slot->itemId, possessions_.getEquipOrder(slot->itemId)) : Title();
}

TalentModel::Title TalentModel::getTitle(const UserTalent& other) const {
  const UserTalentEquip* slot = titleSlot(other);
  return slot ? titleOf(slot->itemId, slot->level) : Title();
}

TalentModel::Title TalentModel::titleOf(const ItemId& itemId, int order) const {
  // Variants start at 1, so a slot that reports 0 is shown as variant 1.
  ItemInfo info = possessions_.getInfoByItem(itemId, std::max(order, 1));
  return {std::move(info.name), info.rare};
}

}  // namespace dw

/*
 * Answers questions about what the player owns and how items are shown: whether a hero can
 * advance, and the labels, stars and icons that belong to an id. An id that the tables don't know
 * gives an empty label, 0 or the id itself, so callers need no check of their own.
 */
#include "session/rules/Possessions.h"

#include "core/Strings.h"
#include "properties/GameData.h"
#include "properties/items/ItemInfo.h"
#include "properties/units/Growth.h"
#include "session/Session.h"
#include "session/models/MyHero.h"

namespace dw {
namespace {

std::string equipTypeLabel(const GameData& tables, std::string_view family, const ItemId& itemid,
                           std::optional<int> type) {
  const EquipBase* kind = findEquipKind(tables, itemid);
  if (!type && !kind) return "";
  // The type of the piece itself goes before the catalogue's. Family "equipType" with type 3 asks
  // for the string "equipType3"; a key without a string gives an empty label.
  const std::string key = fmt::format("{}{}", family, type ? *type : kind->type);
  return hasString(key) ? MY_STRING(key) : "";
}

}  // namespace

OwnedCount ownedBy(const Session& session) {
  // The count is read anew at each call, so the function may be kept across purchases but not
  // beyond the session.
  return [&session](const ItemId& itemid) { return session.getCount(itemid); };
}

Advance canAdvance(const Session& session, const MyHero& hero) {
  const GameData& tables = session.context.data;
  const HeroBase* row = tables.QX_M_HERO.find(hero.heroId);
  const RankStep* step = row ? rankStep(tables, *row, hero.rank + 1) : nullptr;
  // No step means either the top rank or a hero without a row; both give the default answer.
  if (!step) return {};
  return {.can = hero.heroLv >= step->levelrequire && canAfford(step->cost, ownedBy(session)),
          .diamonds = diamondShortfall(tables, step->cost, ownedBy(session))};
}

std::string getStrType(const GameData& tables, const ItemId& itemid, std::optional<int> equipType) {
  switch (itemKind(tables, itemid)) {
    case ItemKind::Equip: return equipTypeLabel(tables, "equipType", itemid, equipType);
    case ItemKind::Armor: return equipTypeLabel(tables, "armorType", itemid, equipType);
    case ItemKind::Material: return MY_STRING("type_material");
    case ItemKind::Chip: return MY_STRING("type_chip");
    case ItemKind::Prop: return MY_STRING("type_prop");
    case ItemKind::Engine: return MY_STRING("type_engine");
    default: return "";
  }
}

int getHeroStarByItemId(const GameData& tables, const ItemId& itemid) {
  const HeroCard* card = tables.QX_HEROLOOT.find(itemid);
  return card ? card->star : 0;
}

std::string getSkillIconById(const GameData& tables, const SkillId& skillId) {
  const SkillBase* skill = tables.QX_M_SKILL.find(skillId);
  return skill && !skill->icon.empty() ? skill->icon : skillId.str();
}

}  // namespace dw

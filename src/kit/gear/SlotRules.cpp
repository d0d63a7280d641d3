/*
 * Decides which pieces go into a slot and whether its wearer may put one on, and asks the server
 * for the change. Hero and talent slots are first reduced to one `SlotState`, so the rules after
 * that need not tell them apart. The state is a snapshot: after a wear it has to be taken again,
 * which is how `requestWear` finds out whether the change took hold.
 */
#include "kit/gear/SlotRules.h"

#include <ranges>

#include "core/Strings.h"
#include "properties/GameData.h"
#include "protocol/envelope.proto.h"
#include "protocol/heroes.proto.h"
#include "protocol/items.proto.h"
#include "session/Session.h"
#include "session/models/HeroRoster.h"
#include "session/models/PlayerData.h"
#include "session/models/TalentModel.h"

namespace dw {
namespace {

// A hero has a single slot, and `equipType` keeps its default 0, which marks it as a weapon slot.
SlotState stateOfSlot(const Session& session, const HeroSlot& slot) {
  const GameData& data = session.context.data;
  const MyHero* hero = session.myHero.find(slot.heroId, slot.infoId);
  const HeroBase* kind = data.QX_M_HERO.find(slot.heroId);
  if (!hero || !kind) return {};
  // The row of the following level holds the price of the step: at slot level 4 this is row 5. No
  // such row means the top, and `neededLevel` is then 0.
  const SlotLevelRow* next = data.EQUIPSLOT_UPGRADE.find(hero->slotlevel + 1);
  return {.infoId = hero->equipId,
          .slotLevel = hero->slotlevel,
          .next = next,
          .neededLevel = next ? next->levelrequire : 0,
          .wearerLevel = hero->heroLv,
          .wearerPosition = kind->position};
}

SlotState stateOfSlot(const Session& session, const TalentSlot& slot) {
  const GameData& data = session.context.data;
  const UserTalent* talent = session.myTalent.find(slot.talentId);
  if (!talent) return {};
  const UserTalentEquip& held = talent->equip.at(slot.position);
  const SlotLevelRow* next = data.EQUIPSLOT_UPGRADE.find(held.slotlevel + 1);
  // Position 0 is the weapon slot; position 3 takes the armour type three above `kLastWeaponType`.
  return {.equipType = slot.position > 0 ? kLastWeaponType + slot.position : 0,
          .infoId = held.infoId,
          .slotLevel = held.slotlevel,
          .next = next,
          .neededLevel = next ? next->talent_level : 0,
          .wearerLevel = talent->level,
          .wearerPosition = data.QX_TALENT.at(slot.talentId).position};
}

// For an armour slot, `equipType` tells merely that it is one; which armour passes depends on
// `wanted`. A caller that wants the slot's own kind has to pass that type. For a weapon slot, the
// wearer's position must allow the type as well.
bool fitsType(const GameData& data, const SlotState& slot, int wanted, int type) {
  // A type beyond the last that a slot takes comes from a damaged reply: it fits nowhere.
  if (slot.equipType > 0)
    return wanted == kLastWeaponType ? type > kLastWeaponType && type <= kLastEquipType : type == wanted;
  return (wanted == 0 || type == wanted) && Equiptype(data, type, slot.wearerPosition);
}

}  // namespace

SlotState stateOf(const Session& session, const GearSlot& slot) {
  return std::visit([&](const auto& which) { return stateOfSlot(session, which); }, slot);
}

bool hasWearer(const Session& session, const GearSlot& slot) {
  if (const auto* hero = std::get_if<HeroSlot>(&slot)) return session.myHero.find(hero->heroId, hero->infoId);
  return session.myTalent.find(std::get<TalentSlot>(slot).talentId);
}

std::vector<const UserEquipment*> piecesFor(const Session& session, const SlotState& slot,
                                            const ListFilter& filter) {
  std::vector<const UserEquipment*> pieces;
  for (const auto& [infoId, piece] : session.myData.equipment | std::views::reverse) {
    if (fitsType(session.context.data, slot, filter.secType, piece.type) &&
        filter.passesRarity(piece.rarity()) && session.myData.equipCanUse(piece.equipId)) {
      // The worn piece goes to the front whenever the walk meets it. Pieces stored as 3, 5, 8 with
      // 5 worn come out as 5, 8, 3.
      pieces.insert(infoId == slot.infoId ? pieces.begin() : pieces.end(), &piece);
    }
  }
  return pieces;
}

std::string whyNotWearable(const Session& session, const GearSlot& slot, const UserEquipment& piece) {
  const GameData& data = session.context.data;
  const EquipBase* weapon = data.QX_EQUIP.find(piece.equipId);
  // A piece without a table row has no owner or level to check against, so no reason is given.
  if (!weapon) return "";
  if (const HeroBase* owner = data.QX_M_HERO.find(weapon->heroid)) {
    const auto* hero = std::get_if<HeroSlot>(&slot);
    // A weapon that belongs to a hero is refused for talent slots too, and this reason comes
    // before the level.
    if (!hero || hero->heroId != owner->id) return MY_STRING("gearExclusive", owner->name);
  }
  // An equal level is enough. A wearer the player lacks counts as level 0.
  return stateOf(session, slot).wearerLevel < weapon->level ? MY_STRING("addEquipTips") : "";
}

std::optional<GearSlot> slotHolding(const UserEquipment& piece) {
  // The talent wins when both ids are set. Slot numbers from `equipSlotOfType` start at 1 and
  // positions at 0, hence the subtraction.
  if (!piece.talentId.empty()) return TalentSlot{piece.talentId, equipSlotOfType(piece.type) - 1};
  if (!piece.heroId.empty()) return HeroSlot{piece.heroId, piece.heroIndex};
  return {};
}

void requestWear(Session& session, const GearSlot& slot, int64_t infoId, std::function<void()> done,
                 std::function<void()> failed, RequestOptions options) {
  // A reply that names the wearer may still be a refusal; only the slot itself tells.
  const auto settle = [&session, slot, infoId, done = std::move(done), failed] {
    // With `infoId` 0 the same test asks that the slot be empty.
    if (stateOf(session, slot).infoId == infoId) {
      if (done) done();
    } else if (failed) {
      failed();
    }
  };
  if (const auto* talent = std::get_if<TalentSlot>(&slot)) {
    const UserEquipment* piece = session.myData.findEquipment(infoId);
    // This has to happen before `options` is moved into the call. The caller's own failure handler
    // is passed along instead of being overwritten.
    if (failed) options.onFailure = alsoOnFailure(std::move(options.onFailure), failed);
    return changeTalentEquip(session, *talent, infoId, piece ? piece->equipId : ItemId(), session, settle,
                             std::move(options));
  }
  const auto& hero = std::get<HeroSlot>(slot);
  auto request = session.netcmd.reset();
  auto& command = *request->mutable_addheroequipcommand();
  command.set_heroid(hero.heroId.str());
  command.set_infoid(hero.infoId);
  command.set_equipid(infoId);
  if (failed) options.onFailure = alsoOnFailure(std::move(options.onFailure), failed);
  session.netcmd.postRequest(std::move(request), session, std::move(options),
                             onReply([settle, failed](const pb::ResponseCommand& reply) {
                               // A hero result that comes with an error counts as a refusal.
                               // Without an error, `settle` still compares the slot before
                               // reporting success.
                               if (reply.has_heroresultcommand() && !reply.has_errorcommand()) {
                                 settle();
                               } else if (failed) {
                                 failed();
                               }
                             }));
}

}  // namespace dw

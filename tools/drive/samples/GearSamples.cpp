/*
 * Opens the dialogs about items and gear: details of an item, changing a worn piece and advancing
 * one. The samples call the functions that open the dialogs directly, mostly without tapping
 * through the interface. Details can be asked for by item id, for a kind of item, or by infoId,
 * for one piece that the player owns. Two helpers pick a suitable piece and fill the store.
 */
#include "kit/gear/ChangeEquipDialog.h"
#include "kit/gear/EquipAdvance.h"
#include "kit/gear/ItemDetail.h"
#include "properties/GameData.h"
#include "session/Session.h"
#include "session/models/HeroRoster.h"
#include "session/models/PlayerData.h"
#include "session/models/TalentModel.h"
#include "tools/drive/Gallery.h"

namespace dw {
namespace {

/// The piece with the most affixes, among those that are worn or those that are not.
const UserEquipment& richestPiece(Harness& game, bool worn) {
  // Pairs compare by their first member and true is above false, so a piece on the wanted side
  // beats any on the other: with worn set, a worn piece with one affix wins over a spare one with
  // four. Affixes decide only within a side. If no piece is on the wanted side, the richest of the
  // others is returned; there must be at least one piece.
  const auto worth = [&](const auto& entry) {
    return std::pair(entry.second.isWorn() == worn, entry.second.affixes.size());
  };
  return std::ranges::max_element(game.session().myData.equipment, {}, worth)->second;
}

/// The leader's weapon slot, with every kind of weapon in the store.
TalentSlot stockedWeaponSlot(Harness& game) {
  std::vector<ItemCount> kinds;
  // One of each kind goes into a single list, so that everything is given in one call.
  for (const EquipBase& kind : game.data().QX_EQUIP) kinds.push_back({kind.id, 1});
  game.give(kinds);
  return {game.session().myTalent.getmytalent(), 0};
}

}  // namespace

GALLERY_SAMPLE(ItemDetailMaterial, Player::New) {
  // The material with the most sources gives the fullest dialog, whatever the tables hold.
  const auto sourceCount = [](const MaterialBase& material) { return material.loot.size(); };
  const MaterialBase& material = *std::ranges::max_element(game.data().MY_QX_MATERIAL, {}, sourceCount);
  const std::string sale = MY_STRING("sell") + std::to_string(material.cost);
  ShowDetail(game.app(), {.itemid = material.itemid, .count = 25, .sale = sale});
}

GALLERY_SAMPLE(ItemDetailShard, Player::Veteran) {
  ShowDetail(game.app(), {.itemid = ItemId("21001"), .count = 5});
}

GALLERY_SAMPLE(ItemDetailCurrency, Player::Veteran) {
  ShowDetail(game.app(), {.itemid = ItemId("1001"), .count = 1'250'000});
}

GALLERY_SAMPLE(ItemDetailWeapon, Player::Veteran) {
  ShowDetail(game.app(), {.itemid = ItemId("10001"), .order = 3});
}

GALLERY_SAMPLE(ItemDetailSuit, Player::Veteran) {
  ShowDetail(game.app(), {.itemid = ItemId("16001")});
}

GALLERY_SAMPLE(ItemDetailNewEngine, Player::Veteran) {
  ShowDetail(game.app(), {.itemid = ItemId("18012"), .newget = true});
  game.wait(1);
}

GALLERY_SAMPLE(ItemDetailCustom, Player::Veteran) {
  const ItemInfo goods = getInfoByItem(game.data(), ItemId("30021"));
  showDetailCustom(game.app(), {.name = goods.name, .des = goods.des, .img = goods.imgName});
}

GALLERY_SAMPLE(ItemDetailWornPiece, Player::Veteran) {
  // Passes the infoId and no item id, since the affixes belong to the piece and not to its kind.
  ShowDetail(game.app(), {.infoId = richestPiece(game, true).infoId});
}

GALLERY_SAMPLE(ItemDetailSparePiece, Player::Veteran) {
  ShowDetail(game.app(), {.infoId = richestPiece(game, false).infoId});
}

GALLERY_SAMPLE(ChangeEquip, Player::Veteran) {
  // The store is filled before the dialog opens, so that its list has the new weapons from the
  // start.
  const TalentSlot slot = stockedWeaponSlot(game);
  changeEquip(game.app(), slot);
  game.settle();
  game.tap("Button_Level");
  // Asks for the same list as the dialog's, to learn the name of a row: entries are called Piece
  // and the infoId. The third one is tapped, so the slot needs at least three candidates.
  const auto pieces = piecesFor(game.session(), stateOf(game.session(), slot), {});
  game.tap("Piece" + std::to_string(pieces.at(2)->infoId));
}

GALLERY_SAMPLE(ChangeEquipEmpty, Player::New) {
  // Slot 8 of a new player, with nothing given beforehand.
  changeEquip(game.app(), TalentSlot{game.session().myTalent.getmytalent(), 8});
}

GALLERY_SAMPLE(ChangeEquipAtTop, Player::Veteran) {
  MyHero& hero = game.session().myHero.data.front();
  // Changes the session's hero directly and leaves the sandbox alone, so this must come before the
  // dialog reads it. The last row of the table supplies the level, so it follows the table if that
  // grows.
  hero.slotlevel = game.data().EQUIPSLOT_UPGRADE.back().level;
  changeEquip(game.app(), HeroSlot{hero.heroId, hero.heroIndex});
}

GALLERY_SAMPLE(EquipAdvance, Player::Veteran) {
  showEquipLevelup(game.app(), {.equipId = ItemId("10001"), .order = 3});
}

GALLERY_SAMPLE(EquipAdvanceSummary, Player::Veteran) {
  // Shows the step from order 2 to order 3 without carrying out an advance.
  showEquipUpEffect(game.app(), ItemId("10001"), 2, 3);
  game.wait(1.5);
}

}  // namespace dw

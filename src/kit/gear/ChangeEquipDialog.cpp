/*
 * Runs the dialog in which a gear slot is filled, emptied, upgraded or turned to another armour
 * type. It remembers just the slot, the filter and the id of the chosen piece, and asks the
 * session for the rest whenever it draws. A change of the list rebuilds the grid and then
 * refreshes the panels, while a click on an icon needs the refresh alone. Changes go out as
 * requests, and their replies update the main scene.
 */
#include "kit/gear/ChangeEquipDialog.h"

#include <fmt/format.h>

#include <cmath>

#include "kit/dialogs/CostBoxes.h"
#include "kit/dialogs/FilterDialog.h"
#include "kit/dialogs/MsgBox.h"
#include "kit/gear/EquipAdvance.h"
#include "kit/gear/PieceCard.h"
#include "kit/icons/CostPill.h"
#include "kit/icons/IconGrid.h"
#include "kit/icons/Icons.h"
#include "properties/GameData.h"
#include "session/Session.h"
#include "session/models/PlayerData.h"
#include "session/rules/Possessions.h"
#include "shell/Host.h"
#include "shell/MsgScene.h"

namespace dw {
namespace {

constexpr int kColumns = 5;
constexpr float kCellSize = 102;

std::string bonusText(const GameData& data, int slotLevel) {
  // A coefficient of 1.15 reads "15%". Rounding is needed because (1.15 - 1) * 100 comes out just
  // under 15 in floating point, and cutting it off would show 14.
  return fmt::format("{}%", std::lround((slotCoefficient(data, slotLevel) - 1) * 100));
}

// There may be no main scene, in which case there is nothing to update.
void announceChange(AppBase& app) {
  if (Host* host = app.mainScene()) host->updateHero();
}

class ChangeEquipDialog : public DialogView {
 public:
  explicit ChangeEquipDialog(GearSlot slot) : slot_(std::move(slot)) {}

 private:
  void onCreate() override {
    loadLayout("MsgBox_ChangeEquipS.layout");
    child("Button_Sort").onClick([this] { openFilter(); });
    child("Button_Level").onClick([this] { upgradeSlot(); });
    child("Button_Strengthen").onClick([this] { advance(); });
    child("Button_equip").onClick([this] { putOnOrTakeOff(); });
    // The slot's present piece starts as the choice and the slot's type as the filter. Both must
    // be set before `rebuild`, which reads them.
    chosen_ = state().infoId;
    filter_.secType = state().equipType;
    rebuild();
    // An upgrade or a change whose reply was lost is known only from this; a wearer that the read took away
    // closes it.
    session().events.playerRead.connect(*this, [this] {
      if (!hasWearer(session(), slot_)) return close();
      rebuild();
    });
  }

  SlotState state() const { return stateOf(session(), slot_); }
  const UserEquipment* chosenPiece() const { return session().myData.findEquipment(chosen_); }

  /// An armour dialog can be turned to any other armour slot of its class.
  void followType(int type) {
    // Armour types are numbered on from the last weapon type, so the type two above
    // `kLastWeaponType` is position 2. A weapon type, or a slot that is no `TalentSlot`, leaves
    // the slot as it is.
    if (auto* slot = std::get_if<TalentSlot>(&slot_); slot && type > kLastWeaponType) {
      slot->position = type - kLastWeaponType;
    }
  }

  // The grid comes first, because `refresh` looks up the icons and the choice frame that it
  // creates.
  void rebuild() {
    buildGrid();
    refresh();
  }

  void buildGrid() {
    const auto pieces = piecesFor(session(), state(), filter_);
    ScrollView& grid = child<ScrollView>("ScrollView");
    // This removes the choice frame along with the icons, so it is added again after them.
    grid.removeAllChildren();
    const std::vector<Vec2> places = iconGridPlaces(grid, pieces.size(), kColumns, kCellSize);
    for (size_t index = 0; index < pieces.size(); ++index) {
      const UserEquipment* piece = pieces[index];
      Node& icon = grid.add(createEquipIcon(*piece, EquipLabel::ItemPower));
      // `refresh` finds the icon of the choice by this name. The click handler copies id and type
      // instead of keeping the pointer, since it runs after `pieces` is gone.
      icon.setName(fmt::format("Piece{}", piece->infoId))
          .setPosition(places[index])
          .onClick([this, infoId = piece->infoId, type = piece->type] {
            chosen_ = infoId;
            followType(type);
            refresh();
          });
      if (auto wearer = wearerOf(app(), *piece))
        icon.add(std::move(wearer->portrait)).setStyle("piece_wearer");
    }
    grid.add<Image>().setStyle("piece_choice").setName("Image_Choice");
    child("Text_Empty").setVisible(pieces.empty());
  }

  void refresh() {
    const SlotState slot = state();
    showSlot(slot);

    // A chosen piece that the filter leaves out has no icon, so the frame is hidden. Its details
    // stay, because they come from the player's data and not from the grid.
    const Node* icon = find(fmt::format("ScrollView/Piece{}", chosen_));
    Node& frame = child("Image_Choice").setVisible(icon);
    if (icon) frame.setPosition(icon->position());

    // Null when nothing is chosen or when the chosen piece is no longer the player's; the
    // placeholder then takes the place of the details.
    const UserEquipment* piece = chosenPiece();
    child("Layout_detail_bg").setVisible(!piece);
    Node& detail = child("Layout_detail").setVisible(piece);
    if (!piece) return;
    showPiece(app(), detail, *piece, slot.slotLevel);
    detail.child("Button_Strengthen").setVisible(session().myData.equipCanLevelup(*piece));
    // Must agree with `putOnOrTakeOff`, which takes the piece off under the same condition.
    detail.child("Button_equip").setStyle(chosen_ == slot.infoId ? "piece_take_off" : "piece_put_on");
  }

  void showSlot(const SlotState& slot) {
    const Node& panel = child("Layout_equip_lattice");
    // A weapon slot has no type above 0 and uses one fixed key; an armour slot of type 12 uses
    // "armorType12".
    const TextKey name{slot.equipType > 0 ? fmt::format("armorType{}", slot.equipType) : "type_wuqi"};
    panel.child<Image>("Image_Slot").setImage(equipTypeImage(slot.equipType));
    child<Image>("Image_EmptySlot").setImage(equipTypeImage(slot.equipType));
    panel.child<Text>("Text_lattice_Level").setTextKey("gearSlotLevel", name, slot.slotLevel);
    // Shown only while the level holds the upgrade back: a wearer at 25 who needs 30 sees "25/30".
    panel.child("Layout_level").setVisible(slot.neededLevel > slot.wearerLevel);
    panel.child<Text>("Text_level").setText(fmt::format("{}/{}", slot.wearerLevel, slot.neededLevel));
    panel.child<Text>("Text_now").setText(bonusText(data(), slot.slotLevel));
    // At the top level there is no next step, so this shows the present bonus. The button, the
    // arrow and `Text_now` are hidden below, which leaves it as the one figure.
    panel.child<Text>("Text_Next").setText(bonusText(data(), slot.next ? slot.next->level : slot.slotLevel));
    panel.child("Text_AtTop").setVisible(!slot.next);
    for (const char* part : {"Button_Level", "Text_now", "power_uparrow"})
      panel.child(part).setVisible(slot.next);

    showCostPills(session(), panel, "Layout_cost",
                  slot.next ? std::span(slot.next->cost) : std::span<const ItemCount>(), 2);
  }

  void openFilter() {
    const bool armor = state().equipType > 0;
    FilterOptions options{.current = filter_,
                          .secTypeName = armor ? "armorType" : "equipType",
                          .hideTab = {SortKey::Star, SortKey::Rare, SortKey::Level, SortKey::Zhanli},
                          .startIndex = armor ? kLastWeaponType : 0};
    btnSortCallback(app(), std::move(options), guard([this](const ListFilter& filter) {
                      // Read before `followType` may turn the slot, after which `state()`
                      // describes another one. If the type changed, the choice moves to what the
                      // new slot holds; otherwise the player's choice is kept.
                      const int typeBefore = state().equipType;
                      filter_ = filter;
                      followType(filter.secType);
                      if (state().equipType != typeBefore) chosen_ = state().infoId;
                      rebuild();
                    }));
  }

  void upgradeSlot() {
    const SlotState slot = state();
    if (!slot.next) return;
    // Checked before the cost, so that nobody is asked to pay for an upgrade that the level rules
    // out.
    if (slot.neededLevel > slot.wearerLevel) return showMsg(MY_STRING("notEnoughLevel"));
    // 0 means that the player owns all the materials, and the request goes out at once. Any other
    // amount is first put to the player as a price.
    const int64_t diamonds = diamondShortfall(data(), slot.next->cost, ownedBy(session()));
    if (diamonds == 0) return sendUpgrade();
    offerShortfall(app(), {.costs = slot.next->cost,
                           .diamonds = diamonds,
                           .text = MY_STRING("slotleveltext"),
                           .payTitle = MY_STRING("supplementMaterial"),
                           .payText = MY_STRING("confirmBuyMaterial", diamonds, MY_STRING("type_material")),
                           .send = guard([this] { sendUpgrade(); })});
  }

  /// The request is the same with a top-up: the server takes diamonds for whatever is missing.
  void sendUpgrade() {
    requestEquipStrengthen(session(), slot_, *this, onSuccess([this] {
                             // Updates the panels and the frame without making the icons anew.
                             refresh();
                             announceChange(app());
                           }));
  }

  void advance() {
    // The callback also runs when the box closes without an advance; the rebuild then draws the
    // same pieces again.
    if (const UserEquipment* piece = chosenPiece())
      showEquipLevelup(app(), *piece, guard([this] { rebuild(); }));
  }

  void putOnOrTakeOff() {
    const UserEquipment* piece = chosenPiece();
    if (!piece) return showMsg(MY_STRING("chooseTips"));
    // Id 0 empties the slot. This comes before the wearability check, so a piece can be taken off
    // even if its wearer could not put it on now.
    if (chosen_ == state().infoId) return wear(0);

    // Before the piece leaves its wearer, who would else lose it for nothing.
    if (const std::string obstacle = whyNotWearable(session(), slot_, *piece); !obstacle.empty()) {
      return showMsg(obstacle);
    }
    // The slot that has the piece now, if any. A free piece is put on without a question;
    // otherwise the player confirms, and the holder's slot is emptied before this one is filled.
    const auto holder = slotHolding(*piece);
    if (!holder) return wear(chosen_);
    showMsgBox(app(), {.content = MY_STRING("replaceEquip"), .callback = guard([this, holder] {
                                                               requestWear(session(), *holder, 0);
                                                               wear(chosen_);
                                                             })});
  }

  void wear(int64_t infoId) {
    // The reply takes the app by reference of its own and guards the closing alone, since
    // announcing a change does not need the dialog. The announcement comes before the close, and
    // so before the caller's `onClose`.
    requestWear(session(), slot_, infoId,
                [&app = app(), closeDialog = guard([this] { close(); })] {
                  announceChange(app);
                  closeDialog();
                },
                {}, {.gate = this});
  }

  GearSlot slot_;
  ListFilter filter_;
  // An id and not a pointer: after a read that replaced the pieces, the lookup finds the new one
  // or none.
  int64_t chosen_ = 0;
};

}  // namespace

DialogView& changeEquip(AppBase& app, const GearSlot& slot, Callback onClose) {
  return openDialog<ChangeEquipDialog>(app, slot).onClose(std::move(onClose));
}

}  // namespace dw

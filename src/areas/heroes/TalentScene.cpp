/*
 * Shows a class of the protagonist in one of three modes: the player's own classes, another
 * player's record, or a book entry. A mode setter picks the class and calls refreshAll(), which
 * refills the title list and calls resetAll(). That sets the level and base values of job_ and
 * then fills the skills with BuildTalent() and the gear with BuildEquip(). Most helpers read job_
 * and mode_ instead of taking them as arguments, so both must be set before anything is rebuilt.
 * The nodes are made once in onCreate() and refilled later, so old handlers and images have to be
 * replaced.
 */
#include "areas/heroes/TalentScene.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "areas/heroes/TalentSkillDialog.h"
#include "common/Constants.h"
#include "kit/dialogs/RuleDialog.h"
#include "kit/dialogs/SkillTips.h"
#include "kit/gear/ChangeEquipDialog.h"
#include "kit/gear/PieceCard.h"
#include "kit/icons/Icons.h"
#include "kit/stage/Figures.h"
#include "properties/GameData.h"
#include "properties/units/Growth.h"
#include "properties/world/CampaignTables.h"
#include "protocol/envelope.proto.h"
#include "protocol/heroes.proto.h"
#include "session/Session.h"
#include "session/models/PlayerData.h"
#include "session/models/TalentModel.h"
#include "session/models/UnlockState.h"
#include "shell/Host.h"
#include "shell/Sound.h"
#include "shell/routes/KitRoutes.h"

namespace dw {
namespace {

// Slot 0 is the weapon and slots 1 to 9 are armour.
constexpr int kSlots = 10;
/// Shown in place of a class that no table has.
const TalentId kFirstClass{"1"};
/// A piece's icon within its tile.
constexpr float kIconShare = 88.f / 96.f;
constexpr int kLockedOpacity = 120;
constexpr float kOpenPanelDrop = 10;

Node& slotNode(const Node& root, int slot) {
  const Node& slots = root.child("Layout_equip");
  return slot == 0 ? slots.child("Layer_equip") : slots.child(fmt::format("Layer_armor{}", slot));
}

/// 0 for the weapon, else the armour type that the slot takes.
int slotType(int slot) {
  // Armour types follow the weapon types in one numbering, so slot 1 takes the type right after
  // the last weapon type.
  return slot == 0 ? 0 : kLastWeaponType + slot;
}

}  // namespace

void TalentScene::onCreate() {
  Layout& layout = loadLayout("TalentLayerS.layout");
  if (page_) {
    layout.setSize(*page_);
    setSize(*page_);
  } else {
    // As a dialog it leaves 100 of the screen's height free, up to a height of 980: a screen of
    // 1000 gives 900, one of 1280 gives 980.
    const Size box{620, std::min(980.f, screenSize().height - 100)};
    layout.setSize(box);
    setSize(box);
    child("TalentLayerS").setStyle("sheet").setAnchor(0, 0).setPosition(0, 0);
    child("Button_Close").show();
  }

  child<Text>("Text_ad").setTextKey("adtext");
  child<Text>("Text_ap").setTextKey("aptext");

  auto& list = child<ListView>("ListView_Title");
  // One cell for each class, made here once. BuildTitleScrollView() fills and hides them but adds
  // none.
  for (size_t i = 0; i < data().QX_TALENT.size(); ++i) list.add<Layout>("TalentTitle.layout");

  for (int slot = 0; slot < kSlots; ++slot) {
    // The whole tile, not only the sign of its type.
    slotNode(*this, slot).child("Layout_MissionListItem").onClick([this, slot] {
      // The tile passes no entry, so a tap on it opens gear to change but shows no details in a
      // read-only view. A filled slot has an icon with a handler of its own that passes the entry.
      btnSlotCallback(slot, nullptr);
    });
  }

  child("Button_Buy").onClick([this] { btnUseCallback(); });
  child("Button_Change").onClick([this] { openTalentSkills(app(), *this); });
  auto& check = child<CheckBox>("Checkbox_ChargeHero");
  check.onChange([this](bool checked) {
    app().sound().playSoundClick();
    switchChangehero(checked);
  });
  // The resting height is kept because switchChangehero() moves the text; measuring from its
  // current place would let the shifts add up.
  changeTextY_ = child("Text_change").y();
  child("Button_Info").onClick([this] { showRuleDialog(app(), data().QX_DESLEAD.at("1").des.str()); });
  child("Layout_changehero").hide();
  // A change of class whose reply was lost is known only from this.
  session().events.playerRead.connect(*this, [this] {
    if (mode_ != Mode::Own) return;
    BuildTitleScrollView();
    // Rebuilds the class being looked at. refreshAll() would jump back to the class in use at
    // every read.
    resetAll(job_);
  });
}

void TalentScene::setmyTalent() {
  mode_ = Mode::Own;
  refreshAll();
}

// Works on a copy, so the caller's record may go away afterwards. The copy is made fit for the
// tables: an unknown class becomes the first, and a level below 1 becomes 1.
void TalentScene::setOtherInfo(const UserTalent& other) {
  mode_ = Mode::Other;
  other_ = other;
  if (other_.id.empty() || !data().QX_TALENT.contains(other_.id)) other_.id = kFirstClass;
  other_.level = std::max(other_.level, 1);
  std::ranges::sort(other_.skill, {}, &UserTalentOrder::order);
  job_ = other_.id;
  refreshAll();
}

void TalentScene::setPokedex(const TalentId& id) {
  mode_ = Mode::Book;
  job_ = data().QX_TALENT.contains(id) ? id : kFirstClass;
  refreshAll();
}

void TalentScene::refreshAll() {
  if (mode_ == Mode::Own) {
    // A class in use that no table has, from a server that knows more, shows as the first.
    job_ = session().myTalent.getmytalent();
    if (!data().QX_TALENT.contains(job_)) job_ = kFirstClass;
  }
  BuildTitleScrollView();
  resetAll(job_);
}

void TalentScene::leavePage() {
  // Closing the class list also brings the page back to the class in use, before the host updates
  // its hero.
  switchChangehero(false);
  if (Host* host = app().mainScene()) host->updateHero();
}

const UserTalent* TalentScene::ownRecord() const {
  return session().myTalent.find(job_);
}

void TalentScene::resetAll(const TalentId& id) {
  // Comes first, because ownRecord() and the builders below look up the class through job_.
  job_ = id;
  const TalentBase& kind = data().QX_TALENT.at(id);
  const UserTalent* own = ownRecord();
  const int rows = data().QX_TALENTUPGRADE.count();
  // The level serves as a row key further down, so it is held within the table: with 60 rows, a
  // level of 75 shows as 60. A book entry and a class without a record count as level 1.
  myjoblevel_ = std::clamp(mode_ == Mode::Other ? other_.level : own ? own->level : 1, 1, rows);
  const bool locked = !own || own->lock;

  Node& lock = child("Layout_lock").setVisible(locked);
  if (locked) {
    const UnlockState& unlocks = session().unlocks;
    // Initial classes share the base number, while each other class adds its own id. Class 3, if
    // not an initial one, asks for the tip of kTalent + 3.
    const int target = unlock::kTalent + (unlocks.isInitTalent(id) ? 0 : id.number());
    lock.child<Text>("Text_Lock").setTextBy(inEveryLanguage([&] { return unlocks.getUnlockTips(target); }));
  }
  child<Text>("Text_PlayerName").setTextBy(localized(kind.name));

  Node& holder = child("SkeletonNode");
  holder.removeAllChildren();
  holder.add(loadFigure(kind)).play(0, "idle", Playback::Loop);
  child<Text>("Text_Name").setTextKey(fmt::format("heroType{}", kind.position));

  // The read-only forms show the shown record's experience beside an empty bar.
  // Against what the next level takes; the top level keeps its own figure.
  const int64_t target =
      talentExpToNext(data(), myjoblevel_).value_or(data().QX_TALENTUPGRADE.at(myjoblevel_).talentexp);
  const int64_t exp = mode_ == Mode::Own ? (own ? own->exp : 0) : mode_ == Mode::Other ? other_.exp : 0;
  // 30 of 120 gives 25 percent. A target of 0 leaves the bar empty instead of dividing by it, and
  // the line below caps experience beyond the target at 100.
  const double percent = mode_ == Mode::Own && target > 0 ? static_cast<double>(exp) * 100 / target : 0;
  child<LoadingBar>("LoadingBar").setPercent(std::min(percent, 100.));
  child<Text>("Text_level_value").setText(fmt::format("{}/{}", exp, target));
  child<Text>("Text_hero_des").setTextBy(localized(kind.des));

  const UnitAttributes base = talentAttributes(data(), kind, myjoblevel_);
  // Kept without the weapon; BuildEquip() adds the weapon's share, so it has to run after this.
  base_ad_ = base.ad;
  base_ap_ = base.ap;
  child<Text>("Text_level").setTextBy(inEveryLanguage([&] {
    return myjoblevel_ >= rows ? MY_STRING("max_level") : fmt::format("LV{}", myjoblevel_);
  }));

  const bool inUse = id == session().myTalent.getmytalent();
  // The button works for an unlocked class that is not yet in use.
  child<Button>("Button_Buy").setEnabled(!inUse && !locked).setTextKey(inUse ? "talentInUse" : "talentUse");
  for (const char* control : {"Button_Change", "Checkbox_ChargeHero", "Text_change"}) {
    child(control).setVisible(!readOnly());
  }
  BuildTalent();
  BuildEquip();
}

void TalentScene::BuildTitleScrollView() {
  auto& list = child<ListView>("ListView_Title");
  std::vector<const TalentBase*> kinds;
  // Sorts pointers, which leaves the table itself in its own order.
  for (const TalentBase& kind : data().QX_TALENT) kinds.push_back(&kind);
  std::ranges::sort(kinds, {}, &TalentBase::order);
  for (size_t n = 0; n < list.itemCount(); ++n) {
    Node& cell = *list.item(n);
    cell.setVisible(!readOnly() && n < kinds.size());
    if (cell.visible()) fillTitle(cell, *kinds[n]);
  }
}

void TalentScene::fillTitle(Node& cell, const TalentBase& kind) {
  const UserTalent* own = session().myTalent.find(kind.id);
  // A class without a record counts as locked. Because of that, the level text below reads `own`
  // just when it is not null.
  const bool locked = !own || own->lock;
  cell.setName(fmt::format("Title{}", kind.id.str()));
  Node& portrait = cell.child("Image_Portrait");
  portrait.removeAllChildren();
  portrait.add(createCharImg(kind)).center().setOpacity(locked ? kLockedOpacity : 255);
  cell.child("Image_Frame").setOpacity(locked ? kLockedOpacity : 255);
  cell.child<Text>("Text_Name").setTextBy(localized(kind.name));
  cell.child<Text>("Text_Level")
      .setTextBy(
          inEveryLanguage([&] { return locked ? MY_STRING("havenot") : fmt::format("Lv.{}", own->level); }))
      .setStyle(locked ? "gold" : "talent_cell_level");
  cell.child("Image_Select").setVisible(kind.id == job_);
  cell.child("Image_Use").setVisible(kind.id == session().myTalent.getmytalent());
  cell.onClick([this, id = kind.id] {
    // The selection mark is drawn by comparing with job_, so job_ changes before the list is
    // refilled.
    job_ = id;
    BuildTitleScrollView();
    resetAll(id);
  });
}

void TalentScene::switchChangehero(std::optional<bool> visible) {
  Node& panel = child("Layout_changehero");
  // Without an argument the panel flips between open and closed.
  const bool open = visible.value_or(!panel.visible());
  child<CheckBox>("Checkbox_ChargeHero").setChecked(open);
  child("Text_change").setY(changeTextY_ - (open ? kOpenPanelDrop : 0));
  // Closing the list after looking at another class returns to the one in use. Outside the own
  // mode the shown class stays.
  if (!open && mode_ == Mode::Own && job_ != session().myTalent.getmytalent()) refreshAll();
  panel.setVisible(open);
}

void TalentScene::btnUseCallback() {
  const UserTalent* own = ownRecord();
  if (!own || own->lock) return;
  auto request = netcmd().reset();
  request->mutable_talentchangeusecommand()->set_id(job_.str());
  // refreshAll() takes the class in use from the session again, so a refused change shows the
  // former class once more.
  netcmd().postRequest(std::move(request), *this, {.need_loading = true},
                       onReply([this](const auto&) { refreshAll(); }));
}

std::optional<std::pair<SkillId, int>> TalentScene::chosenSkill(int row) const {
  const TalentBase& kind = data().QX_TALENT.at(job_);
  // The book shows the first choice of each row at level 1 and reads no record.
  if (mode_ == Mode::Book) return std::pair(kind.skillOf(row, 1), 1);

  const std::vector<UserTalentOrder>* rows = nullptr;
  if (mode_ == Mode::Other) {
    rows = &other_.skill;
  } else if (const UserTalent* own = ownRecord()) {
    rows = &own->skill;
  }
  if (!rows) return std::nullopt;
  const auto chosen = std::ranges::find(*rows, row, &UserTalentOrder::order);
  // The record holds the number of the choice within its row, with 0 for none. skillOf() turns row
  // and choice into the real skill id, which may be empty for a choice that the class does not
  // have.
  if (chosen == rows->end() || chosen->skillId == 0) return std::nullopt;
  const SkillId skill = kind.skillOf(row, chosen->skillId);
  if (skill.empty()) return std::nullopt;
  // Another player's level comes straight from the record, with 1 as the least. The player's own
  // level is looked up in the session below.
  if (mode_ == Mode::Other) return std::pair(skill, chosen->level > 0 ? chosen->level : 1);
  // A choice that has not been learned counts as none.
  const int level = session().myTalent.learnedLevel(job_, row, chosen->skillId).value_or(0);
  if (level <= 0) return std::nullopt;
  return std::pair(skill, level);
}

void TalentScene::BuildTalent() {
  for (int row = 1; row <= kTalentSkillRows; ++row) {
    const Node& bar = child(fmt::format("Layout_Talent/Layer_talent{}/TalentBar", row));
    const auto chosen = chosenSkill(row);
    // An id that the skill table lacks gives null, and the row then shows as empty.
    const SkillBase* skill = chosen ? data().QX_M_SKILL.find(chosen->first) : nullptr;
    auto& type = bar.child<Image>("Image_Type");
    auto& icon = bar.child<Image>("Image_skill");
    bar.child("Layout_level").setVisible(skill);
    bar.child("Text_Empty").setVisible(!skill);
    icon.setVisible(skill);
    if (!skill) {
      type.setImage("skillTag_lock.png");
      // The bars are reused, so the handler of the skill shown before must go, or a tap would
      // still open it.
      icon.onClick({});
      continue;
    }
    type.setImage(fmt::format("skill_skillTag{}.png", skill->skilltag));
    icon.setImage(skill->iconPath());
    bar.child<Text>("Layout_level/Text_Name").setTextBy(localized(skill->name));
    bar.child<Text>("Layout_level/Text_level_value").setText(fmt::format("Lv.{}", chosen->second));
    icon.onClick([this, id = chosen->first, level = chosen->second] { showSkillDetail(app(), id, level); });
  }
}

// Returns a pointer into other_ or into the session, or null for the book and for a class that the
// player has no record of. It is meant for use at once, not for keeping.
const UserTalentEquip* TalentScene::entryOf(int slot) const {
  if (mode_ == Mode::Other) return &other_.equip.at(slot);
  if (mode_ == Mode::Book) return nullptr;
  const UserTalent* own = ownRecord();
  return own ? &own->equip.at(slot) : nullptr;
}

void TalentScene::BuildEquip() {
  const PlayerData& store = session().myData;
  const TalentBase& kind = data().QX_TALENT.at(job_);
  const UserTalent* own = ownRecord();
  const bool unlocked = own && !own->lock;
  double weaponAd = 0;
  double weaponAp = 0;

  for (int slot = 0; slot < kSlots; ++slot) {
    Node& tile = slotNode(*this, slot).child("Layout_MissionListItem");
    const UserTalentEquip* entry = entryOf(slot);
    auto& label = tile.child<Text>("Text_Name");
    // The number belongs to the slot and not to the piece, so an empty slot can show it too.
    label.setText(entry && entry->slotlevel > 0 ? fmt::format("+{}", entry->slotlevel) : "");

    // The dot marks an empty slot of an unlocked own class for which an unworn piece is at hand. A
    // weapon must suit the class's position, and armour must have exactly the slot's type.
    const bool spare = mode_ == Mode::Own && unlocked && entry && entry->infoId == 0 &&
                       std::ranges::any_of(store.equipment, [&](const auto& held) {
                         const UserEquipment& piece = held.second;
                         return !piece.isWorn() && (slot == 0 ? Equiptype(data(), piece.type, kind.position)
                                                              : piece.type == slotType(slot));
                       });
    tile.child("redopoint").setVisible(spare);

    std::optional<Equipment> piece;
    if (entry && entry->infoId != 0) {
      // Another player's piece is built from the copy in the record, as the session holds just the
      // player's own gear. If neither way yields a piece, the slot shows its type sign.
      if (mode_ == Mode::Other && entry->equipInfo) {
        piece = initEquipment(data(), *entry->equipInfo);
      } else if (mode_ == Mode::Own && store.equipCanUse(entry->itemId)) {
        if (const UserEquipment* held = store.findEquipment(entry->infoId)) piece = *held;
      }
    }

    auto& placeholder = tile.child<Image>("Image_equip");
    // A reference to the stored pointer, so an icon created below is remembered and updated the
    // next time.
    EquipIcon*& icon = icons_.at(slot);
    if (!piece) {
      placeholder.setImage(equipTypeImage(slotType(slot))).show();
      if (icon) icon->hide();
      label.setColor(RARE_COLOR(1));
      continue;
    }
    placeholder.hide();
    if (!icon) {
      icon = &tile.add(createEquipIcon(*piece));
      // The scale brings an icon of kIconSize to 88/96 of the tile's width, so a tile 96 wide gets
      // an icon of 88.
      icon->setScale(tile.width() * kIconShare / kIconSize).setPosition(placeholder.position());
    } else {
      icon->updateEquipIcon(*piece);
    }
    // The entry is fetched at the tap and not captured, since the record may have changed or moved
    // by then.
    icon->show().onClick([this, slot] { btnSlotCallback(slot, entryOf(slot)); });
    // Another player's weapon counts as the player's own does.
    if (slot == 0) {
      // `entry` is not null here, as a piece is found just through one. The slot's level scales
      // the weapon's two values.
      const double coefficient = slotCoefficient(data(), entry->slotlevel);
      weaponAd = piece->get(Attr::ad) * coefficient;
      weaponAp = piece->get(Attr::ap) * coefficient;
    }
  }
  // The sum is rounded down once: 100.6 and 20.7 show as 121, where rounding each part first would
  // give 120.
  child<Text>("Text_ad_value").setText(std::to_string(static_cast<int64_t>(std::floor(base_ad_ + weaponAd))));
  child<Text>("Text_ap_value").setText(std::to_string(static_cast<int64_t>(std::floor(base_ap_ + weaponAp))));
}

void TalentScene::btnSlotCallback(int slot, const UserTalentEquip* entry) {
  const UserTalent* own = ownRecord();
  if (readOnly() || !own || own->lock) {
    if (!entry || !entry->equipInfo) return;
    EquipmentRecord piece = *entry->equipInfo;
    // The detail page gets a copy of the piece with the slot's level in place of its own, so it
    // matches the number on the tile.
    piece.level = entry->slotlevel;
    app().open(route::ItemDetail{.itemid = piece.equipId,
                                 .order = std::max(entry->order, 1),
                                 .piece = piece,
                                 .title = MY_STRING(slot == 0 ? "equiptitle" : "armortitle")});
    return;
  }
  // For an unlocked own class `entry` plays no part; the dialog gets the class and slot, and the
  // gear is filled again once it calls back.
  changeEquip(app(), TalentSlot{job_, slot}, guard([this] { BuildEquip(); }));
}

// The record is set after the dialog is opened, because filling it needs the nodes that onCreate()
// loads.
Node& showOtherTalent(AppBase& app, const UserTalent& other, Callback onClose) {
  TalentScene& view = openDialog<TalentScene>(app);
  view.onClose(std::move(onClose));
  view.setOtherInfo(other);
  return view;
}

}  // namespace dw

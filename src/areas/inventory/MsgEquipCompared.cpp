/*
 * Sets a newly gained piece beside what a line-up member wears in the same slot, and lets the
 * player wear it, scrap it or step through the members who could use it. setEquip runs once from
 * onCreate, takes the candidates from wearersInLineUp and stores the new piece's power.
 * updateEquipBefore then redraws the worn piece for the candidate at heroindex_, and again after
 * each step of cycle. The replace button and the guide's actions both end in wear. The dialog
 * keeps the new piece's infoId and looks the piece up when it needs it.
 */
#include "areas/inventory/MsgEquipCompared.h"

#include "areas/inventory/Decompose.h"
#include "common/Settings.h"
#include "kit/gear/PieceCard.h"
#include "kit/icons/Icons.h"
#include "properties/GameData.h"
#include "session/Session.h"
#include "session/models/PlayerData.h"
#include "session/models/TalentModel.h"
#include "session/rules/LineUps.h"
#include "shell/GuideRegistry.h"
#include "shell/Host.h"
#include "shell/MsgScene.h"
#include "shell/Sound.h"

namespace dw {
namespace {

const char* kBefore = "equip_before/Layout_equip_detail";
const char* kAfter = "equip_after/Layout_equip_detail";

}  // namespace

std::vector<GearSlot> wearersInLineUp(Session& session, int type) {
  const GameData& data = session.context.data;
  std::vector<GearSlot> slots;
  for (const TeamMember& member : getUsingTeam(session)) {
    if (!member.heroId.empty()) {
      // A hero missing from the table is passed over, as is one whose position does not suit the
      // type.
      const HeroBase* hero = data.QX_HERO.find(member.heroId);
      if (hero && Equiptype(data, type, hero->position))
        slots.emplace_back(HeroSlot{member.heroId, member.infoId});
      continue;
    }
    // A member without a heroId stands for the protagonist, who is judged by the talent in use.
    const TalentId& inUse = session.myTalent.getmytalent();
    const TalentBase* talent = data.QX_TALENT.find(inUse);
    // A type above kLastWeaponType suits any known talent, while a weapon has to match the
    // talent's position. Slot positions count from 0: when equipSlotOfType answers 1, the position
    // is 0, which wear treats as the weapon.
    if (talent && (type > kLastWeaponType || Equiptype(data, type, talent->position)))
      slots.emplace_back(TalentSlot{inUse, equipSlotOfType(type) - 1});
  }
  return slots;
}

void MsgEquipCompared::onCreate() {
  loadLayout("Msg_EquipCompared.layout");
  // The check runs at each tap, not when the handler is made, so a button does nothing while a
  // request of this dialog is under way.
  const auto unlessBusy = [this](auto action) {
    return [this, action] {
      if (!netcmd().inFlight(*this)) action();
    };
  };
  child("Button_Close").onClick(unlessBusy([this] {
    app().sound().playSoundClick();
    close();
  }));
  child("Button_Replace").onClick(unlessBusy([this] {
    app().sound().playSoundClick();
    btnReplace();
  }));
  child("Button_Break").onClick(unlessBusy([this] {
    app().sound().playSoundClick();
    // The request gets the session where SellEquipScene gives itself, because this dialog closes
    // on the next line and need not outlive the reply.
    requestDecompose(session(), {newPiece_}, session());
    close();
  }));
  child("Button_change_left").onClick(unlessBusy([this] { cycle(-1); }));
  child("Button_change_right").onClick(unlessBusy([this] { cycle(1); }));

  auto& autoBreak = child<CheckBox>("Checkbox_break");
  autoBreak.setChecked(app().settings().loadSetting(setting::auto_break));
  autoBreak.onChange([this](bool) {
    Settings& settings = app().settings();
    // Flips the stored value and ignores the state passed in. The two agree because the box was
    // set from the same setting before this handler was attached.
    settings.saveSetting(setting::auto_break, !settings.loadSetting(setting::auto_break));
  });

  Node& power = child(std::string(kAfter) + "/Text_Power");
  power.parent()
      ->add<Image>("arrow.png")
      .setName("arrow")
      .setSize(26, 26)
      .setPosition(power.parent()->width() - 8, 7);

  GuideRegistry& guide = app().guide();
  guide.publishTarget("Button_Replace", child("Button_Replace"));
  guide.publishAction("equipCompared.replace", *this, [this] {
    // The guide calls this without a tap, so it repeats the busy check of the buttons and also
    // refuses once the dialog is closing.
    if (!netcmd().inFlight(*this) && !closing()) btnReplace();
  });
  // The gear tour arms the protagonist, whoever else might wear the piece, and leaves the summons.
  guide.publishAction("equip", *this, [this] {
    if (netcmd().inFlight(*this) || closing()) return;
    wear(TalentSlot{session().myTalent.getmytalent(), 0}, [this] {
      if (Host* host = app().mainScene()) host->btnGachaCallback();
    });
  });
  setEquip();
}

void MsgEquipCompared::setEquip() {
  // When the piece is no longer held, the candidates stay empty, and cycle and btnReplace then do
  // nothing.
  const UserEquipment* piece = session().myData.findEquipment(newPiece_);
  heros_ = piece ? wearersInLineUp(session(), piece->type) : std::vector<GearSlot>{};
  heroindex_ = 0;
  child(std::string(kBefore) + "/new").hide();
  if (!piece) return;
  // Has to be set before updateEquipBefore, which compares the worn piece with it to decide on the
  // arrow.
  equippower_ = piece->zhanli();
  const bool several = heros_.size() > 1;
  for (const char* name : {"Button_change_left", "Button_change_right"}) {
    child(name).setVisible(several).run(
        act::sequence(act::delay(1), act::scaleTo(.2, 1.5f), act::scaleTo(.2, 1)));
  }
  updateEquipBefore();
  setEquipInfo(child(kAfter), piece, heros_.empty() ? 0 : stateOf(session(), heros_.front()).slotLevel);
  child<Image>("image_type").setImage(equipTypeImage(piece->type));
}

const UserEquipment* MsgEquipCompared::currentPiece(const GearSlot& slot) const {
  // A piece in the slot that equipCanUse rejects counts as none: its card is hidden, the arrow
  // shows, and wear has nothing to scrap.
  const UserEquipment* piece = session().myData.findEquipment(stateOf(session(), slot).infoId);
  return piece && session().myData.equipCanUse(piece->equipId) ? piece : nullptr;
}

void MsgEquipCompared::updateEquipBefore() {
  if (heros_.empty()) return;
  const GearSlot& slot = heros_[heroindex_];
  Node& portrait = child("Image_Portrait");
  // The portrait of the candidate shown before would otherwise stay beneath the new one.
  portrait.removeAllChildren();
  if (const auto* hero = std::get_if<HeroSlot>(&slot)) {
    child<Text>("Text_Name").setTextBy(inEveryLanguage([&] {
      return session().context.data.QX_M_HERO.at(hero->heroId).name.str();
    }));
    if (auto icon = createImageHero(app(), hero->heroId))
      portrait.add(std::move(icon)).setTouchEnabled(false);
  } else {
    const TalentId& talent = std::get<TalentSlot>(slot).talentId;
    child<Text>("Text_Name").setTextBy(inEveryLanguage([&] {
      return data().QX_TALENT.at(talent).name.str();
    }));
    if (auto icon = createImageleaderHeroById(app(), talent))
      portrait.add(std::move(icon)).setTouchEnabled(false);
  }
  const UserEquipment* current = currentPiece(slot);
  setEquipInfo(child(kBefore), current, stateOf(session(), slot).slotLevel);
  child("Text_Nothing").setVisible(!current);

  Node& arrow = child(std::string(kAfter) + "/arrow");
  // The bounce repeats forever, so the one from the last candidate is stopped before another
  // starts.
  arrow.stopAllActions();
  // Equal power earns no arrow: with 500 new against 500 worn it hides, against 499 or an empty
  // slot it shows.
  const bool better = !current || current->zhanli() < equippower_;
  arrow.setVisible(better);
  if (!better) return;
  const float x = arrow.position().x;
  arrow.setPosition(x, 7).setScale(1);
  arrow.run(act::repeatForever(act::sequence(act::spawn(act::moveTo(.6, {x, 38}), act::scaleTo(.1, 1, 1)),
                                             act::moveTo(.2, {x, 7}), act::scaleTo(.1, 1, .8f))));
}

void MsgEquipCompared::setEquipInfo(Node& cell, const UserEquipment* piece, int slotLevel) {
  cell.setVisible(piece != nullptr);
  if (piece) showPiece(app(), cell, *piece, slotLevel);
}

void MsgEquipCompared::cycle(int by) {
  if (heros_.empty()) return;
  const auto count = static_cast<int>(heros_.size());
  // Adding count keeps the sum from going negative at the first candidate: with 3 of them, index 0
  // and a step of -1, (0 - 1 + 3) % 3 gives 2, the last.
  heroindex_ = static_cast<size_t>((static_cast<int>(heroindex_) + by + count) % count);
  updateEquipBefore();
}

void MsgEquipCompared::btnReplace() {
  if (!heros_.empty()) wear(heros_[heroindex_]);
}

void MsgEquipCompared::wear(const GearSlot& slot, std::function<void()> then) {
  const UserEquipment* piece = session().myData.findEquipment(newPiece_);
  if (!piece) return;
  // A refusal is shown and nothing is sent, so the dialog stays open for another candidate.
  if (const std::string why = whyNotWearable(session(), slot, *piece); !why.empty()) return showMsg(why);
  const UserEquipment* replaced = currentPiece(slot);
  // Noted before the request, because after the reply the slot holds the new piece. 0 means that
  // there is nothing to scrap.
  const int64_t taken = replaced ? replaced->infoId : 0;
  requestWear(session(), slot, newPiece_, guard([this, slot, taken, then = std::move(then)] {
                // Waits for the reply, when the old piece has left the slot. The setting is read
                // at that moment, not when the button was tapped.
                if (taken && app().settings().loadSetting(setting::auto_break))
                  requestDecompose(session(), {taken}, session());
                const bool weapon =
                    std::holds_alternative<HeroSlot>(slot) || std::get<TalentSlot>(slot).position == 0;
                // The main scene's hero is refreshed for a weapon only; a hero's slot always
                // counts as one, a talent's when its position is 0.
                if (Host* host = app().mainScene(); host && weapon) host->updateHero();
                close();
                if (then) then();
              }),
              {}, {.gate = this});
}

}  // namespace dw

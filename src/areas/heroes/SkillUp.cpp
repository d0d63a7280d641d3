/*
 * Drives the dialog that raises one of up to three skills through a SkillUpOwner, which supplies
 * the levels, limits and costs. setSkillInfo() copies the owner's skills into entries_, fills the
 * places and shows the selected one. A tap on the button goes through the checks in levelUp(),
 * then perhaps an offer for diamonds, then send(); the reply comes back to setSkillInfo() and then
 * to the opener's callback. A fresh read of the player's data takes the same way back. Places and
 * index_ count from 1, while entries_ counts from 0.
 */
#include "areas/heroes/SkillUp.h"

#include <fmt/format.h>

#include "areas/heroes/HeroPanels.h"
#include "common/Constants.h"
#include "kit/dialogs/CostBoxes.h"
#include "kit/dialogs/SkillTips.h"
#include "kit/icons/CostPill.h"
#include "kit/icons/Icons.h"
#include "kit/text/Markup.h"
#include "platform/Ui.h"
#include "properties/GameData.h"
#include "properties/items/Prices.h"
#include "session/Session.h"
#include "session/rules/Possessions.h"
#include "shell/MsgScene.h"
#include "shell/NodeHelpers.h"

namespace dw {
namespace {

constexpr int kPlaces = 3;
constexpr int kCostPills = 2;
// Tags the glow animation, so that a refresh can stop that one alone.
constexpr int kGlowTag = 1;

std::string placeName(int place) {
  return fmt::format("Layout_skill/skill{}", place);
}

}  // namespace

void SkillUp::onCreate() {
  loadLayout("Msg_Skilllevelup.layout");
  child("Button_levelup").onClick([this] { levelUp(); });
  for (int place = 1; place <= kPlaces; ++place) {
    const Node& item = child(placeName(place) + "/tallentskillitem");
    item.child("Image_skill").onClick([this, place] { showSkillDetail(place); });
    Node& dot = item.child("redopoint");
    dot.run(act::repeatForever(act::sequence(act::scaleTo(.4, 1), act::scaleTo(.4, .8f))));
  }
  setSkillInfo(index_);
  // A level whose reply was lost is known only from this; an owner that the read took away closes it.
  session().events.playerRead.connect(*this, [this] {
    // Has to come before the refresh, which would ask the owner for skills it no longer has. The
    // opener is not called in that case.
    if (owner_->gone()) return close();
    setSkillInfo();
    if (changed_) changed_();
  });
}

void SkillUp::setSkillInfo(std::optional<int> index) {
  entries_ = owner_->skillInfos();
  // Pads a shorter list with empty places and cuts a longer one, so entries_[place - 1] exists for
  // places 1 to 3.
  entries_.resize(kPlaces);
  if (index) index_ = *index;
  for (int place = 1; place <= kPlaces; ++place) fillPlace(place, entries_[place - 1]);
  showSkillDetail(index_);
}

void SkillUp::fillPlace(int place, const std::optional<SkillUpEntry>& entry) {
  Node& slot = child(placeName(place)).setVisible(entry.has_value());
  if (!entry) return;
  const SkillBase& skill = data().QX_M_SKILL.at(entry->skillId);
  const Node& item = slot.child("tallentskillitem");
  Node& icon = item.child("Image_skill");
  // The place is filled again at every refresh; without this the skill images would pile up.
  icon.removeAllChildren();
  icon.add<Image>(skill.iconPath()).setSize(icon.size()).setPosition(icon.width() / 2, icon.height() / 2);
  item.child<Image>("skill_type").setImage(fmt::format("skill_skillTag{}.png", skill.skilltag));
  for (const char* glow : {"light_open", "light_unlock"}) {
    Node& light = item.child(glow).setColor(SkillTAG_COLOR(skill.skilltag));
    // Stops the glow of the previous refresh, or several endless fades would run on the same node.
    light.stopActions(kGlowTag);
    light.run(act::repeatForever(act::sequence(act::fadeTo(1, 128), act::fadeTo(1, 255))), kGlowTag);
  }
  item.child<Text>("Text_level").setText(fmt::format("Lv.{}", entry->level));
  // The dot needs both limits to leave room. With a highest level of 10 and a cap of 5, it shows
  // at level 4 and is hidden at level 5.
  item.child("redopoint")
      .setVisible(entry->level < owner_->highestLevel(place) && entry->level < owner_->levelCap(place));
  setTalentBtnState(entry->level > 0 ? TalentButtonState::On : TalentButtonState::Off, slot);
}

void SkillUp::showSkillDetail(int index) {
  // A place that has no skill gives way to the first that has.
  if (index < 1 || index > kPlaces || !entries_[index - 1]) {
    const auto first = std::ranges::find_if(entries_, [](const auto& entry) { return entry.has_value(); });
    // With no skill in any place, the selection and the details stay as they were.
    if (first == entries_.end()) return;
    index = static_cast<int>(first - entries_.begin()) + 1;
  }
  index_ = index;
  const SkillUpEntry& entry = *entries_[index - 1];
  const int level = entry.level;
  child("Layout_skill/skilllight").setX(child(placeName(index)).x() + child(placeName(index)).width() / 2);

  // The two panels follow the level. At 0 just the next one shows, holding level 1; at 4 of 10
  // both show with the arrow between them; at 10 of 10 the current one is left alone and Text_Max
  // replaces the button.
  Node& now = child("Layout_nor/Layout_skillnow").setVisible(level > 0);
  if (level > 0) fillLevel(now, entry.skillId, level);

  const bool below = level < owner_->highestLevel(index);
  Node& next = child("Layout_nor/Layout_skillnnext").setVisible(below);
  child("Layout_nor/power_uparrow").setVisible(below && level > 0);
  if (below) fillLevel(next, entry.skillId, level + 1);
  // Nothing learned yet: the first level takes the place of the current one.
  next.setY(level > 0 ? 16 : now.y());

  Button& button = child<Button>("Button_levelup").setVisible(below);
  child("Text_Max").setVisible(!below);
  // A gated button changes its image but still takes taps; levelUp() answers them with a message.
  const bool gated = below && level >= owner_->levelCap(index);
  button.setImage(gated ? "btn_color6_normal.png" : "btn_color1_normal.png");
  child("Layout_level").setVisible(gated);
  // The text is set even when its panel is hidden. At the last level it asks levelFor() about one
  // level beyond, so an owner must be able to answer that.
  child<Text>("Layout_level/Text_level")
      .setText(fmt::format("{}/{}", owner_->ownerLevel(), owner_->levelFor(index, level + 1)));

  const SkillStep* step = below ? owner_->step(index, level + 1) : nullptr;
  showCostPills(session(), *this, "Layout_cost", step ? std::span(step->cost) : std::span<const ItemCount>(),
                kCostPills);
}

// Fills either panel, the current or the next level, from the same skill row; apart from the level
// text, just the description depends on `level`.
void SkillUp::fillLevel(Node& panel, const SkillId& skillId, int level) {
  const SkillBase& skill = data().QX_M_SKILL.at(skillId);
  panel.child<Text>("Text_lv").setText(fmt::format("Lv.{}", level));
  panel.child<Text>("Text_Type")
      .setTextBy(inEveryLanguage(
          [&] { return MY_STRING("bracketed", MY_STRING(fmt::format("skillTag{}", skill.skilltag))); }))
      .setColor(SkillTAG_COLOR(skill.skilltag));
  panel.child<Text>("Text_Name").setTextBy(localized(skill.name));
  RichText& description = panel.child<RichText>("des/Text_Des");
  // addRichText() adds to what is there, so the text of the skill shown before has to go first.
  description.clear();
  addRichText(description, skillDescription(data(), skillId, level));
  panel.child("Layout_nuqi").setVisible(skill.skilltag != 0);
  panel.child<Text>("Layout_nuqi/Text_cost").setText(numberToText(skill.power));
  const std::optional<std::string> knockDown = skill.knockDownValue();
  panel.child("Layout_down").setVisible(knockDown.has_value());
  panel.child<Text>("Layout_down/Text_cost").setText(knockDown.value_or(""));
}

void SkillUp::levelUp() {
  const auto& entry = entries_[index_ - 1];
  // Repeats the check behind the hidden button, so nothing is sent for an empty place or a skill
  // at its last level.
  if (!entry || entry->level >= owner_->highestLevel(index_)) return;
  // The level comes first: no price is worth showing for a level that cannot be had.
  if (entry->level >= owner_->levelCap(index_)) return showMsg(MY_STRING("notEnoughLevel"));

  const SkillStep* step = owner_->step(index_, entry->level + 1);
  // A step without a price gives an empty list.
  const std::vector<ItemCount> costs = step ? step->cost : std::vector<ItemCount>{};
  const int64_t diamonds = diamondShortfall(data(), costs, ownedBy(session()));
  // No shortfall means that the player's own items cover the costs, and the request goes out
  // without a question.
  if (diamonds <= 0) return send();

  offerShortfall(app(), {.costs = costs,
                         .diamonds = diamonds,
                         .text = MY_STRING("slotleveltext"),
                         .payTitle = MY_STRING("supplementMaterial"),
                         .payText = MY_STRING("confirmBuyAdvance", diamonds),
                         .send = guard([this] { send(); })});
}

void SkillUp::send() {
  owner_->btnSkillupClick(index_, *this, [this] {
    setSkillInfo();
    if (changed_) changed_();
  });
  // The flash starts with the request and does not wait for the reply. Stopping the old one first
  // lets a quick second tap start it from the beginning.
  Node& flash = child("Layout_nor/Layout_skillnnext/image_levelup");
  flash.stopAllActions();
  flash.setOpacity(0).run(act::sequence(act::fadeIn(.1), act::fadeOut(.2)));
}

}  // namespace dw

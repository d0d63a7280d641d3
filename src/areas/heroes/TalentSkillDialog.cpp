/*
 * Builds the popup in which a class's skills are chosen, levelled and reset, and adapts one row of
 * them to the skill-up dialog. onCreate makes the cells and markers once, under names built from
 * row and choice; refresh finds them again by those names and changes only their state. Selecting
 * a cell fills the detail panel, whose buttons send requests. Levels and chosen skills are not
 * kept here: each redraw reads them from the session's class records, so a handler only has to
 * redraw after a reply. Rows and choices count from 1.
 */
#include "areas/heroes/TalentSkillDialog.h"

#include <fmt/format.h>

#include "areas/heroes/TalentScene.h"
#include "common/Constants.h"
#include "kit/dialogs/CostBoxes.h"
#include "kit/dialogs/SkillTips.h"
#include "kit/rewards/Rewards.h"
#include "platform/Ui.h"
#include "properties/GameData.h"
#include "properties/units/Growth.h"
#include "protocol/envelope.proto.h"
#include "protocol/heroes.proto.h"
#include "session/Session.h"
#include "session/models/TalentModel.h"
#include "shell/MsgScene.h"
#include "shell/NodeHelpers.h"

namespace dw {
namespace {

constexpr int kChoices = 2;
// Used for the confirmation popup only, counted in kGold; the reset request carries the class id
// and no price.
constexpr int64_t kResetPrice = 10'000;
const ItemId kGold{"1001"};
/// A row of cells in the scroll area.
constexpr float kRowPitch = 156;
// Margin left both above the first row and below the last, so it enters the scroll height twice.
constexpr float kRowTop = 12;
// Centre of each choice's cell, indexed by choice - 1, so it needs at least kChoices entries.
constexpr float kChoiceX[] = {214, 394};

// makeCell, select and refresh all look cells up through this name, so a change here reaches them
// together.
std::string cellName(int row, int choice) {
  return fmt::format("Image_Skill_{}_{}", row, choice);
}

std::string markerName(int row, int choice) {
  return fmt::format("Node_{}_{}", row, choice);
}

/// The last level that a row's skills can reach.
int highestOfRow(const GameData& data, int row) {
  // The table is indexed by row - 1. A row outside it gives 0, which buildSkillinfo treats as
  // already at its maximum, so such a row offers no level-up.
  const auto& caps = data.TALENTSKILL_MAXLEVEL;
  return row >= 1 && row <= static_cast<int>(caps.size()) ? caps[row - 1].level : 0;
}

}  // namespace

// Entry k - 1 stands for choice k. A choice without a skill or without a reported level still
// takes an empty entry, as otherwise choice 2 would slide into the place of choice 1. A class
// missing from the table gives an empty list.
std::vector<std::optional<SkillUpEntry>> TalentSkillOwner::skillInfos() const {
  std::vector<std::optional<SkillUpEntry>> entries;
  const TalentBase* kind = session_.context.data.QX_TALENT.find(talentId_);
  for (int choice = 1; kind && choice <= kChoices; ++choice) {
    const SkillId skill = kind->skillOf(row_, choice);
    const std::optional<int> level = session_.myTalent.learnedLevel(talentId_, row_, choice);
    if (skill.empty() || !level) {
      entries.emplace_back();
    } else {
      entries.emplace_back(SkillUpEntry{.skillId = skill, .level = *level});
    }
  }
  return entries;
}

int TalentSkillOwner::ownerLevel() const {
  const UserTalent* talent = session_.myTalent.find(talentId_);
  // A class without a record counts as level 1, so the cap can still be worked out.
  return talent ? talent->level : 1;
}

// The place is ignored here and in the next three methods, because limits and steps belong to the
// row and are shared by its choices.
int TalentSkillOwner::highestLevel(int) const {
  return highestOfRow(session_.context.data, row_);
}

int TalentSkillOwner::levelCap(int) const {
  return talentSkillCap(session_.context.data, ownerLevel(), row_);
}

int TalentSkillOwner::levelFor(int, int skillLevel) const {
  return getTalentLevelBySkill(session_.context.data, row_, skillLevel);
}

const SkillStep* TalentSkillOwner::step(int, int skillLevel) const {
  return talentSkillStep(session_.context.data, row_, skillLevel);
}

void TalentSkillOwner::btnSkillupClick(int place, const Lifetime& owner, std::function<void()> done) {
  Request request = session_.netcmd.reset();
  auto& command = *request->mutable_talentskilllevelupcommand();
  command.set_id(talentId_.str());
  command.set_order(row_);
  // The place goes out as the choice's number within the row, not as the SkillId from the tables.
  command.set_skillid(place);
  session_.netcmd.postRequest(std::move(request), owner, {}, onSuccess([done = std::move(done)] {
                                if (done) done();
                              }));
}

void TalentSkillDialog::onCreate() {
  loadLayout("TalentSkillChooseLayerS.layout");
  const TalentBase& kind = data().QX_TALENT.at(job_);
  child<Text>("Text_Title").setTextBy(inEveryLanguage([&] {
    return MY_STRING("talentSkillsTitle", kind.name.str());
  }));
  child("Button_Back").onClick([this] { close(); });
  child("Button_Reset").onClick([this] {
    child("SkillInfo").hide();
    light_->hide();
    btnResetCallback();
  });

  auto& area = child<ScrollView>("ScrollView");
  // With six rows this is 2 * 12 + 6 * 156 = 960. Heights are measured from the bottom, so row 1
  // is centred at 960 - 12 - 78 = 870 and row 6 at 90.
  const float height = kRowTop * 2 + kRowPitch * kTalentSkillRows;
  area.setInnerSize({area.width(), height});
  Node& content = area.content();
  // A tap beside the cells puts the panel away but leaves shown_ set, so a later refill without an
  // argument still works on the last choice.
  content.onClick([this] {
    child("SkillInfo").hide();
    light_->hide();
    child("Text_Hint").show();
  });

  for (int row = 1; row <= kTalentSkillRows; ++row) {
    const float y = height - kRowTop - kRowPitch * (static_cast<float>(row) - .5f);
    Layout& band = content.add<Layout>("TalentSkillRow.layout");
    band.setPosition(0, y - band.height() / 2);
    band.child<Text>("Text_Row").setText(std::to_string(row));
    band.child<Text>("Text_Cap").setTextKey("talentRowCap", highestOfRow(data(), row));
    for (int choice = 1; choice <= kChoices; ++choice) {
      if (!kind.skillOf(row, choice).empty()) makeCell(content, row, choice, {kChoiceX[choice - 1], y});
    }
  }
  // Over the cells, so that the chosen one shines through.
  light_ = &content.add<Image>("skilllight.png");
  light_->setName("skilllight").setSize(190, 190).setScale(.52f).setTouchEnabled(false).hide();
  light_->run(act::repeatForever(act::sequence(act::scaleTo(1, .6f), act::scaleTo(1, .5f))));
  area.jumpToTop();
  // The skill-up refills this when it closes, which may be before its last reply is in.
  session().events.zhanliUpdated.connect(*this, [this](int64_t) {
    // Does nothing until a first skill has been selected, since shown_ is still empty.
    buildSkillinfo();
    refresh();
  });
  refresh();
}

// Called only for choices that have a skill. refresh skips the others by the same test; the two
// must agree, or it would ask for a cell that was never made.
void TalentSkillDialog::makeCell(Node& content, int row, int choice, Vec2 at) {
  const SkillBase& skill = data().QX_M_SKILL.at(data().QX_TALENT.at(job_).skillOf(row, choice));
  Node& cell = content.add<Node>().setName(cellName(row, choice));
  Layout& item = cell.add<Layout>("TalentSkillItem.layout");
  // Centring the anchor makes the given position the middle of the cell, the same point the marker
  // is placed at.
  cell.setSize(item.size()).setAnchor(.5f, .5f).setPosition(at);

  const Node& parts = item.child("tallentskillitem");
  Node& icon = parts.child("Image_skill");
  icon.add<Image>(skill.iconPath()).setSize(icon.size()).setPosition(icon.width() / 2, icon.height() / 2);
  parts.child<Image>("skill_type").setImage(fmt::format("skill_skillTag{}.png", skill.skilltag));
  for (const char* glow : {"light_open", "light_unlock"}) {
    parts.child(glow).setColor(SkillTAG_COLOR(skill.skilltag));
    parts.child(glow).run(act::repeatForever(act::sequence(act::fadeTo(1, 128), act::fadeTo(1, 255))));
  }
  icon.onClick([this, row, choice] { select(row, choice); });

  // The marker is a sibling of the cell, hidden until refresh finds the choice in use. Its chevron
  // sits half a pitch lower, 78, midway to the next row.
  Node& marker = content.add<Node>().setName(markerName(row, choice));
  marker.setPosition(at).hide();
  marker.add<Image>("gou.png").setSize(34, 34).setPosition(44, 40);
  marker.add<Image>("ui/chevron_down.png")
      .setName("Image_Node")
      .setColor(Color::hex(0xf3bc27))
      .setSize(28, 28)
      .setPosition(0, -kRowPitch / 2);
}

// Gives 0 both for a skill at level 0 and for one without a reported level; buildSkillinfo asks
// learnedLevel itself where the two differ.
int TalentSkillDialog::learned(int row, int choice) const {
  return session().myTalent.learnedLevel(job_, row, choice).value_or(0);
}

void TalentSkillDialog::select(int row, int choice) {
  auto& area = child<ScrollView>("ScrollView");
  const Node& icon = area.child(cellName(row, choice) + "/tallentskillitem/Image_skill");
  // The icon lies deep inside its cell while the light is a child of the content, so the icon's
  // centre is converted through world coordinates into the content's.
  light_->setPosition(area.content().toLocal(icon.toWorld({icon.width() / 2, icon.height() / 2}))).show();
  child("SkillInfo").show();
  child("Text_Hint").hide();
  buildSkillinfo(std::pair(row, choice));
}

// A chevron links a chosen skill to the next chosen one further down. With choices in rows 1, 2
// and 4, row 2 turns on the chevron of row 1 and row 4 that of row 2; row 4 keeps its own hidden,
// as nothing follows.
void TalentSkillDialog::refresh() {
  const UserTalent* talent = session().myTalent.find(job_);
  const TalentBase& kind = data().QX_TALENT.at(job_);
  const Node& content = child("ScrollView");
  Node* lastMarked = nullptr;
  for (int row = 1; row <= kTalentSkillRows; ++row) {
    for (int choice = 1; choice <= kChoices; ++choice) {
      if (kind.skillOf(row, choice).empty()) continue;
      Node& cell = content.child(cellName(row, choice));
      Node& marker = content.child(markerName(row, choice)).hide();
      const int level = learned(row, choice);
      TalentButtonState state = TalentButtonState::Off;
      const bool chosen = talent && std::ranges::any_of(talent->skill, [&](const UserTalentOrder& order) {
                            return order.order == row && order.skillId == choice;
                          });
      if (chosen) {
        marker.show();
        marker.child("Image_Node").hide();
        if (lastMarked) lastMarked->child("Image_Node").show();
        lastMarked = &marker;
        state = TalentButtonState::On;
      }
      // Comes after the chosen test on purpose: a chosen skill at level 0 keeps its marker but is
      // drawn locked.
      if (level == 0) state = TalentButtonState::Lock;
      setTalentBtnState(state, cell);
      cell.child<Text>("tallentskillitem/Text_level").setText(fmt::format("Lv.{}", level));
    }
  }
  if (SkillUp* open = skillUp_.get()) open->setSkillInfo();
}

void TalentSkillDialog::buildSkillinfo(std::optional<std::pair<int, int>> choice) {
  if (choice) shown_ = choice;
  if (!shown_) return;
  const auto [row, number] = *shown_;
  const SkillId id = data().QX_TALENT.at(job_).skillOf(row, number);
  const SkillBase& skill = data().QX_M_SKILL.at(id);
  const Node& bar = child("SkillInfo/TalentSkillBar");
  const int level = learned(row, number);

  bar.child<Text>("Text_SkillName").setTextBy(localized(skill.name));
  bar.child<Text>("Text_Level").setText(fmt::format("Lv.{}", level));
  bar.child<Image>("image_icon_kuang").setImage(fmt::format("skill_skillTag{}.png", skill.skilltag));
  // The handler holds the level of this redraw, and each refill replaces it, so the details open
  // at the level shown.
  bar.child<Image>("icon_skill").setImage(skill.iconPath()).onClick([this, id, level] {
    showSkillDetail(app(), id, level);
  });

  std::string note;
  // The row's maximum is tested first, since no class level helps beyond it. With a maximum of 10
  // and a cap of 5, a skill at level 5 gets the class level needed for level 6; below the cap the
  // note is empty.
  if (level >= highestOfRow(data(), row)) {
    note = MY_STRING("skillMaxLevel");
  } else if (level >= talentSkillCap(data(), joblevel_, row)) {
    note = MY_STRING("needLevel", getTalentLevelBySkill(data(), row, level + 1));
  }
  bar.child<Text>("Text_SkillDes").setText(note);

  // A row that the server has not reported, as every row of a locked class, has nothing to raise.
  const UserTalent* talent = session().myTalent.find(job_);
  const bool reported =
      session().myTalent.learnedLevel(job_, row, 1) || session().myTalent.learnedLevel(job_, row, 2);
  // Compares with the row's maximum, not the cap, so at the cap the button stays visible beside
  // the note on the required level.
  bar.child("Button_Levelup")
      .setVisible(talent && !talent->lock && reported && level < highestOfRow(data(), row))
      .onClick([this, row, number] { btnLevelupCallback(row, number); });
  const bool chosen = talent && std::ranges::any_of(talent->skill, [&](const UserTalentOrder& order) {
                        return order.order == row && order.skillId == number;
                      });
  // Stays enabled for a skill at level 0, where a tap leads to the message in btnUseCallback
  // instead of a request.
  bar.child<Button>("Button_Use")
      .setEnabled(!(chosen && level > 0))
      .setTextKey(chosen && level > 0 ? "talentSkillChosen" : "talentChooseSkill")
      .onClick([this, row, number] { btnUseCallback(row, number); });
}

void TalentSkillDialog::btnUseCallback(int row, int choice) {
  if (learned(row, choice) == 0) return showMsg(MY_STRING("levelupfirst"));
  auto request = netcmd().reset();
  auto& command = *request->mutable_talentchangeskillcommand();
  command.set_id(job_.str());
  command.set_order(row);
  command.set_skillid(choice);
  netcmd().postRequest(std::move(request), *this, {.need_loading = true},
                       onReply([this, row, choice](const auto&) {
                         // Passing the pair sets shown_ again, so the panel returns to the skill
                         // just used.
                         buildSkillinfo(std::pair(row, choice));
                         refresh();
                       }));
}

void TalentSkillDialog::btnLevelupCallback(int row, int choice) {
  auto owner = std::make_unique<TalentSkillOwner>(session(), job_, row);
  // The dialog takes ownership of the adapter; the choice tells it which place to start from.
  SkillUp& dialog = openDialog<SkillUp>(app(), std::move(owner), choice, guard([this] {
                                          buildSkillinfo();
                                          refresh();
                                        }));
  // Kept so that refresh can pass new levels on to the dialog while it exists.
  skillUp_ = dialog;
}

void TalentSkillDialog::btnResetCallback() {
  CommonPayPopup(app(), {.num = kResetPrice,
                         .itemId = kGold,
                         .title = MY_STRING("resetSP"),
                         .text = MY_STRING("confirmResetTalentSP"),
                         .yescallback = guard([this] {
                           auto request = netcmd().reset();
                           request->mutable_talentresetskillcommand()->set_id(job_.str());
                           netcmd().postRequest(std::move(request), *this, {.need_loading = true},
                                                onReply([this](const pb::ResponseCommand& reply) {
                                                  if (reply.has_rewardcommand()) showReward(app(), reply);
                                                  // Runs with or without a reward in the reply. The
                                                  // panel needs no refill, as Button_Reset hid it
                                                  // before asking.
                                                  refresh();
                                                }));
                         })});
}

TalentSkillDialog& openTalentSkills(AppBase& app, TalentScene& scene) {
  auto& dialog = openDialog<TalentSkillDialog>(app, scene.job(), scene.myjoblevel());
  // Holds a reference that can turn null, because the page may be gone by the time the dialog
  // closes.
  dialog.onClose([page = NodeRef<TalentScene>(scene)] {
    if (TalentScene* shown = page.get()) shown->BuildTalent();
  });
  return dialog;
}

}  // namespace dw

/*
 * Lets the player arrange heroes and see their team skill on a working copy held by the editor. On
 * creation the editor is filled, then the skill is checked, then it is drawn; the order matters
 * because each step reads what the one before stored. An edit changes the editor first and then
 * rebuilds the cells from it, and edits that can drop a hero also redraw the skill. The selected
 * slot, counted from 1, is shared by taps, drags and buttons.
 */
#include "areas/teams/older/UnionBattleTeamScene.h"

#include <fmt/format.h>

#include "areas/teams/LineUpGrid.h"
#include "kit/dialogs/TextEntry.h"
#include "kit/icons/HeroButton.h"
#include "kit/icons/Icons.h"
#include "platform/Ui.h"
#include "properties/GameData.h"
#include "properties/units/Look.h"
#include "session/Session.h"
#include "session/models/HeroRoster.h"
#include "session/models/PlayerProfile.h"
#include "session/models/TeamModel.h"
#include "session/models/UnlockState.h"
#include "shell/MsgScene.h"
#include "shell/NodeHelpers.h"
#include "shell/routes/HeroRoutes.h"
#include "shell/routes/TeamRoutes.h"

namespace dw {
namespace {

constexpr GridGeometry kGrid{{65, 360}, {108, 100}};
constexpr int kNameWidth = 6;
constexpr Size kCell{85, 85};
constexpr Size kBackground{96, 96};

}  // namespace

void UnionBattleTeamScene::onCreate() {
  loadLayout("BattleTeamScene.layout");
  panel_ = &child("TeamPanel");
  child("Image_xiala").hide();
  child("Layout_Team").hide();
  child("Text_TeamName").setEnabled(false);
  child("Image_Inputbg").onClick([this] { InputPopup(true); });
  child("Image_skill_bg").onClick([this] { InputPopup(false); });
  child("Button_Return").onClick([this] {
    // The union's line-up is not sent: its road to the server is still to be built.
    if (callback_) callback_();
  });
  child("Button_HeroDetail").onClick([this] { btnHeroDetailCallback(); });
  // The members under edit go along, since without them the route falls back to the team in use.
  child("Button_TeamDetails").onClick([this] {
    app().open(route::OwnTeamDetail{.members = editor_->members()});
  });
  child("Button_Change").onClick([this] { btnChangeHeroCallback(); });
  child("Button_Remove").onClick([this] { btnRemoveCallback(); });
  child("Button_Removeall").onClick([this] { btnRemoveallCallback(); });
  createHeroBtns();
  checkTeamSkill();
  createTeamSkillBtn();
}

void UnionBattleTeamScene::onEnter() {
  loadTeamName();
}

// The line-up.

void UnionBattleTeamScene::createHeroBtns() {
  const TeamModel& teams = session().myTeam;
  const auto saved = std::ranges::find(teams.data, int64_t{kLineUp}, &UserTeam::id);
  std::vector<TeamMember> source = saved != teams.data.end() ? saved->team : std::vector<TeamMember>{};
  // Erasing before the test for empty makes a saved line-up that holds only the protagonist count
  // as none, so the team in use is copied instead.
  std::erase_if(source, &TeamMember::isProtagonist);
  if (source.empty()) source = teams.usingTeam;
  // No table sizes the union's line-up; it takes as many as the player's own.
  editor_.emplace(UserTeam{.id = kLineUp, .team = std::move(source)}, session().unlocks.getUnlockRenshu(),
                  LineUpEditor::Leader::Never);
  curSelect_ = 1;
  resetHeroBtns();
}

// Rebuilds the panel from the editor. The marker and the drag image go with the old cells, so both
// pointers are set anew on each call, and the marker returns to curSelect_, which callers must set
// beforehand.
void UnionBattleTeamScene::resetHeroBtns() {
  panel_->removeAllChildren();
  const auto& members = editor_->members();
  for (int slot = 1; slot <= editor_->size(); ++slot) {
    Image& background = panel_->add<Image>("ui/slot.png");
    background.setSize(kBackground).setPosition(kGrid.centre(slot));
    std::unique_ptr<Button> icon;
    // A slot past the last member and a hero without a button both leave `icon` null and are drawn
    // as empty. With 3 members and 5 places, slots 4 and 5 are empty.
    if (slot <= std::ssize(members))
      icon = HeroButton::create(app(), members[slot - 1].heroId, {.heroIndex = members[slot - 1].infoId});
    const bool filled = icon != nullptr;
    background.setVisible(!filled);
    if (!filled) icon = std::make_unique<Button>("tianjiakuang2_quvex.png");
    Button& cell = panel_->add(std::move(icon));
    cell.setName(fmt::format("Cell{}", slot)).setPosition(kGrid.centre(slot));
    // The marker is made after this loop; the handler reads it through `this` only when tapped.
    // The slot is selected before the picker opens, because the pick replaces whoever stands in
    // curSelect_.
    cell.onClick([this, slot, filled] {
      curSelect_ = slot;
      marker_->setPosition(kGrid.centre(slot));
      if (!filled) btnChangeHeroCallback();
    });
    // Only filled cells can be dragged: dragCell takes the member at slot - 1 and needs one there.
    if (filled) cell.onTouch([this, slot](const Touch& touch) { dragCell(slot, touch); });
  }
  // The place after the last open one shows what unlocks it; a line-up of full size has no such
  // place.
  if (editor_->size() < static_cast<int>(kMaxTeamSize)) {
    Image& locked = panel_->add<Image>("item_teamskill_bg_48.png");
    locked.setName("Image_Locked").setSize(kBackground).setPosition(kGrid.centre(editor_->size() + 1));
    locked.add<Text>(MY_STRING("pass"), 21).setStyle("caption").setPosition(48, 78);
    addStageLabel(locked, session().unlocks.getNextRenshuPlace());
    locked.add<Text>(MY_STRING("unlock"), 21).setStyle("caption").setPosition(48, 18);
  }
  // The marker lies above the cells, and the drag image, one step higher, above the marker.
  marker_ = &panel_->add<Image>("item_focus.png").setScale(1.5f).setZOrder(2);
  marker_->setPosition(kGrid.centre(curSelect_))
      .run(act::repeatForever(act::sequence(act::scaleTo(.4f, 1.65f), act::scaleTo(.4f, 1.5f))));
  dragImage_ = &panel_->add<Image>().setZOrder(3);
  dragImage_->setSize(kCell).setOpacity(128).hide();
}

// Does nothing until the drag yields a point. A drop on no slot, or a move the editor refuses,
// leaves the cells as they are; otherwise the selection goes along with the moved hero.
void UnionBattleTeamScene::dragCell(int slot, const Touch& touch) {
  const auto portrait = [this, slot]() -> std::string {
    const HeroBase* hero = data().QX_M_HERO.find(editor_->members()[slot - 1].heroId);
    return hero ? getCharImgPath(*hero) : "";
  };
  const std::optional<Vec2> point = drag_.follow(touch, *panel_, *dragImage_, portrait);
  if (!point) return;
  const std::optional<int> target =
      dropSlot(kGrid, *point, slot, static_cast<int>(editor_->members().size()));
  if (!target || !editor_->move(slot, *target)) return;
  curSelect_ = *target;
  resetHeroBtns();
}

// The team skill: the first set of the saved line-up, as far as its heroes still know its skills.

void UnionBattleTeamScene::checkTeamSkill() {
  const TeamModel& teams = session().myTeam;
  const auto saved = std::ranges::find(teams.data, int64_t{kLineUp}, &UserTeam::id);
  // The same test as in createHeroBtns, so that members and skill come from the same source: the
  // saved line-up if it has a hero besides the protagonist, else the team in use.
  const bool savedHeroes =
      saved != teams.data.end() &&
      std::ranges::any_of(saved->team, [](const TeamMember& m) { return !m.isProtagonist(); });
  const ComposeSkillSet& source = savedHeroes ? saved->skill.front() : teams.usingSkill.front();
  // Icon and name carry over even if no entry does. The entries start empty, and only those that
  // pass the check below are filled in, each in its old slot.
  teamSkill_ = {.icon = source.icon, .name = source.name};
  for (size_t slot = 0; slot < kSkillSlots; ++slot) {
    const ComposeSkillSet::Entry& entry = source.entries[slot];
    const MyHero* hero =
        entry.roleId.empty() ? nullptr : session().myHero.find(entry.roleId, entry.roleIndex);
    // A skill the hero lists at level 0 counts as unknown, so its entry stays empty.
    const bool known = hero && std::ranges::any_of(hero->skills, [&](const HeroSkillLevel& skill) {
                         return skill.realSkillId == entry.skillId && skill.skillLevel > 0;
                       });
    if (known) teamSkill_.entries[slot] = entry;
  }
  // The edits drop the entries of heroes who leave.
  editor_->skills().front() = teamSkill_;
}

// Takes the set back from the editor first, since teamSkill_ is only a copy and an edit may have
// emptied entries in the editor's own.
void UnionBattleTeamScene::createTeamSkillBtn() {
  teamSkill_ = editor_->skills().front();
  Node& holder = child("item_teamskill_bg");
  holder.removeAllChildren();
  // A set without an engine and an engine missing from the table both give null here and get the
  // placeholder picture.
  if (const EngineRow* engine = teamSkill_.hasEngine() ? data().QX_ENGINE.find(teamSkill_.icon) : nullptr) {
    holder.add(createEngineIcon(*engine)).setPosition(48, 48);
  } else {
    holder.add<Image>("item_teamskill_2_bg_58.png").setSize(kCell).setPosition(48, 48);
  }
  // The full name is kept beside the shortened label, because the rename dialog starts from it.
  skillName_ = teamSkill_.name.empty() ? MY_STRING("team_skill") : teamSkill_.name;
  limitString(child<Text>("Text_TeamSkill"), skillName_, kNameWidth);
  for (size_t slot = 0; slot < kSkillSlots; ++slot) {
    Node& cell = child(fmt::format("Image_Skill{}", slot + 1));
    cell.removeAllChildren();
    const ComposeSkillSet::Entry& entry = teamSkill_.entries[slot];
    // Both branches are converted to the same pointer type, which the conditional operator needs.
    auto icon = entry.hasSkill()
                    ? std::unique_ptr<Node>(createSkillIcon(app(), entry.skillId))
                    : std::unique_ptr<Node>(std::make_unique<Image>("item_teamskill_2_bg_58.png"));
    icon->setSize(kCell);
    cell.add(std::move(icon)).setPosition(cell.width() / 2, cell.height() / 2);
  }
}

// The buttons.

void UnionBattleTeamScene::btnChangeHeroCallback() {
  // An empty slot gives no member to replace. The skill is redrawn too, as a replaced hero takes
  // his entries with him.
  pickHero(
      app(), *this, [this] { return &*editor_; }, editor_->memberAt(curSelect_),
      [this] {
        resetHeroBtns();
        createTeamSkillBtn();
      });
}

void UnionBattleTeamScene::btnRemoveCallback() {
  // An empty slot or a refused removal skips the redraw.
  if (const std::optional<TeamMember> member = editor_->memberAt(curSelect_);
      member && editor_->remove(*member)) {
    resetHeroBtns();
    createTeamSkillBtn();
  }
}

void UnionBattleTeamScene::btnRemoveallCallback() {
  editor_->removeAll();
  resetHeroBtns();
  createTeamSkillBtn();
}

void UnionBattleTeamScene::btnHeroDetailCallback() {
  const std::optional<TeamMember> member = editor_->memberAt(curSelect_);
  const MyHero* hero = member ? session().myHero.find(member->heroId, member->infoId) : nullptr;
  if (!hero) return;
  // The hero's skills may have changed by the time the detail closes, so the set is checked again
  // before it is drawn. The callback comes last because it removes the view.
  app().open(route::HeroDetail{.hero = *hero, .onClose = guard([this] {
                                                resetHeroBtns();
                                                checkTeamSkill();
                                                createTeamSkillBtn();
                                                if (callback_) callback_();
                                              })});
}

// Names.

void UnionBattleTeamScene::InputPopup(bool teamName) {
  const auto onName = [this, teamName](const std::string& name) {
    if (!teamName) {
      // Shown until the skill set is drawn again; the set keeps its own name.
      skillName_ = name;
      return limitString(child<Text>("Text_TeamSkill"), name, kNameWidth);
    }
    // An empty team name is ignored: the stored name and both labels stay as they were.
    if (name.empty()) return;
    saveTeamName(app().keyValueStore(), session().myCommon._id, kLineUp, name);
    confirmedName_ = name;
    limitString(child<Text>("Text_Sort"), name, kNameWidth);
    limitString(child<Text>("Text_TeamName"), name, kNameWidth);
  };
  showTextEntry(app(), {.title = MY_STRING(teamName ? "lineUpRename" : "lineUpRenameSet"),
                        .placeholder = MY_STRING(teamName ? "teamnamedefault" : "skillnamedefault"),
                        .text = teamName ? confirmedName_ : skillName_,
                        .maxLength = kLongestName,
                        .refuseFiltered = true,
                        .closeOnRefusal = true,
                        .onText = closeAndTake(guard(onName))});
}

void UnionBattleTeamScene::loadTeamName() {
  // The `dw::` is needed, since inside the class this method hides the free function of the same
  // name.
  const std::string name =
      dw::loadTeamName(app().keyValueStore(), session().myCommon._id, kLineUp).value_or("");
  child<Text>("Text_Sort").setText(name);
  child<Text>("Text_TeamName").setText(name);
}

}  // namespace dw

/*
 * Lets the player fill one engine cell, working straight on the page's editor, so a write here
 * already changes the line-up. onCreate starts in slot mode if the cell holds a known engine,
 * otherwise in engine mode; buildEngine and buildSkill switch between the two and rebuild their
 * lists. In engine mode a tap only marks a choice, which btnRemove_callback then mounts. In slot
 * mode chooseSlot leads to listCandidates, and a tap on a candidate to place, which writes, posts
 * and rebuilds. Cells and slots count from 1, the arrays behind them from 0.
 */
#include "areas/teams/EngineDialog.h"

#include <fmt/format.h>

#include <cmath>

#include "areas/teams/BattleTeamScene.h"
#include "areas/teams/LineUpGrid.h"
#include "common/Constants.h"
#include "kit/dialogs/RuleDialog.h"
#include "kit/dialogs/SkillTips.h"
#include "kit/dialogs/TextEntry.h"
#include "kit/icons/IconGrid.h"
#include "kit/icons/Icons.h"
#include "kit/text/Markup.h"
#include "properties/GameData.h"
#include "session/Session.h"
#include "session/models/PlayerData.h"
#include "shell/GuideRegistry.h"
#include "shell/NodeHelpers.h"

namespace dw {
namespace {

constexpr int kColumns = 5;
// Rows leave room for a name of two lines below each engine.
constexpr Vec2 kEnginePitch{102, 132};
constexpr Vec2 kCandidatePitch{102, 122};
constexpr float kFrameScale = 1.2f;
constexpr Color kNamedTitle{252, 238, 159};
constexpr Size kIcon{85, 85};
// Indexed in two ways that must agree: by position in the sums of setCosts (power, rage, energy,
// mana), and by slot type, where 1 to 3 are rage, energy and mana.
constexpr const char* kCostIcons[] = {"naili.png", "nuqi.png", "nengliang2.png", "fali2.png"};

}  // namespace

void EngineDialog::onCreate() {
  loadLayout("MsgBox_Engine.layout");
  child("Text_Title").onClick([this] { renameSet(); });
  child("Button_Remove").onClick([this] { btnRemove_callback(); });
  child("Button_Change").onClick([this] { buildEngine(engine()); });
  child("Button_Info").onClick([this] { showRuleDialog(app(), data().QX_DESENGINE.at("1").des.str()); });
  Node& costs = child("Layout_ChooseSkill").add<Node>();
  costs.setName("Layout_Cost").setPosition(250, 446);
  // A rename and a newly mounted engine are written to the set with no call to the page after
  // them, so this last call on closing picks them up.
  onClose([this] { page_.setEngine(); });

  showTitle();
  if (const EngineRow* held = engine()) {
    showDetail(held);
    buildSkill();
  } else {
    showDetail(nullptr);
    buildEngine();
  }
  publishToGuide();
}

void EngineDialog::publishToGuide() {
  GuideRegistry& guide = app().guide();
  guide.publishTarget("engine.first", *this, [this] { return firstOwned_.get(); });
  guide.publishAction("engine.pickFirst", *this, [this] {
    // buildEngine lists the owned engines first and in this order, so the first owned cell belongs
    // to own.front(), and the row and node passed on match.
    const auto& own = session().myData.getEngine().own;
    if (!own.empty() && firstOwned_) chooseEngine(*own.front(), *firstOwned_);
  });
  guide.publishTarget("engine.remove", *this, [this] { return &child("Button_Remove"); });
  guide.publishAction("engine.remove", *this, [this] { btnRemove_callback(); });
  guide.publishTarget("engine.slots", *this, [this]() -> Node* {
    Node& slots = child("ListView");
    return slots.shown() ? &slots : nullptr;
  });
  guide.publishAction("engine.firstSlot", *this, [this] {
    if (slotMode_) chooseSlot(1);
  });
}

// A live reference into the editor: assigning to its fields edits the line-up itself, before
// anything is posted. cell_ must lie between 1 and the number of sets; cell 1 reads index 0.
ComposeSkillSet& EngineDialog::set() {
  return page_.editor().skills()[static_cast<size_t>(cell_) - 1];
}

// Null both for an empty cell and for an id without a row in QX_ENGINE, so callers treat the two
// alike.
const EngineRow* EngineDialog::engine() const {
  const ComposeSkillSet& held = page_.editor().skills()[static_cast<size_t>(cell_) - 1];
  return held.hasEngine() ? data().QX_ENGINE.find(held.icon) : nullptr;
}

// Passes over the dialog's own cell, so the engine held here does not block itself: with cell_ 2,
// index 1 is skipped, as 1 + 1 is 2.
bool EngineDialog::heldElsewhere(const EngineId& id) const {
  const EngineSets& sets = page_.editor().skills();
  for (size_t cell = 0; cell < sets.size(); ++cell) {
    if (static_cast<int>(cell) + 1 != cell_ && sets[cell].hasEngine() && sets[cell].icon == id) return true;
  }
  return false;
}

// Null stands for no engine. The description has three cases: the engine's skill at level 1,
// nothing if that skill has no row, and the prompt to choose if there is no engine. startcd and cd
// are shown times three, so a startcd of 2 reads 6.
void EngineDialog::showDetail(const EngineRow* shown) {
  auto& name = child<Text>("Text_Name");
  auto& picture = child<Image>("Image_Engine");
  auto& frame = child<Image>("Image_Frame");
  const SkillBase* skill = shown ? data().QX_M_SKILL.find(shown->skill) : nullptr;
  name.setTextBy(inEveryLanguage([&] { return shown ? shown->name.str() : ""; }));
  child<Text>("Text_startcd").setTextBy(inEveryLanguage([&] {
    return shown ? MY_STRING("startcd", shown->startcd * 3) : "";
  }));
  child<Text>("Text_cd").setTextBy(
      inEveryLanguage([&] { return shown ? MY_STRING("cd", shown->cd * 3) : ""; }));
  child<Text>("Text_Skillname").setTextBy(inEveryLanguage([&] {
    return skill ? "[" + skill->name.str() + "]" : "";
  }));
  child<Text>("Text_Des").setTextBy(inEveryLanguage([&] {
    return skill   ? plainText(skillDescription(data(), skill->id, 1))
           : shown ? ""
                   : MY_STRING("lineUpChooseEngine");
  }));
  if (!shown) {
    picture.setImage("tianjiakuang2_quvex.png").setSize(kIcon);
    frame.hide();
    return;
  }
  name.setColor(RARE_COLOR(shown->rare));
  picture.setImage(itemImagePath(shown->img)).setSize(73, 73);
  frame.setImage(rarityFrame(shown->rare)).setSize(kIcon).show();
}

// Engine mode.

void EngineDialog::buildEngine(const EngineRow* chosen) {
  slotMode_ = false;
  // Null leaves btnRemove_callback without effect until a cell is tapped. Button_Change passes the
  // engine held instead, so a choice stands from the start.
  chosen_ = chosen;
  chosenSlot_.reset();
  child("Layout_ChooseEngine").show();
  child("Layout_ChooseSkill").hide();
  child("Button_Change").hide();
  child("Button_Remove").setX(child("Layout_Detail").width() / 2);
  child<Text>("Text_Remove").setTextKey("changeEngine");
  if (chosen) showDetail(chosen);

  auto& list = child<ScrollView>("Layout_ChooseEngine/ScrollView");
  list.removeAllChildren();
  const EngineCatalogue engines = session().myData.getEngine();
  const auto& book = session().myData.userEquipPokedeDataList;
  // One place for each engine, owned or not. addCell takes them in turn through index, so it must
  // run once for each: with 3 owned and 4 others, the others start at places[3].
  const std::vector<Vec2> places =
      iconGridPlaces(list, engines.own.size() + engines.notown.size(), kColumns, kEnginePitch);

  size_t index = 0;
  firstOwned_ = {};
  const auto addCell = [&](const EngineRow& row, bool owned) {
    Node& cell = list.add<Node>();
    cell.setName(fmt::format("Engine{}", row.id.str())).setSize(kIcon).setAnchor(.5f, .5f);
    cell.setPosition(places[index++]);
    cell.add(createEngineIcon(row)).setPosition(kIcon.width / 2, kIcon.height / 2);
    Text& name = cell.add<Text>().setStyle("caption").setAnchor(.5f, 1).setPosition(44, 0);
    limitStringLines(name.setAlign(Align::Center), row.name.str(), kEnginePitch.x - 2, 2);
    const bool inBook = book.contains(ItemId(row.id.str()));
    const EngineSets& sets = page_.editor().skills();
    // Looks at the sets of the whole line-up, this cell's included, so the badge also marks
    // engines that heldElsewhere will refuse.
    const bool mounted =
        std::ranges::any_of(sets, [&](const ComposeSkillSet& s) { return s.icon == row.id; });
    if (owned && inBook && mounted)
      cell.add<Image>("diwen4_green_quvex.png").setPosition(72, 74).setZOrder(1);
    // An engine outside the book is dimmed but can still be tapped to read its detail;
    // btnRemove_callback then refuses to mount it.
    if (!inBook) cell.setColor({128, 128, 128}).setOpacity(128);
    if (owned && !firstOwned_) firstOwned_ = cell;
    cell.onClick([this, &row, &cell] { chooseEngine(row, cell); });
  };
  for (const EngineRow* row : engines.own) addCell(*row, true);
  for (const EngineRow* row : engines.notown) addCell(*row, false);
  // Made anew on each build, because removeAllChildren took the last one away, and hidden until
  // chooseEngine moves it onto a cell.
  highlight_ = list.add<Image>("hero_kuang2a_quvex.png").setScale(kFrameScale).setZOrder(2).hide();
  list.jumpToTop();
}

void EngineDialog::chooseEngine(const EngineRow& row, Node& cell) {
  chosen_ = &row;
  showDetail(&row);
  if (highlight_) highlight_->setPosition(cell.position()).show();
}

// One button with two jobs. In slot mode it empties the cell and goes back to engine mode; in
// engine mode it mounts chosen_, provided that the book contains it and no other cell holds it.
void EngineDialog::btnRemove_callback() {
  if (!page_.editable()) return;
  if (slotMode_) {
    set().icon = EngineId("0");
    page_.setEngine();
    showDetail(nullptr);
    buildEngine();
    // slotMode_ is already false after buildEngine, so this only clears the cost line.
    return refreshCost();
  }
  const bool inBook = chosen_ && session().myData.userEquipPokedeDataList.contains(ItemId(chosen_->id.str()));
  if (!inBook || heldElsewhere(chosen_->id)) return;
  const EngineRow& mounted = *chosen_;
  set().icon = EngineId("0");
  // The cell counts as empty during this call, so the page drops the skills and name that went
  // with the engine before. If the new id were written first, the old skills would stay in the new
  // engine's slots.
  page_.setEngine();
  set().icon = mounted.id;
  showDetail(&mounted);
  buildSkill();
}

// Slot mode.

void EngineDialog::buildSkill() {
  slotMode_ = true;
  chosenSlot_.reset();
  child("Layout_ChooseEngine").hide();
  child("Layout_ChooseSkill").show();
  child("Button_Change").show();
  // Mirrors Button_Change about the middle of the panel: in a panel 300 wide with Button_Change at
  // 220, this button goes to 80.
  child("Button_Remove").setX(child("Layout_Detail").width() - child("Button_Change").x());
  child<Text>("Text_Remove").setTextKey("removeEngine");
  child<ScrollView>("Layout_ChooseSkill/ScrollView").removeAllChildren();

  auto& slots = child<ListView>("ListView");
  slots.removeAllChildren();
  const EngineRow* held = engine();
  if (!held) return;
  for (size_t slot = 1; slot <= slotCount(*held); ++slot) {
    const ComposeSkillSet::Entry& entry = set().entries[slot - 1];
    const int level = getskilllv(session(), entry);
    auto cell = skillCell(entry, level, {100, 112});
    cell->setName(fmt::format("Slot{}", slot));
    // Type 0 takes any skill and so gets no icon; the bounds also keep other values from reading
    // outside kCostIcons.
    if (const int type = slotType(*held, slot); type >= 1 && type <= 3)
      cell->add<Image>(kCostIcons[type]).setSize(30, 30).setPosition(84, 46).setZOrder(1);
    // The icon's middle as skillCell works it out for a cell of 100 by 112: 100 / 2 is 50 and 112
    // - 44 is 68. A change to either size has to be made here too.
    cell->add<Image>("hero_kuang2a_quvex.png").setName("Image_Chosen").setPosition(50, 68).hide();
    cell->onClick([this, slot] { chooseSlot(slot); });
    // An entry can outlast its hero or its learned level; it then reads level 0 and keeps its
    // cell, but gets no tooltip.
    if (entry.hasSkill() && level > 0) enableSkillTooltip(app(), *cell, entry.skillId, level);
    slots.add(std::move(cell));
  }
  refreshCost();
}

// Serves slots and candidates alike and hands the cell to the caller, which still names and
// attaches it. A skill without a row in QX_M_SKILL gets no name.
std::unique_ptr<Node> EngineDialog::skillCell(const ComposeSkillSet::Entry& entry, int level, Size size) {
  auto cell = std::make_unique<Node>();
  cell->setSize(size).setTouchEnabled(true);
  // The name hangs below the icon, in up to two lines.
  const Vec2 middle{size.width / 2, size.height - 44};
  if (!entry.hasSkill()) {
    cell->add<Image>("item_teamskill_2_bg_58.png").setSize(kIcon).setPosition(middle);
    return cell;
  }
  cell->add(createSkillIcon(app(), entry.skillId)).setPosition(middle);
  Text& levelText = cell->add<Text>(fmt::format("Lv.{}", level), 21).setPosition(middle.x, middle.y - 18);
  levelText.setStyle("number").setZOrder(1);
  if (const SkillBase* skill = data().QX_M_SKILL.find(entry.skillId)) {
    Text& name = cell->add<Text>("", 18);
    name.setStyle("caption").setAlign(Align::Center).setLineHeight(18).setAnchor(.5f, 1);
    limitStringLines(name.setPosition(middle.x, middle.y - 43), skill->name.str(), size.width - 4, 2);
  }
  return cell;
}

void EngineDialog::chooseSlot(size_t slot) {
  chosenSlot_ = slot;
  size_t number = 0;
  // Counts the cells in the order in which buildSkill added them, so the third child is slot 3;
  // the frames of the others are hidden.
  for (Node* cell : child<ListView>("ListView").children())
    cell->child("Image_Chosen").setVisible(++number == slot);
  listCandidates(slot);
}

void EngineDialog::listCandidates(size_t slot) {
  const EngineRow* held = engine();
  if (!held) return;
  auto& view = child<ScrollView>("Layout_ChooseSkill/ScrollView");
  view.removeAllChildren();
  const ComposeSkillSet::Entry current = set().entries[slot - 1];
  std::vector<SkillCandidate> candidates;
  // A filled slot gets an empty entry at the head of the list; tapping it places that entry and so
  // clears the slot.
  if (current.hasSkill()) candidates.push_back({});
  // Skills that the set already holds are left out, so moving one to another slot means clearing
  // its old slot first.
  for (SkillCandidate& found :
       engineCandidates(session(), page_.editor().members(), set(), slotType(*held, slot)))
    candidates.push_back(std::move(found));

  // The view keeps the largest height that it has had, so that the panel does not jump.
  const std::vector<Vec2> places =
      iconGridPlaces(view, candidates.size(), kColumns, kCandidatePitch, candidateHeight_);
  candidateHeight_ = view.innerSize().height;
  if (candidates.empty()) {
    view.add<Text>(MY_STRING("team_skill_tips"), 24)
        .setName("Text_NoSkill")
        .setColor({239, 228, 200})
        .setPosition(view.width() / 2, candidateHeight_ - 60)
        .setMaxWidth(view.width() - 20);
  }
  for (size_t index = 0; index < candidates.size(); ++index) {
    const SkillCandidate& candidate = candidates[index];
    std::unique_ptr<Node> cell;
    if (candidate.entry.hasSkill()) {
      cell = skillCell(candidate.entry, candidate.level, {84, 84});
      enableSkillTooltip(app(), *cell, candidate.entry.skillId, candidate.level);
    } else {
      cell = std::make_unique<Node>();
      cell->setSize({84, 84}).setTouchEnabled(true);
      cell->add<Image>("item_teamskill_clear_44.png").setSize(kIcon).setPosition(42, 42);
    }
    cell->setName(fmt::format("Candidate{}", index + 1)).setAnchor(.5f, .5f);
    cell->setPosition(places[index]);
    // The entry is copied into the handler, because candidates is gone once this method returns
    // while the cell lives on.
    cell->onClick([this, slot, entry = candidate.entry] { place(slot, entry); });
    view.add(std::move(cell));
  }
}

void EngineDialog::place(size_t slot, const ComposeSkillSet::Entry& entry) {
  if (!page_.editable()) return;
  set().entries[slot - 1] = entry;
  // Comes after the write, so that the new entry is what gets posted. buildSkill then empties both
  // lists and drops the selection, which is why chooseSlot has to mark the slot again and list
  // what may replace the new skill.
  page_.postTeamInfo();
  buildSkill();
  chooseSlot(slot);
}

void EngineDialog::refreshCost() {
  Node& line = child("Layout_Cost");
  line.removeAllChildren();
  if (!slotMode_) return;
  const std::array<double, 4> sums = setCosts(data(), set());
  float x = 0;
  for (size_t cost = 0; cost < sums.size(); ++cost) {
    // Costs that sum to zero take no room, so the ones after them move up.
    if (sums[cost] <= 0) continue;
    line.add<Image>(kCostIcons[cost]).setSize(30, 30).setPosition(x + 15, 0);
    Text& amount = line.add<Text>(fmt::format("{}", std::lround(sums[cost])), 20);
    amount.setColor(Color::white()).setAnchor(0, .5f).setPosition(x + 34, 0);
    // Steps past icon, number and a gap: from x 0, an icon centred at 15 and a number 20 wide
    // starting at 34 put the next cost at 76.
    x += 40 + amount.width() + 16;
  }
}

// The set's name.

void EngineDialog::showTitle() {
  auto& title = child<Text>("Text_Title");
  // An empty name stays empty in the set; the default text only stands in for it on screen.
  const std::string& name = set().name;
  title.setTextBy(inEveryLanguage([&] { return name.empty() ? MY_STRING("skillnamedefault") : name; }));
}

void EngineDialog::renameSet() {
  // No call to the page follows the new name here; it comes at the latest when the dialog closes.
  const auto onName = [this](const std::string& name) {
    set().name = name;
    showTitle();
    child<Text>("Text_Title").setColor(kNamedTitle);
  };
  showTextEntry(app(), {.title = MY_STRING("lineUpRenameSet"),
                        .placeholder = MY_STRING("skillnamedefault"),
                        .text = set().name,
                        .maxLength = kLongestName,
                        .refuseFiltered = true,
                        .onText = closeAndTake(guard(onName))});
}

}  // namespace dw

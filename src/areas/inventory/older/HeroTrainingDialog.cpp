/*
 * Runs a three-page dialog for one hero: strengthening, feeding and rerolling the bonus slots.
 * onCreate wires the buttons of all three pages once; showPage then switches the visible layout
 * and fills the strengthen or food page from the tables and the session. Feeding posts a request
 * whose reply redraws the food page. Rerolling posts one whose reply opens a box of results, and
 * the result confirmed there is posted in turn and ends in addPower. food_ and slot_ carry the
 * player's choice from the click on an icon or slot to the button that sends it.
 */
#include "areas/inventory/older/HeroTrainingDialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "areas/inventory/older/ClearSelectScene.h"
#include "kit/icons/CostPill.h"
#include "kit/icons/HeroButton.h"
#include "kit/icons/IconGrid.h"
#include "kit/icons/Icons.h"
#include "kit/text/Markup.h"
#include "properties/GameData.h"
#include "properties/items/Training.h"
#include "protocol/envelope.proto.h"
#include "protocol/heroes.proto.h"
#include "session/Session.h"
#include "session/models/HeroRoster.h"
#include "session/models/PlayerData.h"
#include "session/replies/Wire.h"
#include "shell/MsgScene.h"
#include "shell/Sound.h"

namespace dw {
namespace {

const ItemId kCoat{"37001"};
// Only the label uses this number. showStrengthen knows the top by the missing table row for the
// next level, so a longer table needs a change here too.
constexpr int kTopLevel = 20;
/// No record that the client receives carries a hero's training level.
constexpr int kLevel = 0;
constexpr int kFoodColumns = 4;
constexpr float kFoodPitch = 120;
constexpr Color kSkillReached{126, 232, 0};
constexpr Color kSkillAhead{100, 100, 100};
constexpr Color kCaptionOff{70, 70, 106};
// reroll turns these ids into numbers with std::stoll, so they must stay numeric.
const ItemId kGold{"1001"};
const ItemId kDiamonds{"1002"};

// Reads one int field of a row that may be absent and gives 0 without a row, so the texts can be
// written without a test at each use.
template <class Row>
int column(const Row* row, int Row::*field) {
  return row ? row->*field : 0;
}

// The scale is set to `from` before the loop starts, because each round ends there; otherwise the
// first beat would begin from another size.
void pulse(Node& node, float from, float to) {
  node.setScale(from).run(act::repeatForever(act::sequence(act::scaleTo(.4, to), act::scaleTo(.4, from))));
}

/// The one pulsing frame of the choices within `scope`, moved onto `item`.
void frameChoice(Node& scope, Node& item) {
  // The frame is found again by its name, which keeps one frame per scope. The slots and the list
  // of results pass different scopes and so don't take each other's frame.
  if (Node* old = scope.find("Image_SlotFocus")) old->remove();
  Image& focus = item.add<Image>("clearFoodFocus.png").setName("Image_SlotFocus");
  focus.setSize(item.size());
  focus.setPosition(item.size().center());
  pulse(focus, 1, 1.05f);
}

// An id without a table row gives an empty name.
std::string attributeName(const GameData& data, int64_t clearId) {
  const TrainingAttributeRow* row = data.ZUB_CLEARATTRIBUTE.find(static_cast<int>(clearId));
  return row ? row->name.str() : "";
}

}  // namespace

std::string trainingLevelLabel(int level) {
  return std::to_string(level) + "/" + std::to_string(kTopLevel);
}

void HeroTrainingDialog::onCreate() {
  loadLayout("MsgBox_PowerUp_Strengthen.layout");
  child("Node_Hero").add(HeroButton::create(app(), options_.hero, {.show_count = false}));
  child<Text>("Text_Name").setTextBy(inEveryLanguage([&] {
    return session().myHero.get_name({.heroId = options_.hero});
  }));

  // options_ is still read after close(), so this order relies on the dialog object outliving that
  // call.
  child("Layout_Strengthen/Button_More").onClick([this] {
    app().sound().playSoundClick();
    close();
    if (options_.more) options_.more();
  });
  // The request that would train a hero has no place in the protocol: the button stays as it is.
  child("Layout_Strengthen/Button_Eat").onClick([this] { app().sound().playSoundClick(); });
  child("Layout_Food/Button_Eat").onClick([this] {
    app().sound().playSoundClick();
    // food_ is empty until an icon is clicked, and showEat empties it again when the chosen food
    // is no longer listed.
    if (!food_) return showMsg(MY_STRING("selectFood"));
    auto request = netcmd().reset();
    auto& feed = *request->mutable_feedfoodcommand();
    feed.set_heroid(options_.hero.str());
    feed.set_foodid(food_->str());
    // One unit goes per click. showEat keeps the choice while the food is still listed, so
    // repeated clicks feed the same food.
    feed.set_foodcount(1);
    // The reply itself is ignored: showEat reads the session, which therefore has to hold the new
    // counts before this handler runs.
    netcmd().postRequest(std::move(request), *this, {.gate = this},
                         onReply([this](const auto&) { showEat(); }));
  });
  // Slots count from 1, as the node names do, which leaves 0 in slot_ to mean that none is chosen.
  for (int slot = 1; slot <= 3; ++slot) {
    Node& item = child("FileNode_" + std::to_string(slot));
    item.child("Layout_PowerupListItem").onClick([this, slot] { chooseSlot(slot); });
    item.child("Button_Info").onClick([this, slot] { showAttributes(slot); });
  }
  // The buttons fix the currency and the count, 1 or 10; the slot is read from slot_ at the time
  // of the click.
  child("Button_Gold").onClick([this] { reroll(kGold, 1); });
  child("Button_Gold1").onClick([this] { reroll(kGold, 10); });
  child("Button_Diamond").onClick([this] { reroll(kDiamonds, 1); });
  child("Button_Diamond1").onClick([this] { reroll(kDiamonds, 10); });

  child("Button_Strengthen").onClick([this] { showPage(Page::Strengthen); });
  child("Button_Food").onClick([this] { showPage(Page::Food); });
  child("Button_Powerup").onClick([this] { showPage(Page::Reroll); });
  child("Image_Info").onClick([this] { showFavouriteFood(); });

  // showPage has no fill step for the reroll page, so the slot texts are written here and again
  // after a confirmed result.
  addPower();
  showPage(Page::Strengthen);
}

void HeroTrainingDialog::showPage(Page page) {
  // Choosing the open page again does nothing, so showPage can't serve as a refresh. page_ starts
  // as None, which lets the first call through.
  if (page == page_) return;
  page_ = page;
  struct Tab {
    Page page;
    const char* layout;
    const char* button;
    const char* caption;
  };
  // One row ties a page to its layout, button and caption. A new page needs a row here and, if it
  // shows changing data, a fill call below the loop.
  constexpr Tab kTabs[] = {{Page::Strengthen, "Layout_Strengthen", "Button_Strengthen", "Text_Strengthen"},
                           {Page::Food, "Layout_Food", "Button_Food", "Text_Food"},
                           {Page::Reroll, "Layout_PowerupPage", "Button_Powerup", "Text_Powerup"}};
  for (const Tab& tab : kTabs) {
    const bool shown = tab.page == page;
    child(tab.layout).setVisible(shown);
    // The open page's button is disabled, and its caption alone is white with an outline.
    child(tab.button).setEnabled(!shown);
    Text& caption = child<Text>(tab.caption);
    caption.setColor(shown ? Color::white() : kCaptionOff).setOutline(shown ? 2 : 0, Color::black());
  }
  if (page == Page::Strengthen) showStrengthen();
  if (page == Page::Food) showEat();
}

// Fills the page from two table rows, that of the present level and that of the next. With kLevel
// at 0 these are rows 0 and 1. Without a next row the level is the top: the text says "MAX", the
// target texts and arrows are hidden, and the button is disabled.
void HeroTrainingDialog::showStrengthen() {
  const GameData& tables = data();
  Node& page = child("Layout_Strengthen");
  Node& item = page.child("Node_Item");
  // The page is filled anew each time it is opened, so without this the icons would pile up.
  item.removeAllChildren();
  item.add(createImageViewById(app(), kCoat));
  page.child<Text>("Text_Tips").setTextBy(inEveryLanguage([&] {
    return MY_STRING("strengthenTips", session().myHero.get_name({.heroId = options_.hero}));
  }));

  const StrengthenRow* next = tables.ZUB_STRENGTHEN.find(kLevel + 1);
  const StrengthenRow* now = tables.ZUB_STRENGTHEN.find(kLevel);
  const bool top = next == nullptr;
  page.child<Text>("Text_StrengthenNow").setText(top ? "MAX" : std::to_string(kLevel));
  for (const char* node : {"Text_StrengthenTarget", "Text_ZhanliTarget", "Image_Strengthenarrow",
                           "Image_Zhanliarrow", "Text_Success", "Text_SuccessRate"}) {
    page.child(node).setVisible(!top);
  }
  // At the top this still writes a level and a percentage of 0, which go unseen because the loop
  // above hid the nodes.
  page.child<Text>("Text_StrengthenTarget").setText(std::to_string(kLevel + 1));
  page.child<Text>("Text_ZhanliNow").setText(std::to_string(column(now, &StrengthenRow::zhanli_per)) + "%");
  page.child<Text>("Text_ZhanliTarget")
      .setText(std::to_string(column(next, &StrengthenRow::zhanli_per)) + "%");
  page.child<Text>("Text_strengthenlevel").setTextKey("strengthenLv", kLevel);

  const int64_t have = session().getCount(kCoat);
  const int need = column(next, &StrengthenRow::count);
  showOwnedOfNeeded(page.child<Text>("Text_Count"), have, need);
  // The colour turns at 50: a rate of 49 is red, one of 50 is green.
  const int success = column(next, &StrengthenRow::success);
  page.child<Text>("Text_SuccessRate")
      .setTextKey("strengthenSuccessRate", success)
      .setColor(success < 50 ? Color{255, 0, 0} : Color{0, 255, 0});

  Button& train = page.child<Button>("Button_Eat");
  train.setEnabled(!top);
  page.child<Text>("Text_Eat")
      .setColor(top ? Color{139, 139, 139} : Color::white())
      .setOutline(3, top ? Color{50, 50, 50} : Color{75, 136, 0});
  // The label lies outside this dialog and the caller may leave it out, hence the test.
  if (options_.label) options_.label->setText(trainingLevelLabel(kLevel));

  ListView& skills = page.child<ListView>("Layout_Skill");
  skills.removeAllChildren();
  // A hero without a row has no skills to list, so the list and its title are hidden and the rest
  // is skipped.
  const TrainingSkillsRow* row = tables.ZUB_QIANGHUASKILL.find(options_.hero);
  skills.setVisible(row != nullptr);
  page.child("Text_2ndTitle").setVisible(row != nullptr);
  if (!row) return;
  page.child("Image_contentbg").setSize(514, 330);
  // Sorting needs a copy, as the table's row is const.
  std::vector<TrainingSkill> order = row->order;
  std::ranges::sort(order, {}, &TrainingSkill::qianghualevel);
  for (const TrainingSkill& skill : order) {
    // A skill id without a row leaves the description empty, but the line with its unlock level is
    // still shown.
    const SkillBase* base = tables.QX_M_SKILL.find(skill.qianghuaskillid);
    const std::string des = base ? plainText(base->des.str()) : "";
    // A skill counts as reached from its own level on: with kLevel at 0, one that unlocks at 5 is
    // grey.
    skills.add<Text>(">>" + des + "\n" + MY_STRING("unlock_skill", skill.qianghualevel))
        .setFontSize(20)
        .setWrapWidth(skills.width())
        .setColor(kLevel >= skill.qianghualevel ? kSkillReached : kSkillAhead);
  }
  skills.relayout();
}

// Shows the progress to the next level and a grid of the foods that the player owns and this hero
// can eat. It runs when the page opens and after each meal, so it rebuilds the icons from nothing
// and then restores the choice held in food_ if that food is still there.
void HeroTrainingDialog::showEat() {
  const GameData& tables = data();
  Node& page = child("Layout_Food");
  // A hero that the list doesn't hold is shown with a default-built entry instead of ending the
  // method.
  const auto found = session().myData.userPokedeDataList.find(options_.hero);
  const HeroBookEntry entry =
      found != session().myData.userPokedeDataList.end() ? found->second : HeroBookEntry{};
  // The goal stands in the row after the level reached. At level 3 with a count of 30, and 120
  // asked by row 4, the text is "30/120" and the bar stands at 25.
  const TrainingLevelRow* aim = tables.ZUB_CLEARLEVEL.find(entry.level + 1);
  double percent = 100;
  if (aim) {
    // A count past the goal is capped at 100, and a goal of 0 or less gives 0, which avoids
    // dividing by zero.
    percent = aim->count > 0 ? std::min(100.0, entry.count * 100.0 / static_cast<double>(aim->count)) : 0;
    child<Text>("Text_percent").setText(fmt::format("{}/{}", entry.count, aim->count));
  } else {
    // Past the last level the server refuses every meal.
    child<Text>("Text_percent").setText("max");
    page.child<Text>("Text_Eat").setColor({139, 139, 139}).setOutline(2, {50, 50, 50});
  }
  page.child<Button>("Button_Eat").setEnabled(aim != nullptr);
  child<LoadingBar>("LoadingBar").setPercent(percent);
  child<Text>("Text_num").setTextBy(inEveryLanguage([&] {
    return MY_STRING("talentLv") + std::to_string(entry.level);
  }));

  ScrollView& grid = page.child<ScrollView>("ScrollView");
  grid.content().removeAllChildren();
  const HeroTasteRow* taste = tables.ZUB_CLEARHERO.find(options_.hero);
  // The foods are gathered first because iconGridPlaces needs their final number before an icon
  // can be placed.
  std::vector<const FoodRow*> foods;
  for (const FoodRow& food : tables.ZUB_CLEARFOOD) {
    if (session().getCount(food.id) > 0 && canEat(tables, options_.hero, food.id)) foods.push_back(&food);
  }
  const std::vector<Vec2> places = iconGridPlaces(grid, foods.size(), kFoodColumns, kFoodPitch);
  std::optional<ItemId> kept;
  for (size_t k = 0; k < foods.size(); ++k) {
    const ItemId id = foods[k]->id;
    Node& icon = grid.add(createImageViewById(app(), id, {.label = countLabel(session().getCount(id))}));
    icon.setName("Image_Food");
    icon.setPosition(places[k]);
    // The first picture marks the best-loved food, the second the two loved ones, and the third
    // whatever else the hero can eat.
    const char* mark = id == taste->verylove1                     ? "user_head_1.png"
                       : id == taste->love1 || id == taste->love2 ? "user_head_2.png"
                                                                  : "user_head_3.png";
    icon.add<Image>(mark).setPosition(icon.width() - 6, icon.height() - 6);
    // Both the click and the restoring below use this. `id` is captured by value because it ends
    // with each pass of the loop, while the grid and the icon are nodes that remain on the page.
    const auto select = [this, &grid, &icon, id] {
      food_ = id;
      if (Node* old = grid.find("Image_Focus")) old->remove();
      // The frame is a child of the grid and not of the icon, so it takes over the icon's
      // position.
      Node& focus = grid.add<Image>("item_focus.png").setName("Image_Focus").setPosition(icon.position());
      pulse(focus, 2, 2.2f);
    };
    icon.onClick(select);
    // The rebuild removed the old frame along with the icons, so the food chosen before is
    // selected again.
    if (food_ == id) {
      kept = id;
      select();
    }
  }
  // Forgets a food that has left the grid; otherwise the feed button would go on sending its id.
  if (!kept) food_.reset();
}

// Writes each bonus as its name and count, so a bonus named "A" with count 12 reads "A+12". A slot
// past the end of the list, or one with an unknown clearId, gets an empty text. A hero without an
// entry leaves all three texts as they are.
void HeroTrainingDialog::addPower() {
  const auto found = session().myData.userPokedeDataList.find(options_.hero);
  if (found == session().myData.userPokedeDataList.end()) return;
  const std::vector<ClearInfo>& clear = found->second.clear;
  for (int slot = 1; slot <= 3; ++slot) {
    std::string text;
    // Slot 1 reads clear[0]. std::ssize is signed, so the comparison with the int slot mixes no
    // signs.
    if (slot <= std::ssize(clear)) {
      const ClearInfo& entry = clear[slot - 1];
      if (data().ZUB_CLEARATTRIBUTE.find(entry.clearId))
        text = attributeName(data(), entry.clearId) + "+" + std::to_string(entry.count);
    }
    child("FileNode_" + std::to_string(slot)).child<Text>("Text_Des").setText(text);
  }
}

// Nothing is sent here: reroll and showClearResult read slot_ later.
void HeroTrainingDialog::chooseSlot(int slot) {
  slot_ = slot;
  frameChoice(child("Layout_PowerupPage"),
              child("FileNode_" + std::to_string(slot)).child("Layout_PowerupListItem"));
}

// Lists the attributes whose table position equals the slot, by name only, in a box of its own.
void HeroTrainingDialog::showAttributes(int slot) {
  Dialog& box = showLayoutDialog(app(), "MsgBox_PowerupInfo.layout");
  ListView& list = box.child<ListView>("ListView");
  list.removeAllChildren();
  for (const TrainingAttributeRow& row : data().ZUB_CLEARATTRIBUTE) {
    if (row.position != slot) continue;
    auto item = std::make_unique<Layout>("PowerupListItem.layout");
    item->child("Button_Info").hide();
    item->child<Text>("Text_Des").setTextBy(localized(row.name));
    // The holder is 6 taller than the layout, which makes the gap between rows. The size is read
    // before the last call of the chain moves `item` away.
    list.add<Node>().setSize(item->width(), item->height() + 6).add(std::move(item));
  }
  list.relayout();
}

// Asks for `count` new results for the chosen slot and offers them in a box. The slot's text on
// this page stays until one of them is confirmed.
void HeroTrainingDialog::reroll(const ItemId& currency, int count) {
  app().sound().playSoundClick();
  if (slot_ == 0) return showMsg(MY_STRING("selectFood"));
  auto request = netcmd().reset();
  auto& clear = *request->mutable_clearherocommand();
  clear.set_heroid(options_.hero.str());
  clear.set_position(slot_);
  clear.set_type(std::stoll(currency.str()));
  clear.set_count(count);
  netcmd().postRequest(std::move(request), *this, {.gate = this},
                       onSuccess([this](const pb::ResponseCommand& reply) {
                         // A successful reply without this part opens no box.
                         if (!reply.has_clearinfocommand()) return;
                         // The results are copied into the dialog's own type, so the box is filled
                         // without touching the reply.
                         std::vector<ClearInfo> results;
                         for (const pb::ClearInfo& result : reply.clearinfocommand().clearinfo())
                           results.push_back({.clearId = wire::small(result.clearid()),
                                              .count = wire::amount(result.count()),
                                              .id = result.id()});
                         showClearResult(results);
                       }));
}

// Shows the slot's present text beside the new results. One click sets both the frame and the
// chosen id, which keeps what is framed and what is sent in step.
void HeroTrainingDialog::showClearResult(const std::vector<ClearInfo>& results) {
  Dialog& box = showLayoutDialog(app(), "MsgBox_PowerupSelect.layout");
  // The box's button uses this dialog, so the box must not outlast it.
  box.endWith(*this);
  Node& now = box.child("FileNode_1");
  now.child("Button_Info").hide();
  now.child<Text>("Text_Des")
      .setText(child("FileNode_" + std::to_string(slot_)).child<Text>("Text_Des").text());
  ListView& list = box.child<ListView>("ListView");
  list.removeAllChildren();
  // The row handlers and the button share this value after the method has returned, hence the
  // shared pointer. It stays empty until a row is clicked.
  auto chosen = std::make_shared<std::optional<int64_t>>();
  for (const ClearInfo& result : results) {
    auto item = std::make_unique<Layout>("PowerupListItem.layout");
    item->child("Button_Info").hide();
    item->child<Text>("Text_Des").setTextBy(inEveryLanguage([&] {
      return attributeName(data(), result.clearId) + std::to_string(result.count);
    }));
    Node& row = item->child("Layout_PowerupListItem");
    row.onClick([&list, &row, chosen, id = result.id] {
      *chosen = id;
      frameChoice(list.content(), row);
    });
    list.add<Node>().setSize(item->width(), item->height() + 5).add(std::move(item));
  }
  list.relayout();
  box.child("Button_Eat").onClick([this, &box, chosen] {
    app().sound().playSoundClick();
    box.close();
    // The box has closed by now, so pressing the button with no row chosen ends with a message and
    // sends nothing.
    if (!*chosen) return showMsg(MY_STRING("selectFood"));
    auto request = netcmd().reset();
    auto& chose = *request->mutable_choseclearinfocommand();
    chose.set_refused(false);
    chose.set_id(**chosen);
    netcmd().postRequest(std::move(request), *this, {.gate = this}, onSuccess([this] { addPower(); }));
  });
}

// Shows the hero's foods in three groups by taste, each in its own numbered holder: one food, then
// two, then three.
void HeroTrainingDialog::showFavouriteFood() {
  Dialog& box = showLayoutDialog(app(), "MsgBox_FavouriteFood.layout");
  const HeroTasteRow* taste = data().ZUB_CLEARHERO.find(options_.hero);
  // The box is already open here, so a hero without a row sees it without foods.
  if (!taste) return;
  const std::vector<ItemId> columns[] = {
      {taste->verylove1}, {taste->love1, taste->love2}, {taste->normal1, taste->normal2, taste->normal3}};
  for (size_t column = 0; column < std::size(columns); ++column) {
    Node& holder = box.child("Image_contentbg" + std::to_string(column + 1));
    // k counts the foods placed and not the passes, so an id without a row leaves no gap: if the
    // first of three is missing, the second takes place 0.
    size_t k = 0;
    for (const ItemId& food : columns[column]) {
      const FoodRow* row = data().ZUB_CLEARFOOD.find(food);
      if (!row) continue;
      holder.add(createImageViewById(app(), row->id))
          .setName("Image_Food")
          .setPosition(gridPlace(k++, 3, {120, 120}, {180, 100 - 50}));
    }
  }
}

}  // namespace dw

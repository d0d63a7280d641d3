/*
 * Shows one event as a dialog and carries the player's choice back to the campaign. onCreate tells
 * the story first, then adds either the answers or the battle or exchange part, and last fits the
 * box to what is visible. The visit holds the event and, for a follow-up, the event that opened
 * it. Whether closing goes back to that opener depends on decided_, which has to be set before the
 * dialog closes.
 */
#include "areas/campaign/events/EventDialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "areas/campaign/idle/IdleCampaign.h"
#include "common/Constants.h"
#include "core/Strings.h"
#include "core/TextHelpers.h"
#include "kit/icons/Icons.h"
#include "kit/stage/Figures.h"
#include "platform/Ui.h"
#include "properties/GameData.h"
#include "session/Session.h"
#include "shell/routes/SocialRoutes.h"

namespace dw {
namespace {

constexpr int kAnswerButtons = 3;

/// Centres those of the row's buttons that show, and hides a row that has none.
void spread(Node& row) {
  constexpr float kGap = 14;
  std::vector<Node*> buttons = row.children();
  std::erase_if(buttons, [](const Node* button) { return !button->visible(); });
  // Starts from the free width with one gap added back, since n buttons have n - 1 gaps. For a row
  // of 500 with buttons of 100 and 120: 514 - 114 - 134 = 266, halved to 133. The buttons are then
  // centred at 183 and 307, which leaves 133 free on both sides.
  float x = row.width() + kGap;
  for (const Node* button : buttons) x -= button->width() + kGap;
  x /= 2;
  for (Node* button : buttons) {
    button->setX(x + button->width() / 2);
    x += button->width() + kGap;
  }
  row.setVisible(!buttons.empty());
}

}  // namespace

void EventDialog::onCreate() {
  loadLayout("BattleEventScene.layout");
  const EventRecord& event = visit_.event;
  showStory();
  // Both branches read event.info without checking it, so they run only for events that isPlayable
  // accepts.
  if (isPlayable(data(), event)) event.is(EventType::Dialogue) ? showEventDialog() : showEventBattle();

  // Only an event in the bag can be given up. The dialog closes through the callback given to
  // btnCancelEvent, not on the tap itself.
  child("Button_Giveup").setVisible(event.inBag()).onClick([this] {
    campaign_.btnCancelEvent(visit_.event.order, guard(decide({})));
  });
  // Closing a follow-up without a decision reopens the event that led to it. A follow-up that is
  // itself a dialogue does not go back.
  if (visit_.opener && !event.is(EventType::Dialogue)) {
    onClose([this] {
      if (!decided_) showEvent(app(), campaign_, {.event = *visit_.opener, .namesStage = visit_.namesStage});
    });
  }
  // A read after a lost reply may show that the server has taken the event from the bag: the dialog goes
  // with it, before a battle could be played for nothing.
  if (visit_.reported().inBag()) {
    campaign_.changed.connect(*this, [this] {
      const auto& bag = campaign_.guajiResult().events;
      // The event is looked up by its order, because the list may have been rebuilt since. Setting
      // decided_ before close() keeps the close handler from reopening the opener of an event that
      // is gone.
      if (std::ranges::find(bag, visit_.reported().order, &EventRecord::order) != bag.end()) return;
      decided_ = true;
      close();
    });
  }
  // spread may hide the button row, and fitToContent counts only visible sections, so the fitting
  // comes last.
  spread(child("Layout_Buttons"));
  fitToContent();
}

void EventDialog::showStory() {
  const EventRecord& event = visit_.event;
  child<Image>("Image_type").setImage(eventTypeImage(event));
  child<Text>("Text_Name").setText(event.name()).setColor(RARE_COLOR(event.quality()));
  if (event.info) child<Text>("Text_Producer").setTextBy(localized(event.info->author));

  // Without info, or without an enemy row for its deshero, there is no speaker: the text goes into
  // the plain description and the speaker's picture and name are skipped.
  const EnemyRow* speaker = event.info ? data().QX_ENEMY.find(event.info->deshero) : nullptr;
  child("Layout_Dialog").setVisible(speaker != nullptr);
  child("Layout_Des").setVisible(speaker == nullptr);
  child<Text>(speaker ? "Text_Dialog" : "Text_Des").setText(visit_.text(data()));
  if (!speaker) return;
  child("Node_Speaker").add(createCharImg(*speaker)).center().setScale(1.4f);
  child<Text>("Text_Speaker").setTextBy(localized(speaker->enemyname));
}

void EventDialog::showEventDialog() {
  child<Text>("Text_Title").setTextKey("dialogevent");
  const std::vector<EventAnswer>& question = visit_.event.info->question;
  // Numbers start at 1 for the labels and node names, while the list starts at 0. min keeps the
  // loop within both the buttons and the answers.
  for (int number = 1; number <= std::min<int>(kAnswerButtons, question.size()); ++number) {
    const EventAnswer& answer = question[number - 1];
    child<Text>(fmt::format("Text_Reply{}", number)).setTextBy(inEveryLanguage([&] {
      return fmt::format("{}. {}", number, answer.answer.str());
    }));
    child(fmt::format("Button_Reply{}", number)).show().onClick(decide([this, &answer] {
      showEvent(app(), campaign_, visit_.after(data(), answer));
    }));
  }
}

void EventDialog::showEventBattle() {
  const EventInfo& info = *visit_.event.info;
  const bool exchange = info.type == EventType::Exchange;
  if (exchange) child<Text>("Text_Title").setTextKey("exchangeevent");
  child<Button>("Button_Begin").setTextKey(exchange ? "exchange" : "battleBegin").show();
  // An exchange has no fight, so its result is sent at once as a success; a battle is started
  // through the campaign.
  const Callback begin = decide([this, exchange] {
    exchange ? campaign_.sendEventBattleResult(visit_, true) : campaign_.EventBattle(visit_);
  });
  // If readIfStale returns true, this tap does no more and the player has to tap again. Should the
  // read show that a bag event is gone, the changed handler from onCreate closes the dialog.
  child("Button_Begin").onClick([this, begin] {
    // Open while the player is read, which may take the event away.
    if (!netcmd().readIfStale()) begin();
  });
  // Help is offered only while the event's call is unset or 0.
  child("Button_Help").setVisible(info.call.value_or(0) == 0).onClick([this] {
    app().open(route::CallForHelp{this, visit_.reported().order, route::CallForHelp::kEventMail});
  });

  if (exchange && info.cost) {
    // Makes a span of length one over the single cost, so that it can share showItems with the
    // rewards.
    showItems("Image_Rewardbg", {&*info.cost, 1});
    const int64_t owned = session().getCount(info.cost->itemid);
    child<Text>("Text_Owned").setTextKey("eventOwned", Verbatim{formatNum(owned)});
    // Owning exactly the cost is enough: with a cost of 8, owning 7 is styled "bad" and owning 8
    // "dim".
    child("Text_Owned").setStyle(owned < info.cost->count ? "bad" : "dim");
  }
  const EventRewards rewards =
      eventRewards(data(), visit_.event, TalentId(session().myCommon._firstGetHeroId.str()));
  child<Text>("Text_2ndTitle_Item").setTextKey(rewards.sure ? "mustloot" : "probableloot");
  showItems("Image_Itembg", rewards.items);
}

void EventDialog::showItems(std::string_view section, std::span<const ItemCount> items) {
  Node& slot = child(section).setVisible(!items.empty()).child("Node_Items");
  slot.add(createRewardRow(app(), items, {.gap = 30, .maxWidth = slot.width(), .showName = true})).center();
}

// Sizes the box to its visible sections, so the list needs no scrolling. One margin is taken off
// at the start because each section adds its own. With a box of 600, a list of 400 and a margin of
// 10, the base is 190; sections of 100 and 50 add 110 and 60, which gives 360.
void EventDialog::fitToContent() {
  Node& box = child("Layout_TeamDetails");
  auto& sections = child<ListView>("ListView");
  sections.setScrollEnabled(false);
  float height = box.height() - sections.height() - sections.itemMargin();
  for (const Node* section : sections.items()) {
    if (section->visible()) height += section->height() + sections.itemMargin();
  }
  box.setSize(box.width(), height);
}

// decided_ is set inside the handler, before finish closes the dialog, because the close handler
// reads it. An empty action just closes.
Callback EventDialog::decide(Callback action) {
  return [this, finish = closeThen(std::move(action))] {
    decided_ = true;
    finish();
  };
}

void showEvent(AppBase& app, IdleCampaign& campaign, const EventVisit& visit) {
  openDialog<EventDialog>(app, campaign, visit);
}

std::string_view eventTypeImage(const EventRecord& event) {
  return event.is(EventType::Battle)     ? "zhandou.png"
         : event.is(EventType::Exchange) ? "strip/trade.png"
                                         : "strip/talk.png";
}

}  // namespace dw

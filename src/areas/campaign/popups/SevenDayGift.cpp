/*
 * Lists a row of rewards for each day in QX_TASKSEVEN and lets the player claim the day that is
 * due. stateOf derives a day's state from the player record and showState puts it on the row; this
 * happens when the row is built, when playerRead fires and after a claim is answered or fails. On
 * a day with a choice, a tap on a reward stores it in choice_, which claim requires before it
 * sends.
 */
#include "areas/campaign/popups/SevenDayGift.h"

#include "kit/icons/Icons.h"
#include "kit/rewards/Rewards.h"
#include "properties/GameData.h"
#include "protocol/envelope.proto.h"
#include "protocol/recharge.proto.h"
#include "session/Session.h"
#include "session/rules/NotedSpends.h"
#include "shell/MsgScene.h"
#include "shell/routes/KitRoutes.h"

namespace dw {
namespace {

enum class DayState { Claimed, Due, ToCome };

DayState stateOf(const PlayerProfile& profile, int day) {
  // The record counts the days already claimed, and a missing count reads as 0. With 3 counted,
  // days 1 to 3 are Claimed, day 4 is Due while _sevenSignStatus is 0 and ToCome otherwise, and
  // day 5 is ToCome.
  const int due = profile._sevenLoginDays.value_or(0) + 1;
  if (day < due) return DayState::Claimed;
  return day == due && profile._sevenSignStatus == 0 ? DayState::Due : DayState::ToCome;
}

void showState(Node& row, DayState state) {
  row.child("Layout_SignWeek").setStyle(state == DayState::Due ? "row_selected" : "row_light");
  // Enabling the button again undoes what claim did, so a claim that failed can be retried.
  row.child("Button_Go").setVisible(state == DayState::Due).setEnabled(true);
  row.child("Image_Tick").setVisible(state == DayState::Claimed);
}

}  // namespace

void SevenDayGift::onCreate() {
  loadLayout("MsgBox_OrangeHeroMore.layout");
  for (const SignRewardRow& day : data().QX_TASKSEVEN) addDay(day);
  // A claim whose reply was lost is known only from this.
  session().events.playerRead.connect(*this, [this] {
    // Finds each row by the name that addDay gave it, so both places must build the name alike and
    // no two days may share an order.
    for (const SignRewardRow& day : data().QX_TASKSEVEN)
      showState(child(fmt::format("Day{}", day.order)), stateOf(session().myCommon, day.order));
  });
}

void SevenDayGift::addDay(const SignRewardRow& day) {
  Node& row = child("ListView").add<Layout>("SevendaysListItem.layout");
  row.setName(fmt::format("Day{}", day.order));
  row.child<Text>("Text_Date").setTextKey("dijitian", day.order);
  if (day.choose) {
    row.child("Text_Choose").show();
    row.child("Text_Date").setY(row.height() / 2 + 14);
  }

  std::vector<std::unique_ptr<Node>> icons;
  for (const ItemCount& reward : day.reward) {
    // The reference stays valid when the vector grows or is handed on, because only the pointers
    // move and not the nodes.
    Node& icon =
        *icons.emplace_back(createImageViewById(app(), reward.itemid, {.label = countLabel(reward.count)}));
    icon.setName("Reward" + reward.itemid.str()).onClick([this, &icon, &day, reward] {
      // The state is read at the tap, not when the row is built. Once the day is claimed, the same
      // icon opens the item's details instead.
      if (day.choose && stateOf(session().myCommon, day.order) == DayState::Due) {
        choose(icon, reward.itemid);
      } else {
        app().open(route::ItemDetail{.itemid = reward.itemid, .count = reward.count});
      }
    });
  }
  row.child("Layout_Rewards").add(createIconRow(std::move(icons), {.scale = .8f, .gap = 8})).center();

  showState(row, stateOf(session().myCommon, day.order));
  row.child("Button_Go").onClick([this, &row, &day] { claim(row, day); });
}

void SevenDayGift::choose(Node& icon, const ItemId& item) {
  choice_ = item;
  // One marker serves the whole dialog, so the earlier choice loses its mark first.
  marker_.remove();
  marker_ = icon.add<Image>("item_focus.png").setName("Image_Choice").setSize(104, 104).center();
  marker_->add<Image>("gou.png").setSize(48, 48).setPosition(84, 24);
  marker_->run(act::repeatForever(act::sequence(act::scaleTo(.4, 1.12f), act::scaleTo(.4, 1))));
}

void SevenDayGift::claim(Node& row, const SignRewardRow& day) {
  if (day.choose && choice_.empty()) return showMsg(MY_STRING("chooseone"));
  // Keeps a second tap from sending the claim again; showState enables the button once the outcome
  // is known.
  row.child("Button_Go").setEnabled(false);
  const auto update = guard([this, &row, &day] { showState(row, stateOf(session().myCommon, day.order)); });

  Request request = netcmd().reset();
  request->mutable_sevenloginsigncommand()->set_chooseid(choice_.str());
  // What the reply would bring: the day's gift, or the one chosen of it.
  std::vector<ItemCount> gift = day.reward;
  // On a choice day with rewards A, B and C and B chosen, only B remains.
  if (day.choose) std::erase_if(gift, [this](const ItemCount& item) { return item.itemid != choice_; });
  // Claimed once the days counted reach it.
  const SpendMark claimed{.figure = "sevenLoginDays", .bound = day.order};
  // Both ways out end in update, which reads the record afresh. The reply handler itself holds the
  // app and not the dialog; only the guarded update touches the row.
  netcmd().postRequest(std::move(request), session(),
                       {.onFailure = guard(update), .spend = markedSpend(gift, claimed)},
                       onReply([&app = app(), update](const auto& reply) {
                         showReward(app, reply);
                         update();
                       }));
}

}  // namespace dw

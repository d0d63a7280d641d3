/*
 * Shows the sign-in window and sends the sign-in. One tab has the rewards of the current slot and
 * the next milestone, the other the list of all milestones, and both are drawn from the session's
 * profile and the game data. lastSignTimeStamp_ is a copy of the profile's last sign-in time, so
 * whoever learns of a change must renew it before redrawing. The update decides whether signing is
 * possible now, and the button's handler relies on that answer.
 */
#include "areas/activities/SignScene.h"

#include "common/Constants.h"
#include "core/Calendar.h"
#include "core/TextHelpers.h"
#include "kit/icons/Icons.h"
#include "kit/rewards/Rewards.h"
#include "properties/GameData.h"
#include "properties/items/ItemInfo.h"
#include "properties/world/Tasks.h"
#include "protocol/envelope.proto.h"
#include "protocol/recharge.proto.h"
#include "session/Session.h"
#include "session/rules/NotedSpends.h"
#include "session/rules/Schedules.h"
#include "shell/PageTabs.h"
#include "shell/Sound.h"
#include "shell/routes/KitRoutes.h"

namespace dw {
namespace {

// The layout has this many reward places and ticks, numbered from 1.
constexpr int kSlotsShown = 3;
constexpr int kRewardHours[] = {6, 15};
const Color kSignedTint{128, 128, 128};

void showItemName(Text& label, const GameData& data, const ItemId& item) {
  const ItemInfo info = getInfoByItem(data, item);
  label.setText(info.name).setColor(RARE_COLOR(info.rare));
}

}  // namespace

void SignScene::onCreate() {
  loadLayout("SignScene.layout");
  child("Button_SignDetail").onClick([this] { selectTab(true); });
  child("Button_SignTotal").onClick([this] { selectTab(false); });
  child("Button_Go").onClick([this] { btnSignCallback(); });
  // The list of milestones can be built at once; the other tab waits for onEnter(), which first
  // reads the last sign-in time.
  buildSignTotal();
  // A sign-in whose reply was lost is known only from this.
  session().events.playerRead.connect(*this, [this] {
    // Renewed first, since refreshSignMsg() decides from this copy whether the slot shows as
    // signed.
    lastSignTimeStamp_ = convertTimeStringToTimestamp(session().myCommon._lastSignTime);
    refreshSignMsg();
    buildSignTotal();
  });
}

void SignScene::onEnter() {
  DialogView::onEnter();
  // 0 means that no update has run yet, as the slot index is 1 or 2. Entering again later skips
  // the setup and leaves the open tab as it is.
  if (lastIndex_ != 0) return;
  setUpdate([this](float) { myUpdate(); });
  lastSignTimeStamp_ = convertTimeStringToTimestamp(session().myCommon._lastSignTime);
  refreshSignMsg();
  selectTab(true);
}

// Only switches what is visible. Both panels are kept up to date whether they are shown or not.
void SignScene::selectTab(bool today) {
  markTab(child("Button_SignDetail"), today);
  markTab(child("Button_SignTotal"), !today);
  child("Layout_Detail").setVisible(today);
  child("Layout_Total").setVisible(!today);
}

int SignScene::getTodaySignIndex() const {
  const int hour = serverDate(session().getCurrentServerTime()).hour;
  return hour >= 8 && hour <= 16 ? 2 : 1;
}

bool SignScene::hasGetSignReward() const {
  const int64_t opens =
      getHourTimeStamp(session().getCurrentServerTime(), kRewardHours[getTodaySignIndex() - 1]);
  return lastSignTimeStamp_ > opens;
}

// Redraws the current slot and the next milestone. It runs many times on the same nodes, so
// whatever an earlier run added is removed first.
void SignScene::refreshSignMsg() {
  const PlayerProfile& profile = session().myCommon;
  Node& panel = child("Layout_Detail");
  const int total = profile._totalSignCount;
  // Done before the milestone is looked up, so that no old icon stays when there is no next
  // milestone or it has no reward.
  if (Node* old = panel.find("Image_Milestone")) old->remove();
  if (const SignRewardRow* milestone = nextSignMilestone(data(), total)) {
    panel.child<Text>("Text_Condition").setTextBy(localized(milestone->des));
    if (!milestone->reward.empty()) {
      const ItemCount& reward = milestone->reward.front();
      showItemName(panel.child<Text>("Text_Name"), data(), reward.itemid);
      panel.add(createTouchImageViewById(app(), reward.itemid, reward.count))
          .setName("Image_Milestone")
          .setPosition(90, 600)
          .setScale(.9f);
    }
    panel.child<Text>("Text_Num").setText(fmt::format("{}/{}", total, milestone->targetcount));
    const double percent = milestone->targetcount > 0 ? 100.0 * total / milestone->targetcount : 0;
    // Rounded to a tenth and held at 100: 7 of 30 gives 23.333 and shows as 23.3. A target of 0
    // gives an empty bar.
    panel.child<LoadingBar>("LoadingBar").setPercent(std::min(100.0, std::round(percent * 10) / 10));
  }

  // The slot depends on the registration time as well as on the server's clock. When there is
  // none, the loop below just empties the places.
  const SignRewardRow* slot = signReward(data(), convertTimeStringToTimestamp(profile._registerTime),
                                         session().getCurrentServerTime());
  const bool signed_ = hasGetSignReward();
  for (int i = 1; i <= kSlotsShown; ++i) {
    Node& place = panel.child(fmt::format("Layout_Sign{}", i));
    // This also removes the Image_Discount of the last run, so a new hidden one is put in.
    place.removeAllChildren();
    place.add<Image>().setName("Image_Discount").hide();
    Node& tick = panel.child(fmt::format("Image_gou{}", i));
    // The tick and the tint are reset before the check below. A place without a reward skips the
    // rest and would otherwise keep the look of the slot before it.
    tick.hide();
    place.setColor(Color{255, 255, 255});
    if (!slot || i > std::ssize(slot->reward)) continue;
    // Places count from 1 and rewards from 0. With two rewards, places 1 and 2 are filled and
    // place 3 stays empty.
    const ItemCount& reward = slot->reward[static_cast<size_t>(i - 1)];
    Node& icon = place.add(createTouchImageViewById(app(), reward.itemid, reward.count));
    icon.setName(fmt::format("Reward{}", i)).center();
    tick.setVisible(signed_).setZOrder(1);
    if (signed_) {
      place.setColor(kSignedTint);
      icon.setColor(kSignedTint);
    }
  }
}

void SignScene::buildSignTotal() {
  auto& list = child("Layout_Total").child<ListView>("ListView");
  list.removeAllItems();
  const int total = session().myCommon._totalSignCount;
  for (const SignRewardRow& milestone : data().QX_TASKLEIJI) {
    Node& item = list.add<Layout>("SignTotalListItem.layout");
    item.setName(fmt::format("Milestone{}", milestone.order));
    Node& row = item.child("Layout_SignTotal");
    // Every milestone up to the total is ticked and greyed: with 7 sign-ins those at 3 and 7 are,
    // and one at 15 is not.
    const bool reached = total >= milestone.targetcount;
    item.child("Image_gou").setVisible(reached);
    row.setColor(reached ? kSignedTint : Color{255, 255, 255});
    row.child<Text>("Text_Day").setTextKey("ci", milestone.targetcount);
    row.child<Text>("Text_Des").setTextBy(localized(milestone.des));
    // A milestone without a reward keeps its row and texts but gets no item name, no icon and no
    // spacer after it.
    if (milestone.reward.empty()) continue;
    const ItemCount& reward = milestone.reward.front();
    showItemName(row.child<Text>("Text_Name"), data(), reward.itemid);
    Node& icon = row.add(createTouchImageViewById(app(), reward.itemid, reward.count));
    icon.setPosition(175, 60).setScale(.8f);
    keepLabelsReadable(icon, icon.scale());
    list.addSpacer(3);
  }
}

void SignScene::btnSignCallback() {
  // canSign_ is the answer of the latest update, the same one that enables the button.
  if (!canSign_) return;
  auto request = netcmd().reset();
  request->mutable_signcommand();
  // Runs after a reply and after a failure. Both tabs are redrawn, because a sign-in changes the
  // total as well as the time.
  const auto refresh = [this] {
    lastSignTimeStamp_ = convertTimeStringToTimestamp(session().myCommon._lastSignTime);
    refreshSignMsg();
    buildSignTotal();
  };
  // What the reply would bring: the slot on show, and the milestone that this sign-in reaches.
  const PlayerProfile& profile = session().myCommon;
  std::vector<ItemCount> rewards;
  if (const SignRewardRow* slot = signReward(data(), convertTimeStringToTimestamp(profile._registerTime),
                                             session().getCurrentServerTime()))
    rewards = slot->reward;
  for (const SignRewardRow& milestone : data().QX_TASKLEIJI) {
    // Equal, not at least: at a total of 6 the sign-in makes 7, so only a milestone at 7 pays now.
    // Those below were passed earlier.
    if (milestone.targetcount == profile._totalSignCount + 1)
      rewards.insert(rewards.end(), milestone.reward.begin(), milestone.reward.end());
  }
  // The mark names the profile's counter and the value it has after this sign-in, 7 when it is 6
  // now. It has to be made before the request, while the old total still stands.
  const SpendMark signedIn{.figure = "totalSignCount", .bound = profile._totalSignCount + 1};
  netcmd().postRequest(std::move(request), *this,
                       {.need_loading = true, .onFailure = refresh, .spend = markedSpend(rewards, signedIn)},
                       onReply([this, refresh](const auto& reply) {
                         if (reply.has_rewardcommand()) showReward(app(), reply);
                         refresh();
                       }));
}

void SignScene::myUpdate() {
  // Judged by the copied time, so after a sign-in the button and the countdown change only once
  // refresh has renewed that copy.
  const SignStatus status = updateSignRedtips(session().getCurrentServerTime(), lastSignTimeStamp_);
  canSign_ = status.canSign;
  child<Button>("Button_Go").setEnabled(canSign_);
  child<Text>("Text_btntext").setTextBy(inEveryLanguage([&] {
    return canSign_ ? MY_STRING("sign") : MY_STRING("signRemainTime") + convertTime(status.secondsToNext);
  }));
  const int index = getTodaySignIndex();
  // The panel is redrawn only when the slot changes, such as from 1 to 2 at 08:00, and not at each
  // update, which would make the icons anew every time. The first update always draws, as
  // lastIndex_ starts at 0.
  if (index != lastIndex_) {
    refreshSignMsg();
    lastIndex_ = index;
  }
}

}  // namespace dw

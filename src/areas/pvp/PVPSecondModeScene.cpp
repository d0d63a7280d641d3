/*
 * Shows the ladder ranking and lets the player challenge the holder of a rank. Entering the screen
 * requests the list, and createAll turns the reply into sorted rows. A challenge first fetches the
 * opponent's team, then opens the battle, and then posts the outcome through the session; that
 * reply may carry a new list, which redraws the rows if the screen still exists. Remaining tries,
 * points and purchases are read from the session's myCommon, not kept here.
 */
#include "areas/pvp/PVPSecondModeScene.h"

#include "core/Calendar.h"
#include "kit/dialogs/MsgBox.h"
#include "kit/dialogs/RuleDialog.h"
#include "kit/icons/HeadIcon.h"
#include "kit/icons/Icons.h"
#include "kit/players/PlayerCard.h"
#include "kit/players/UserDetailDialog.h"
#include "kit/rewards/Rewards.h"
#include "properties/GameData.h"
#include "protocol/envelope.proto.h"
#include "protocol/header.proto.h"
#include "protocol/ladder.proto.h"
#include "session/Session.h"
#include "session/models/TeamModel.h"
#include "session/rules/Battles.h"
#include "session/rules/Schedules.h"
#include "shell/Host.h"
#include "shell/Sound.h"
#include "shell/routes/BattleRoutes.h"
#include "shell/routes/KitRoutes.h"

namespace dw {
namespace {

constexpr int kMaxPurchases = 4;
constexpr int kRewardHour = 21;
constexpr int kRewardIcons = 3;
constexpr float kIconSpacing = 80;
constexpr int64_t kHolderChanged = 1012;
constexpr const char* kHonourShop = "ladderShop";

// Called for ranks 2 and 3 only; rank 1 keeps the background of its layout.
const char* rowBackground(int64_t rank) {
  return rank == 2 ? "main_kuang5d_quvex.png" : "main_kuang5e_quvex.png";
}

}  // namespace

int64_t ladderTryPrice(const GameData& data, int bought) {
  // Rows are keyed by the number of the purchase about to be made: with none bought yet, row 1
  // gives the price. A missing row yields 0.
  const PurchasePriceRow* row = data.ZUB_LADDERCHONGZHI.find(bought + 1);
  return row ? row->cost : 0;
}

void PVPSecondModeScene::onCreate() {
  loadLayout("PVPMode2Scene.layout");
  child<ListView>("ListView").removeAllItems();
  // The text for a player outside the list. It stays until createOneItem meets the player's own
  // row and overwrites it.
  child<Text>("Text_Rank").setTextBy(inEveryLanguage([&] { return MY_STRING("rank") + " 2500+"; }));
  child("Button_Exchange").onClick([this] {
    app().mainScene()->btnShopCallback("honor");
    // Records the visit under the same key that evaluateRedDot reads.
    setShopEnterTimestampEx(session(), kHonourShop);
  });
  child("Button_Add").onClick([this] { MsgboxPopup(); });
  // A purchase whose reply was lost is known only from this.
  session().events.playerRead.connect(*this, [this] {
    child<Text>("Text_Lefttime").setTextKey("lefttime", session().myCommon._ladderModeLeftTimes);
  });
  child("Button_Info").onClick([this] { btnInfoCallback(); });
  createRedTips(child<Image>("Button_Exchange/redpoint")).setVisible(true);
  setUpdate([this](float) {
    const int hour = serverDate(session().getCurrentServerTime()).hour;
    // The honour shop refreshes at 21:00; evaluating then lights the dot, as the last visit was before.
    if (lastHour_ && *lastHour_ < kRewardHour && hour >= kRewardHour) evaluateRedDot();
    lastHour_ = hour;
  });
}

void PVPSecondModeScene::onEnter() {
  DialogView::onEnter();
  app().sound().startMusic("music/BG_pvp.ogg");
  auto request = netcmd().reset();
  request->mutable_getuserladderranklistcommand();
  netcmd().postRequest(std::move(request), *this, {.kind = PostKind::Question},
                       onReply([this](const pb::ResponseCommand& reply) {
                         if (reply.has_getuserladderranklistcommand())
                           createAll(reply.getuserladderranklistcommand());
                       }));
  // Does not wait for the ranking, as the dot depends only on the stored visit.
  evaluateRedDot();
}

void PVPSecondModeScene::evaluateRedDot() {
  child("Button_Exchange/redpoint").setVisible(loadShopEnterTimestamp(session(), kRewardHour, kHonourShop));
}

void PVPSecondModeScene::createAll(const pb::ResponseGetUserLadderRankListCommand& list) {
  // A new list replaces the old rows completely, so createAll may be called again after a battle.
  child<ListView>("ListView").removeAllItems();
  std::vector<const pb::UserRank*> rows;
  // Pointers are enough here, because the list outlives the sort and the loop; the rows built from
  // it must copy what they keep.
  for (const pb::UserRank& entry : list.userrank()) rows.push_back(&entry);
  // Entries of equal rank stay in the order in which the server sent them.
  std::ranges::stable_sort(rows, {}, [](const pb::UserRank* entry) { return entry->rank(); });
  child<Text>("Text_Honour").setTextBy(inEveryLanguage([&] {
    return MY_STRING("honorNum") + std::to_string(session().myCommon._pointLadder);
  }));
  for (const pb::UserRank* entry : rows) createOneItem(*entry);
  child<Text>("Text_Lefttime").setTextKey("lefttime", session().myCommon._ladderModeLeftTimes);
}

void PVPSecondModeScene::createOneItem(const pb::UserRank& entry) {
  const int64_t rank = entry.rank();
  // The top three use a layout with a rank picture, the others one with a rank number; the branch
  // below must follow the same limit.
  auto row =
      std::make_unique<Layout>(rank <= 3 ? "PVPTiantiListItemTop3.layout" : "PVPTiantiListItem.layout");
  const pb::UserInfo& user = entry.user();
  // Takes the id by value, since the row can be tapped long after the entry is gone.
  const auto profile = [this, id = user.id()] { queryUserInfo(app(), id, {}); };
  row->child("Image_Icon").add(getHeadIcon(app(), headOf(user), profile)).center();
  row->child<Text>("Text_Name").setText(user.name());
  row->child<Text>("Text_Zhanli").setText(std::to_string(user.zhanli()));
  if (rank <= 3) {
    row->child<Image>("Image_4").setImage(fmt::format("icon_rank_{}.png", rank));
    if (rank > 1) row->child<Image>("Image_bg").setImage(rowBackground(rank));
    if (rank == 2) row->child("Text_Name").setColor({198, 211, 238});
  } else {
    row->child<Text>("Text_Rank").setText(std::to_string(rank));
  }
  const bool own = user.id() == session().myCommon._id;
  // This sets the rank text of the screen, not of the row.
  if (own)
    child<Text>("Text_Rank").setTextBy(inEveryLanguage([&] {
      return fmt::format("{} {}", MY_STRING("rank"), rank);
    }));
  // The player's own row keeps the button hidden, so one cannot challenge oneself.
  row->child("Button_Challenge").setVisible(!own).onClick([this, rank] { attackLadder(rank); });
  row->setName(fmt::format("Rank_{}", rank));
  row->onClick(profile);
  // Seven units of extra height leave space between rows.
  row->setSize(row->width(), row->height() + 7);
  child<ListView>("ListView").add(std::move(row));
}

void PVPSecondModeScene::attackLadder(int64_t rank) {
  auto request = netcmd().reset();
  // One request carries both commands: the lookup of the rank's holder and the announcement of the
  // attack.
  request->mutable_ladderuserinfocommand()->set_rank(rank);
  request->mutable_readyattackladdercommand();
  netcmd().postRequest(
      std::move(request), *this, {.need_loading = true},
      onReply([this, rank](const pb::ResponseCommand& reply) {
        // Without a confirmed opponent no battle opens, and the player's view stays as it is.
        if (reply.errorcommand().code() == kHolderChanged || !reply.has_ladderuserinfocommand()) return;
        const pb::Team& team = reply.ladderuserinfocommand().userrank().team();
        // The opponent's id is copied now and sent with the rank, so the result names who was
        // fought even if the rank changes hands meanwhile.
        battleWithPersion(app(), team,
                          [&app = app(), rank, opponent = team.user().id(),
                           screen = NodeRef<PVPSecondModeScene>(this)](const BattleOutcome& outcome) {
                            Session& session = app.session();
                            Request result = session.netcmd.reset();
                            auto& attack = *result->mutable_attackladdermodecommand();
                            attack.set_rank(rank);
                            attack.set_ret(outcome.won);
                            attack.set_teamid(session.myTeam.usingTeamId);
                            attack.set_attackuserid(opponent);
                            if (outcome.fight) useSkilTicket(*result, *outcome.fight);
                            session.netcmd.postRequest(
                                std::move(result), session, {.need_loading = true, .kind = PostKind::Result},
                                onReply([&app, screen](const pb::ResponseCommand& reply) {
                                  if (reply.has_rewardcommand()) showReward(app, reply);
                                  // The session keeps the request alive beyond this screen, so the
                                  // reference is tested before the redraw; the reward is shown in
                                  // either case.
                                  if (screen && reply.has_getuserladderranklistcommand())
                                    screen->createAll(reply.getuserladderranklistcommand());
                                }));
                          });
      }));
}

void PVPSecondModeScene::MsgboxPopup() {
  const int bought = session().myCommon._ladderPurchaseTimes;
  // With 0 to 3 purchases made the price dialog opens; from the fourth on only the message
  // appears.
  if (bought >= kMaxPurchases) {
    showMsgBox(app(), {.content = MY_STRING("tiantitips"), .onlyOk = true});
    return;
  }
  Dialog& box = showLayoutDialog(app(), "MsgBox_payjump.layout");
  box.endWith(*this);
  // After two purchases this shows the price of the third.
  box.child<Text>("Text_Pay").setText(std::to_string(ladderTryPrice(data(), bought)));
  // The button waits for the reply, so that a second tap cannot buy again at a price not shown.
  auto& pay = box.child<Button>("Button_Pay");
  pay.onClick([this, box = NodeRef<Dialog>(box), button = NodeRef<Button>(pay)] {
    button->setEnabled(false);
    auto request = netcmd().reset();
    request->mutable_purchaseladdertimecommand();
    netcmd().postRequest(
        std::move(request), *this,
        {.onFailure =
             [button] {
               // A failure makes the button usable again if the dialog is still open; a reply
               // closes the dialog instead.
               if (button) button->setEnabled(true);
             }},
        onReply([this, box](const pb::ResponseCommand&) {
          // The count comes from the session, as the reply itself is not read here.
          child<Text>("Text_Lefttime").setTextKey("lefttime", session().myCommon._ladderModeLeftTimes);
          if (box) box->close();
        }));
  });
}

void PVPSecondModeScene::btnInfoCallback() {
  Dialog& box = showRuleDialog(app(), data().QX_DESTIANTI.at("1").des.str());
  auto& list = box.child<ListView>("ListView");
  int row = 0;
  for (const LadderDailyRow& reward : data().QX_LADDERDAILY) {
    auto item = std::make_unique<Layout>("TiantiRewardListItem.layout");
    ++row;
    // The first two rows stand for a single rank. Later ones show a span: ranking 4 and ranking1
    // 10 give "4～10".
    const std::string ranks =
        row <= 2 ? std::to_string(reward.ranking1) : fmt::format("{}～{}", reward.ranking, reward.ranking1);
    item->child<Text>("Text_Rank").setTextBy(inEveryLanguage([&] {
      return MY_STRING("di") + ranks + MY_STRING("ming");
    }));
    Node& icons = item->child("Node_Rewards");
    float x = 0;
    // At most three icons are placed, at x = 0, 80 and 160; further rewards of a row are not
    // shown.
    for (const OrderedItem& entry : reward.order | std::views::take(kRewardIcons)) {
      Node& icon = icons.add(createTouchImageViewById(app(), entry.itemid, entry.count));
      icon.setPosition(x, 0).setScale(.7f);
      keepLabelsReadable(icon, icon.scale());
      x += kIconSpacing;
    }
    list.add(std::move(item));
  }
}

}  // namespace dw

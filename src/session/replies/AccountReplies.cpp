/*
 * Carries the account side of a server reply into the session: the server clock, title holders,
 * the player's profile, notices, tasks, portrait heads and ad limits. `replies::applyAccount` is
 * the way in and hands the parts that the reply carries to the helpers above it. User info is
 * merged, so a field that did not come keeps its old value, while titles, notices and task lists
 * are replaced as wholes. The head is applied before the other parts, and this handler runs before
 * those of the other domains, because they rely on the clock and profile it leaves behind.
 */
#include "protocol/account.proto.h"
#include "protocol/ads.proto.h"
#include "protocol/boards.proto.h"
#include "protocol/envelope.proto.h"
#include "protocol/header.proto.h"
#include "protocol/records.proto.h"
#include "protocol/tasks.proto.h"
#include "protocol/unions.proto.h"
#include "session/Session.h"
#include "session/models/ActivityProgress.h"
#include "session/models/AdData.h"
#include "session/models/NoticeState.h"
#include "session/models/TeamModel.h"
#include "session/models/TitleHolders.h"
#include "session/models/UnlockState.h"
#include "session/replies/Replies.h"
#include "session/replies/Wire.h"

namespace dw {
namespace {

using wire::amount;
using wire::small;

void parse_pb_head(Session& session, const pb::HeadInfo& head) {
  session.serverClock.sync(head.datetime());
  session.myCommon._serverstarttime = head.serverstarttime();
  // The sense is turned round here: 0 on the wire is stored as true, and any other number as
  // false.
  session.unlocks._onlineStatus = head.onlinestatus() == 0;
}

void parse_pb_title(TitleHolders& titles, const pb::ServerTitleInfo& message) {
  // Cleared first, so a player who has lost a title does not linger. One title can have several
  // holders: entries (3, A) and (3, B) both end up under `_title[3]`.
  titles._title.clear();
  for (const auto& holder : message.title()) titles._title[small(holder.titleid())].insert(holder.userid());
}

// Tests whether a field was sent, not whether it is nonzero. A reply with `coin` = 0 therefore
// sets the coins to 0, while one without `coin` leaves them alone. Assigning without the `has_`
// test would overwrite the rest of the profile with protobuf defaults each time the server sends a
// partial update. A field added to this list needs the same test.
void copyValues(PlayerProfile& profile, const pb::UserInfo& user) {
  if (user.has_id()) profile._id = user.id();
  if (user.has_session()) profile._session = user.session();
  if (user.has_name()) profile._name = user.name();
  if (user.has_icon()) profile._icon = ItemId(user.icon());
  if (user.has_frame()) profile._frame = ItemId(user.frame());
  if (user.has_title()) profile._title = ItemId(user.title());
  if (user.has_serverid()) profile._serverId = user.serverid();
  if (user.has_registertime()) profile._registerTime = user.registertime();
  if (user.has_firstgetheroid()) profile._firstGetHeroId = HeroId(user.firstgetheroid());
  if (user.has_usetalentid()) profile._useTalentId = TalentId(user.usetalentid());
  if (user.has_merlevel()) profile._merlevel = small(user.merlevel());
  if (user.has_failed()) profile._failed = small(user.failed());
  if (user.has_zhanli()) profile._zhanli = amount(user.zhanli());
  if (user.has_coin()) profile._coin = amount(user.coin());
  if (user.has_exp()) profile._exp = amount(user.exp());
  if (user.has_jewel()) profile._jewel = amount(user.jewel());
  if (user.has_pointpvp()) profile._pointPVP = amount(user.pointpvp());
  if (user.has_pointladder()) profile._pointLadder = amount(user.pointladder());
  if (user.has_pointunion()) profile._pointUnion = amount(user.pointunion());
  if (user.has_zhaohuanshi()) profile._zhaohuanshi = amount(user.zhaohuanshi());
  if (user.has_herolimit()) profile._heroLimit = small(user.herolimit());
  if (user.has_equiplimit()) profile._equipLimit = small(user.equiplimit());
  if (user.has_goldsavingbox()) profile._goldSavingBox = small(user.goldsavingbox());
  if (user.has_expsavingbox()) profile._expSavingBox = small(user.expsavingbox());
  if (user.has_unionid()) profile._unionId = user.unionid();
  if (user.has_unionname()) profile._unionName = user.unionname();
  if (user.has_unionjob()) profile._unionJob = small(user.unionjob());
  if (user.has_vip()) profile._vip = small(user.vip());
  if (user.has_vipexp()) profile._vipExp = amount(user.vipexp());
  if (user.has_viplibao1()) profile._vipLibao1 = user.viplibao1();
  if (user.has_viplibao2()) profile._vipLibao2 = user.viplibao2();
  if (user.has_rechargerecord()) profile._rechargeRecord = amount(user.rechargerecord());
  if (user.has_shouchongiscomplete()) profile._shouchongIsComplete = small(user.shouchongiscomplete());
  if (user.has_shouchongisgetreward()) profile._shouchongIsGetReward = small(user.shouchongisgetreward());
  if (user.has_lastsigntime()) profile._lastSignTime = user.lastsigntime();
  if (user.has_signcount()) profile._signCount = small(user.signcount());
  if (user.has_totalsigncount()) profile._totalSignCount = small(user.totalsigncount());
  if (user.has_sevenlogindays()) profile._sevenLoginDays = small(user.sevenlogindays());
  if (user.has_sevensignstatus()) profile._sevenSignStatus = small(user.sevensignstatus());
  if (user.has_task1order()) profile._task1Order = small(user.task1order());
  if (user.has_task2record()) profile._task2Record = user.task2record();
  if (user.has_ladderpurchasetimes()) profile._ladderPurchaseTimes = small(user.ladderpurchasetimes());
  if (user.has_laddermodelefttimes()) profile._ladderModeLeftTimes = small(user.laddermodelefttimes());
  if (user.has_pvpminelefttime()) profile._PVPMineLeftTime = small(user.pvpminelefttime());
  if (user.has_pvpinbreaktime()) profile._PVPInbreakTime = small(user.pvpinbreaktime());
  if (user.has_areaenergy()) profile._areaEnergy = small(user.areaenergy());
  if (user.has_areaenergytime()) profile._areaEnergyTime = amount(user.areaenergytime());
  if (user.has_purchasecontractleft()) profile._purchaseContractLeft = small(user.purchasecontractleft());
  if (user.has_lotterycoincount()) profile._lotteryCoinCount = small(user.lotterycoincount());
  if (user.has_lotteryexp()) profile._lotteryexp = amount(user.lotteryexp());
  if (user.has_lotteryequipexp()) profile._lotteryequipexp = amount(user.lotteryequipexp());
}

/// On the wire an empty list is an absent one, so it changes nothing either.
void copyLists(PlayerProfile& profile, const pb::UserInfo& user) {
  const auto toTier = [](const pb::JewelPool& tier) {
    return JewelPool{small(tier.recharged()), small(tier.rewarded())};
  };
  // A list that did arrive takes the place of the old one and is not appended to it, so the server
  // has to send all tiers together.
  if (!user.growjewelcount().empty()) profile._growJewelCount = wire::list(user.growjewelcount(), toTier);
  if (!user.growexpcount().empty()) profile._growExpCount = wire::list(user.growexpcount(), toTier);

  // Bosses are stored by id, so the old records must go before the new ones are laid in; otherwise
  // a boss missing from the new list would keep its old count. With no records in the reply,
  // neither the clearing nor the loop has any effect. If an id comes twice, the later count
  // stands.
  if (!user.unionbossrecord().empty()) profile._unionBossRecord.clear();
  for (const auto& record : user.unionbossrecord()) {
    profile._unionBossRecord[record.bossid()] = small(record.count());
  }
}

void parse_pb_userInfoCommand(Session& session, const pb::UserInfo& user) {
  PlayerProfile& profile = session.myCommon;
  copyValues(profile, user);
  copyLists(profile, user);

  // Runs after the merge, so it catches an id that was empty before as well as one that the server
  // sent empty. In both cases the profile ends with the icon, frame and class that a newly built
  // `PlayerProfile` has.
  const PlayerProfile defaults;
  if (profile._icon.empty()) profile._icon = defaults._icon;
  if (profile._frame.empty()) profile._frame = defaults._frame;
  if (profile._useTalentId.empty()) profile._useTalentId = defaults._useTalentId;

  // Stamped at each arrival of user info, even when no value changed, and taken from the context's
  // clock and not from `serverClock`.
  profile._GE_updateTime = session.context.clock.now();
  // The line-up is picked when the server names a skill, or while `usingTeamIndex` is still 0. In
  // the second case `composeskill()` may be absent and then gives the field's default. With index
  // 2 and no skill in the message, the call is skipped and the current choice stands.
  if (user.has_composeskill() || session.myTeam.usingTeamIndex == 0) {
    session.myTeam.getUsingTeam(user.composeskill());
  }
}

void parse_pb_noticeCommand(NoticeState& notices, const pb::ResponseNoticeCommand& message) {
  // Starts from a blank state, so a notice that the server no longer lists goes out. An empty
  // message still counts as an answer, because `received` is set whatever the list holds.
  notices = {.received = true};
  for (const pb::Notice& notice : message.notice()) {
    const auto type = static_cast<NoticeType>(small(notice.type()));
    notices.set(type, true);
    // Ids are kept for board posts alone; for other types the flag is all that is stored. Several
    // board notices in one message add their ids to the same collection.
    if (type == NoticeType::BoardPost)
      notices.noticeIds.insert(notice.noticeid().begin(), notice.noticeid().end());
  }
}

void parse_pb_userTaskCommand(PlayerProfile& profile, const pb::ResponseUserTaskCommand& message) {
  const auto toTask = [](const pb::UserTask& task) {
    return UserTask{.targetid = small(task.targetid()),
                    .process = amount(task.process()),
                    .status = small(task.status()),
                    .heroId = {task.heroid().begin(), task.heroid().end()}};
  };
  // Unlike the lists in `copyLists`, these three are replaced even when they come empty: once the
  // command is present, an empty list means that there are no tasks of that kind.
  profile._usertask1 = wire::list(message.usertask1(), toTask);
  profile._usertask2 = wire::list(message.usertask2(), toTask);
  profile._usertask3 = wire::list(message.usertask3(), toTask);
}

}  // namespace

void replies::applyAccount(Session& session, const pb::ResponseCommand& reply) {
  PlayerProfile& profile = session.myCommon;
  // Goes first, so that whatever later asks for the server's time in this reply already gets the
  // new one.
  if (reply.has_head()) parse_pb_head(session, reply.head());
  if (reply.has_title()) parse_pb_title(session.titles, reply.title());
  if (reply.has_userinfocommand()) parse_pb_userInfoCommand(session, reply.userinfocommand().user());
  if (reply.has_extrarewardcommand()) profile._offlinereward = MultiReward(reply.extrarewardcommand());
  // Protobuf adds the underscore to `union_` because `union` is a C++ keyword; the field in the
  // message has none.
  if (reply.has_unioninfocommand()) profile.unionlevel = small(reply.unioninfocommand().union_().level());
  // Of the whole achievement list, this handler keeps just the completion count of entry "102".
  if (reply.has_achievelistcommand()) profile._completeCount = userAchieveList(reply)["102"].completeCount;
  if (reply.has_noticecommand()) parse_pb_noticeCommand(session.notices, reply.noticecommand());
  if (reply.has_usertaskcommand()) parse_pb_userTaskCommand(profile, reply.usertaskcommand());

  // No `has_` test is needed here or for the ads: protobuf reads an absent message as an empty
  // default, so the loop has nothing to visit. Heads are added to those already known and none is
  // removed.
  for (const pb::UserHead& head : reply.userheadcommand().userhead())
    profile._headDataList.emplace(head.headid());
  for (const pb::AdConfig& ad : reply.adconfigcommand().ad()) {
    session.ads.sync(ad.id(), {.lastView = amount(ad.cd_sec()), .viewsLeft = amount(ad.daily_limit())});
  }
}

}  // namespace dw

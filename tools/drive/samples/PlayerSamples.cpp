/*
 * Registers samples of dialogs about players, mines, rankings and rewards. Some are filled from
 * the session or the data tables, some from messages built by hand, and the union member dialog
 * from a server reply. Where a dialog depends on a reply, the sample waits for it by name before
 * going on.
 */
#include "kit/players/AccountDialogs.h"
#include "kit/players/CallForHelp.h"
#include "kit/players/MineDialog.h"
#include "kit/players/RankList.h"
#include "kit/players/UnionMemberDialog.h"
#include "kit/players/UserDetailDialog.h"
#include "kit/rewards/BattleDetails.h"
#include "kit/rewards/OfflineReward.h"
#include "properties/GameData.h"
#include "protocol/activities.proto.h"
#include "protocol/envelope.proto.h"
#include "protocol/pvp_map.proto.h"
#include "protocol/unions.proto.h"
#include "session/Session.h"
#include "session/models/FriendList.h"
#include "tools/drive/Gallery.h"

namespace dw {
namespace {

// Fetches the union first, because the dialog needs it, and opens the dialog from the reply. The
// callback refers to `game`, and the wait below keeps the sample running until the reply has been
// handled.
void showPlainMember(Harness& game) {
  auto request = game.session().netcmd.reset();
  // Calling the mutable accessor is enough to mark the command as present, though none of its
  // fields are set.
  request->mutable_unioninfocommand();
  game.session().netcmd.postRequest(
      std::move(request), game.session(), {}, onReply([&game](const auto& reply) {
        queryUnionMemberInfo(game.app(), reply.unioninfocommand().union_(), 3, {});
      }));
  game.waitFor("UnionMemberDialog");
  game.settle();
}

// Builds a mine by hand and gives it the second friend in the list as owner, so the player needs
// at least two friends. `mayCallHelp` is set for the help button that CallForHelp taps.
void openHeldMine(Harness& game) {
  pb::PVPMine mine;
  mine.set_yield(1200);
  mine.set_level(4);
  mine.set_pvpyield(360);
  *mine.mutable_owner() = game.session().myFriend.data.at(1).user;
  showMineInfo(game.app(), mine, {.onAttack = [] {}, .onRefresh = [] {}, .mayCallHelp = true});
  game.settle();
}

}  // namespace

GALLERY_SAMPLE(UserDetail, Player::Veteran) {
  showQueryUser(game.app(), 1);
}

GALLERY_SAMPLE(UserDetailFriend, Player::Veteran) {
  showQueryUser(game.app(), 75);
}

GALLERY_SAMPLE(UnionMember, Player::Veteran) {
  showPlainMember(game);
}

GALLERY_SAMPLE(UnionMemberJobs, Player::Veteran) {
  showPlainMember(game);
  game.tap("Button_Sort");
}

GALLERY_SAMPLE(MineInfo, Player::Veteran) {
  openHeldMine(game);
}

GALLERY_SAMPLE(MineInfoOwn, Player::Veteran) {
  // Only the yield is set, so the owner is absent and the other fields keep their defaults.
  pb::PVPMine mine;
  mine.set_yield(800);
  showMineInfo(game.app(), mine);
}

GALLERY_SAMPLE(CallForHelp, Player::Veteran) {
  sendBrotherMail(game.session(), 45, 1);
  openHeldMine(game);
  game.tap("Button_Help");
}

GALLERY_SAMPLE(CallForHelpAlone, Player::New) {
  callBigBrother(game.app(), {.parent = &dialogLayer(game.app())});
}

GALLERY_SAMPLE(RankList, Player::Veteran) {
  pb::ResponseRankCommand ranking;
  // The score is lowered before it is stored, so entries get 2030, 1660, 1290 and so on, already
  // in falling order. The sixth friend gets 180; a seventh would go below zero.
  for (int score = 2400; const UserFriend& entry : game.session().myFriend.data) {
    pb::UserRank& rank = *ranking.add_userrank();
    *rank.mutable_user() = entry.user;
    rank.set_zhanli(score -= 370);
  }
  showRank(game.app(), ranking);
}

GALLERY_SAMPLE(Referrer, Player::New) {
  showRecommend(game.app());
}

GALLERY_SAMPLE(Rename, Player::New) {
  showRename(game.app());
}

GALLERY_SAMPLE(GiftCode, Player::New) {
  showCipher(game.app());
}

GALLERY_SAMPLE(OfflineReward, Player::Veteran) {
  // The time has to pass before the new login, so that the login finds the player was away.
  game.skip(3725);
  game.relogin();
}

GALLERY_SAMPLE(OfflineRewardMany, Player::Veteran) {
  RewardList reward{.extra = 100'000};
  // Takes the first 17 materials, so the table must have that many rows.
  for (const auto& material : std::span(game.data().QX_MATERIAL.begin(), 17)) {
    reward.loot.push_back({material.itemid, 12});
  }
  showOfflineReward(game.app(), reward);
}

GALLERY_SAMPLE(BattleDetails, Player::Veteran) {
  const GuildBossRow& boss = game.data().QX_GUILDBOSS.front();
  BattleDetails details{.description = boss.des.str(), .title = boss.name.str(), .onGiveUp = [] {}};
  // Copies just the id and count of each loot entry into the dialog's rewards.
  for (const WeightedItem& loot : boss.lootlist) details.rewards.push_back({loot.itemid, loot.count});
  showBattleDetailsScene(game.app(), details);
}

}  // namespace dw

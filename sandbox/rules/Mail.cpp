// The mailbox: lists, reading and claiming, deleting, friend requests, the daily mail, and what bot friends
// write and the actions of their mail.
#include <algorithm>

#include "core/Strings.h"
#include "protocol/ads.proto.h"
#include "protocol/campaign.proto.h"
#include "protocol/mail.proto.h"
#include "protocol/raids.proto.h"
#include "sandbox/Goods.h"
#include "sandbox/Mail.h"
#include "sandbox/Population.h"
#include "sandbox/Progress.h"
#include "sandbox/Rulebook.h"
#include "sandbox/Society.h"
#include "sandbox/rules/Fields.h"
#include "sandbox/state/mail.pb.h"
#include "sandbox/state/society.pb.h"

namespace dw::sandbox {
namespace {

constexpr int kSystemNotice = 1;
constexpr int kFriendNotice = 2;

auto& boxOf(Context& context) {
  return *context.state<state::Mailbox>().mutable_mail();
}

bool isSystem(const pb::Mail& mail) {
  return isSystemMail(mail.type());
}

/// The player's own mail of that id; a refusal for anyone else's.
pb::Mail& mailOf(Context& context, int64_t id) {
  auto& box = boxOf(context);
  const auto found = std::ranges::find(box, id, &pb::Mail::id);
  require(found != box.end(), "sandboxNoSuchMail");
  return *found;
}

void erase(Context& context, int64_t id) {
  auto& box = boxOf(context);
  const auto found = std::ranges::find(box, id, &pb::Mail::id);
  if (found != box.end()) box.erase(found);
  countMail(context);
}

/// Pays the attachment once and marks the mail read.
void open(Context& context, pb::Mail& mail) {
  std::vector<ItemCount> reward;
  for (const pb::RewardInfo& item : mail.reward()) reward.push_back({ItemId(item.itemid()), item.count()});
  grant(context, reward);
  mail.set_isread(true);
  countMail(context);
}

void getUserMailList(Context& context, const pb::RequestGetUserMailListCommand&) {
  sendMailbox(context);
}

void readMail(Context& context, const pb::RequestReadMailCommand& command) {
  if (command.isall()) {
    for (pb::Mail& mail : boxOf(context)) {
      if (isSystem(mail) && !mail.isad() && !mail.isread()) open(context, mail);
    }
  } else {
    require(command.id_size() > 0, "sandboxBadRequest");
    for (const int64_t id : command.id()) {
      pb::Mail& mail = mailOf(context, id);
      require(isSystem(mail) && !mail.isad(), "sandboxBadRequest");
      require(!mail.isread(), "sandboxMailRead");
      open(context, mail);
    }
  }
  sendMailbox(context);
}

void deleteMail(Context& context, const pb::RequestDeleteMailCommand& command) {
  for (const int64_t id : command.id()) {
    mailOf(context, id);
    erase(context, id);
  }
  sendMailbox(context);
}

void receiveFriend(Context& context, const pb::RequestReceiveFriendCommand& command) {
  for (const int64_t id : command.id()) {
    const pb::Mail mail = mailOf(context, id);
    require(mail.type() == mail::kFriendRequest, "sandboxBadRequest");
    erase(context, id);
    if (command.receive() && mail.has_user()) {
      Context sender = context.other(mail.user().id());
      befriend(context, sender);
    }
  }
  sendMailbox(context);
}

/// One of the table's mails each day, by turns; it pays after a video.
void sendDailyMail(Context& context) {
  const auto& rows = context.data.QX_DAILY_MAIL;
  if (rows.empty()) return;
  const auto day = static_cast<size_t>(context.ledger.day());
  const DailyMailRow& row = *std::next(rows.begin(), static_cast<std::ptrdiff_t>(day % rows.size()));
  sendMail(context, {.type = mail::kAd, .content = row.title.source(), .reward = row.reward, .isAd = true});
}

void payAdMail(Context& context, const std::string& param) {
  const int64_t id = requireId(param);
  pb::Mail& mail = mailOf(context, id);
  require(mail.isad(), "sandboxBadRequest");
  require(!mail.isread(), "sandboxMailRead");
  open(context, mail);
  sendMailbox(context);
}

auto& friendsOf(Context& context) {
  return context.state<state::Friends>().may_ask_at();
}

// A friend's events, for the mail that asks for help with one. The player's own stay as they are.
void event(Context& context, const pb::RequestEventCommand& command) {
  require(command.has_userid() && areFriends(context, command.userid()), "sandboxNotAFriend");
  Context mate = context.other(command.userid());
  *context.reply.mutable_eventcommand()->mutable_event() = mate.player.events();
}

// The bounty room of the inviting bot. Its rooms are played in the PvP hub, which the client opens next.
void inviteToRewardTaskRoom(Context& context, const pb::RequestInviteToRewardTaskRoomCommand& command) {
  require(areFriends(context, command.createuserid()), "sandboxNotAFriend");
  const auto& box = boxOf(context);
  require(std::ranges::any_of(box,
                              [&](const pb::Mail& mail) {
                                return mail.type() == mail::kBountyInvitation &&
                                       mail.relatedid() == command.index() &&
                                       mail.user().id() == command.createuserid();
                              }),
          "sandboxBadRequest");
  context.reply.mutable_userrewardtaskcommand()->add_userrewardtask()->set_index(command.index());
}

/// A bot friend has lost a mine and calls for help, unless such a call still waits. Only a player who plays
/// the fields is asked to fight for a mine.
void callForHelpOnAMine(Context& context, int64_t bot) {
  if (!hasUnlocked(context, unlock::kPvpFields)) return;
  if (std::ranges::any_of(boxOf(context),
                          [](const pb::Mail& mail) { return mail.type() == mail::kMineHelp; }))
    return;
  Context caller = context.other(bot);
  if (const std::optional<int64_t> mine = mineToCallHelpFor(caller)) {
    sendMail(context,
             {.type = mail::kMineHelp, .content = "sandboxBotMineHelp", .relatedId = *mine, .from = bot});
  }
}

/// Each day a bot friend asks for help with an event, and another invites to a bounty room; one may call for
/// help on a mine.
void botsWrite(Context& context) {
  std::vector<int64_t> bots;
  for (const auto& [id, mayAskAt] : friendsOf(context)) {
    if (isBot(id)) bots.push_back(id);
  }
  if (bots.empty()) return;
  std::ranges::sort(bots);
  const auto day = static_cast<size_t>(context.ledger.day());
  const int64_t asking = bots[day % bots.size()];
  sendMail(context, {.type = mail::kEventHelp, .content = "callHelp", .relatedId = 1, .from = asking});
  callForHelpOnAMine(context, bots[(day + 2) % bots.size()]);
  if (bots.size() < 2) return;
  constexpr int64_t kRoom = 1'000'000 + 1;  // group 1, boss 1
  sendMail(context, {.type = mail::kBountyInvitation,
                     .content = "sandboxBotInvitation",
                     .relatedId = kRoom,
                     .from = bots[(day + 1) % bots.size()]});
}

bool hasUnreadSystemMail(Context& context) {
  return mailDots(context).unread_system();
}

bool hasFriendMail(Context& context) {
  return mailDots(context).from_players();
}

}  // namespace

void addMailRules(Rulebook& rules) {
  rules.on(getUserMailList);
  rules.on(readMail);
  rules.on(deleteMail);
  rules.on(receiveFriend);
  rules.on(event);
  rules.on(inviteToRewardTaskRoom, unlock::kRewardTasks);
  rules.onNewDay.push_back(sendDailyMail);
  rules.onNewDay.push_back(botsWrite);
  rules.adEffects["ad_daily_mail"] = payAdMail;
  rules.notices[kSystemNotice] = hasUnreadSystemMail;
  rules.notices[kFriendNotice] = hasFriendMail;
}

}  // namespace dw::sandbox

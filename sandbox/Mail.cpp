#include "sandbox/Mail.h"

#include <algorithm>
#include <map>
#include <optional>

#include "core/Calendar.h"
#include "protocol/mail.proto.h"
#include "sandbox/Population.h"
#include "sandbox/Roster.h"
#include "sandbox/state/mail.pb.h"

namespace dw::sandbox {
namespace {

/// The oldest go first beyond these, so that the list stays quick to read and to send.
constexpr int kKeptMails = 300;
constexpr size_t kKeptBytes = 256 << 10;
/// Of the letters from one sender, so that no player fills another's mailbox.
constexpr int kLettersFromOneSender = 20;

/// Within the bounds, players' letters go before the server's mail, which may carry rewards; the oldest
/// first, and never the newest.
void boundMailbox(google::protobuf::RepeatedPtrField<pb::Mail>& box, int64_t sender) {
  const auto fromSender = [sender](const pb::Mail& mail) {
    return !isSystemMail(mail.type()) && mail.has_user() && mail.user().id() == sender;
  };
  if (sender != 0 && std::ranges::count_if(box, fromSender) > kLettersFromOneSender)
    box.erase(std::ranges::find_if(box, fromSender));
  size_t kept = 0;
  for (const pb::Mail& held : box) kept += held.ByteSizeLong();
  while (box.size() > 1 && (box.size() > kKeptMails || kept > kKeptBytes)) {
    const auto older = std::ranges::subrange(box.begin(), box.end() - 1);
    auto gone = std::ranges::find_if(older, [](const pb::Mail& mail) { return !isSystemMail(mail.type()); });
    if (gone == older.end()) gone = box.begin();
    kept -= gone->ByteSizeLong();
    box.erase(gone);
  }
}

}  // namespace

bool isSystemMail(int64_t type) {
  return type == mail::kSystem || type == mail::kAd || type == mail::kAttackReport;
}

void countMail(Context& owner) {
  const auto& box = owner.state<state::Mailbox>().mail();
  auto& dots = owner.state<state::MailDots>();
  dots.set_counted(true);
  dots.set_unread_system(std::ranges::any_of(
      box, [](const pb::Mail& mail) { return isSystemMail(mail.type()) && !mail.isread(); }));
  dots.set_from_players(
      std::ranges::any_of(box, [](const pb::Mail& mail) { return !isSystemMail(mail.type()); }));
}

const state::MailDots& mailDots(Context& owner) {
  if (!owner.state<state::MailDots>().counted()) countMail(owner);
  return owner.state<state::MailDots>();
}

int64_t sendMail(Context& recipient, const Letter& letter) {
  auto& ids = recipient.shared<state::MailIds>();
  ids.set_last(ids.last() + 1);

  auto& box = *recipient.state<state::Mailbox>().mutable_mail();
  pb::Mail& mail = *box.Add();
  mail.set_id(ids.last());
  mail.set_type(letter.type);
  mail.set_startdate(dateText(recipient.now));
  mail.set_content(letter.content);
  if (letter.relatedId != 0) mail.set_relatedid(letter.relatedId);
  for (const ItemCount& item : letter.reward) {
    pb::RewardInfo& reward = *mail.add_reward();
    reward.set_itemid(item.itemid.str());
    reward.set_count(item.count);
  }
  mail.set_isread(false);
  mail.set_isad(letter.isAd);
  if (letter.from != 0) mail.mutable_user()->set_id(letter.from);
  boundMailbox(box, letter.from);
  countMail(recipient);
  return ids.last();
}

void sendMailbox(Context& context) {
  auto& lists = *context.reply.mutable_getusermaillistcommand();
  lists.Clear();
  pb::MailList& system = *lists.add_maillist();
  system.set_type(0);
  pb::MailList& friends = *lists.add_maillist();
  friends.set_type(1);
  std::map<int64_t, std::optional<pb::UserInfo>> senders;
  for (const pb::Mail& kept : context.state<state::Mailbox>().mail()) {
    pb::Mail& mail = *(isSystemMail(kept.type()) ? system : friends).add_mail();
    mail = kept;
    if (!kept.has_user()) continue;
    auto [sender, isNew] = senders.try_emplace(kept.user().id());
    if (isNew && playerExists(context, kept.user().id()))
      sender->second = publicProfile(context.other(kept.user().id()));
    if (sender->second) {
      *mail.mutable_user() = *sender->second;
    } else {
      mail.clear_user();
    }
  }
}

}  // namespace dw::sandbox

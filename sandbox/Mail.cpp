#include "sandbox/Mail.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "core/Calendar.h"
#include "protocol/mail.proto.h"
#include "sandbox/Population.h"
#include "sandbox/Roster.h"
#include "sandbox/Shares.h"
#include "sandbox/state/mail.pb.h"

namespace dw::sandbox {
namespace {

/// The oldest go first beyond these, so that the list stays quick to read and to send.
constexpr int kKeptMails = 300;
constexpr size_t kKeptBytes = 256 << 10;
/// Of the letters from one sender, and from one address however many players it has made, so that no player
/// fills another's mailbox.
constexpr int kLettersFromOneSender = 20;

/// Within the bounds, players' letters go before the server's mail, which may carry rewards, and never the
/// newest: of the older letters, the sender (or address) who holds most gives way first, so that a friend's
/// letter stays until the mailbox holds as many senders as it has places, one letter each; then the server's
/// oldest.
void boundMailbox(state::Mailbox& mailbox, int64_t sender, const std::string& address) {
  auto& box = *mailbox.mutable_mail();
  auto& addresses = *mailbox.mutable_sender_addresses();
  const auto drop = [&box](int at) { box.DeleteSubrange(at, 1); };
  const auto fromAddress = [&](const pb::Mail& mail) {
    const auto found = addresses.find(mail.id());
    return found == addresses.end() ? std::string() : found->second;
  };
  const auto holder = [&](const pb::Mail& mail) { return holderOf(fromAddress(mail), mail.user().id()); };
  const auto isLetter = [](const pb::Mail& mail) { return !isSystemMail(mail.type()); };
  if (sender != 0) {
    keepShare(
        box, kLettersFromOneSender,
        [&](const pb::Mail& mail) { return isLetter(mail) && mail.has_user() && mail.user().id() == sender; },
        drop);
  }
  if (!address.empty()) {
    keepShare(
        box, kLettersFromOneSender,
        [&](const pb::Mail& mail) { return isLetter(mail) && fromAddress(mail) == address; }, drop);
  }
  size_t kept = 0;
  for (const pb::Mail& held : box) kept += held.ByteSizeLong();
  const auto dropKept = [&](int at) {
    kept -= box.Get(at).ByteSizeLong();
    drop(at);
  };
  while (box.size() > 1 && (box.size() > kKeptMails || kept > kKeptBytes)) {
    const bool byBytes = box.size() <= kKeptMails;
    const auto weight = [byBytes](const pb::Mail& mail) { return byBytes ? mail.ByteSizeLong() : 1; };
    const std::ranges::subrange older(box.begin(), std::prev(box.end()));
    if (!giveWay(older, isLetter, holder, dropKept, weight)) dropKept(0);
  }
  // Also of the letters that the player has deleted.
  std::set<int64_t> ids;
  for (const pb::Mail& held : box) ids.insert(held.id());
  for (auto entry = addresses.begin(); entry != addresses.end();)
    entry = ids.contains(entry->first) ? std::next(entry) : addresses.erase(entry);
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

  state::Mailbox& mailbox = recipient.state<state::Mailbox>();
  pb::Mail& mail = *mailbox.add_mail();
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
  if (!letter.address.empty()) (*mailbox.mutable_sender_addresses())[mail.id()] = letter.address;
  boundMailbox(mailbox, letter.from, letter.address);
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

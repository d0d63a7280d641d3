#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "properties/ItemCount.h"
#include "sandbox/Context.h"
#include "sandbox/state/mail.pb.h"

// The mailbox of every player. Any rule may send a mail; the client sees it at its next mail list.
namespace dw::sandbox {

/// The types of mail on the wire.
namespace mail {
inline constexpr int kSystem = 0;
inline constexpr int kAd = 100;
inline constexpr int kAttackReport = 7;
inline constexpr int kFriendRequest = 1;
inline constexpr int kHelped = 4;
inline constexpr int kMineHelp = 5;
inline constexpr int kMessage = 6;
inline constexpr int kBountyInvitation = 8;
inline constexpr int kEventHelp = 9;
}  // namespace mail

struct Letter {
  int type = mail::kSystem;
  /// Best a key of res/strings or a table's Chinese text, which the client shows in the player's language;
  /// else plain text.
  std::string content{};
  std::span<const ItemCount> reward{};
  /// The field, mine, room or event, by type.
  int64_t relatedId = 0;
  /// The sending player or bot; 0 for the server.
  int64_t from = 0;
  /// Where the sending player's request came from, for the share of one address; empty for the server, bots
  /// and inside the process.
  std::string address{};
  /// Pays only after a video.
  bool isAd = false;
};

/// Puts the letter into the recipient's box, unread, and returns the mail's id.
int64_t sendMail(Context& recipient, const Letter& letter);

/// Adds the whole mailbox, both lists, to the reply.
void sendMailbox(Context& context);

/// Whether a mail is the server's (system, ad, attack report) rather than a player's.
bool isSystemMail(int64_t type);

/// Lights the red dots after a change of the mailbox. `sendMail` calls it.
void countMail(Context& owner);
/// The red dots of the mailbox, read without it.
const state::MailDots& mailDots(Context& owner);

}  // namespace dw::sandbox

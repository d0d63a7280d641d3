#include "session/models/Mailbox.h"

#include <algorithm>
#include <tuple>

namespace dw {
namespace {

/// Leads the unread mail.
constexpr int kUrgentType = 0;
/// Stays unread without a reward, and trails the read mail.
constexpr int kWaitingType = 7;

int shelfOf(const Mail& mail) {
  if (!mail.countsAsRead()) return mail.type == kUrgentType ? 0 : 1;
  return mail.type == kWaitingType ? 3 : 2;
}

}  // namespace

bool Mail::countsAsRead() const {
  return isRead == true || (reward.empty() && type != kWaitingType);
}

void Mailbox::sort() {
  std::ranges::sort(data, std::greater(),
                    [](const Mail& mail) { return std::tuple(-shelfOf(mail), mail.timestamp, mail.id); });
}

}  // namespace dw

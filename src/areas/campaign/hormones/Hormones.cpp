/*
 * Works out the boost's strength and remaining time from the player's campaign state, and asks the
 * server for doses. The state stays in the session; the only thing kept here is the count of doses
 * still awaiting a reply, which lets lit() answer before the server does.
 */
#include "areas/campaign/hormones/Hormones.h"

#include "core/Random.h"
#include "properties/GameData.h"
#include "properties/world/Campaign.h"
#include "protocol/campaign.proto.h"
#include "protocol/envelope.proto.h"
#include "session/Session.h"
#include "session/models/CampaignState.h"

namespace dw {

FireLevels dealFire(const FireLevels& before, std::span<const int64_t> members, int doses, Random& random) {
  const FireLevels kept = doses > 0 ? before : FireLevels{};
  // Every kept level is subtracted, also that of a member who has left, so those doses are not
  // dealt again. With 6 doses, A at 3 and B at 2, a team of A and C keeps A at 3 and lets C draw
  // from the remaining 1.
  for (const auto& [infoId, level] : kept) doses -= level;
  FireLevels levels;
  for (const int64_t infoId : members) {
    if (kept.contains(infoId)) {
      levels[infoId] = kept.at(infoId);
    } else {
      levels[infoId] = static_cast<int>(random.between(0, doses));
      doses -= levels[infoId];
    }
  }
  return levels;
}

const HormoneTotalRow& Hormones::total() const {
  const GameData& data = session_.context.data;
  int sum = 0;
  for (const Hormone& hormone : session_.campaign.userLevel.hormone) {
    // Each level counts as at least 1 and at most the table's last, as in the box's rows.
    sum += std::clamp(hormone.level, 1, data.HORMONES.count());
  }
  return hormoneTotal(data, sum);
}

int Hormones::doses() const {
  return session_.campaign.userLevel.hormoneTotalCount;
}

int64_t Hormones::secondsLeft(const HormoneTotalRow& total) const {
  return hormoneSecondsLeft(total, doses(), session_.campaign.userLevel.hormoneTime,
                            session_.getCurrentServerTime());
}

int64_t Hormones::secondsToUpgrade() const {
  const int64_t due = session_.campaign.userLevel.hormoneUpgradeTime + kSecondsPerHormoneUpgrade;
  return std::max<int64_t>(0, due - session_.getCurrentServerTime());
}

bool Hormones::btnLootLevelResult(Random& random) {
  // The roll may equal the rate: at a rate of 30, a roll of 30 still asks for a dose.
  if (random.between(0, 100) > total().rate) return false;
  inject();
  return true;
}

void Hormones::inject() {
  auto request = session_.netcmd.reset();
  request->mutable_levellootresultcommand()->set_level(1);
  // Counted before posting, and taken back by either a reply or a failure, so lit() holds while
  // the request is out.
  ++dosesUnderWay_;
  session_.netcmd.postRequest(std::move(request), *this, {.onFailure = [this] { --dosesUnderWay_; }},
                              onReply([this](const auto&) { --dosesUnderWay_; }));
}

void Hormones::resync(const Lifetime& owner, std::function<void()> done) {
  auto request = session_.netcmd.reset();
  // Touching the field is enough to put the command in the request; with no level set, it asks
  // without injecting.
  request->mutable_levellootresultcommand();
  session_.netcmd.postRequest(std::move(request), owner, {.kind = PostKind::Question},
                              onReply([done = std::move(done)](const auto&) { done(); }));
}

void Hormones::expire() {
  // Clearing the count makes doses() zero, which turns lit() off unless a dose is still on its
  // way.
  if (secondsLeft(total()) == 0) session_.campaign.userLevel.hormoneTotalCount = 0;
}

}  // namespace dw

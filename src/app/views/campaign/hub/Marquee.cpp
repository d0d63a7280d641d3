/*
 * Scrolls text through a band, either an endless chain of random tips or the queued broadcasts.
 * Tips move by their own actions, while tick moves a broadcast. The progress of the front line is
 * kept in the shared queue_, so a new Marquee on the same queue resumes in mid-line.
 */
#include "app/views/campaign/hub/Marquee.h"

#include "app/logic/session/Session.h"
#include "app/views/campaign/hub/Broadcast.h"
#include "core/Random.h"
#include "properties/GameData.h"

namespace dw {
namespace {

constexpr float kFontSize = 22;
// Units a second.
constexpr float kTipSpeed = 75;
constexpr float kBroadcastSpeed = 90;
constexpr float kTipGap = 320;

}  // namespace

void Marquee::onCreate() {
  session().events.broadcast.connect(*this, [this](const auto& lines) { ShowGachaMessage(lines); });
  setTicking(true);
  // The first tip starts in sight, so that the screen does not open on an empty band.
  queue_.lines.empty() ? createRunningTips(width() / 3) : createGachaMessage();
}

void Marquee::createRunningTips(float x) {
  const auto& tips = data().QX_TIPS;
  const TipRow& row = *std::next(tips.begin(), static_cast<ptrdiff_t>(app().random().index(tips.count())));
  auto& tip = add<Text>(row.tip.str(), kFontSize).setName("Text_Tip").setColor(kMarqueeColor);
  tip.setAnchor(0, .5f).setPosition(x, height() / 2);

  const auto slide = [](float distance) { return act::moveBy(distance / kTipSpeed, {-distance, 0}); };
  const float handOver = width() - kTipGap;
  // Once the tip's right edge reaches handOver, its successor starts at the band's right end,
  // kTipGap behind. With a band of 600 and a tip of 200 starting at 600, the first slide is 520,
  // which puts the right edge at 280; the second slide of 280 takes it out of sight.
  tip.run(act::sequence(slide(x + tip.width() - handOver), act::call([this] { createRunningTips(width()); }),
                        slide(handOver), act::removeSelf()));
}

void Marquee::ShowGachaMessage(const std::vector<std::string>& lines) {
  queue_.lines.insert(queue_.lines.end(), lines.begin(), lines.end());
  if (!line_) createGachaMessage();
}

void Marquee::createGachaMessage() {
  // Removing the tips also ends their actions, so no further tip is spawned while a broadcast
  // runs.
  removeAllChildren();
  if (queue_.lines.empty()) return createRunningTips(width());
  auto& line = add<RichText>(0, kFontSize).setName("Text_Broadcast");
  for (const MarkupRun& run : parseBroadcast(queue_.lines.front())) line.addText(run.text, run.color);
  line_ = line.setAnchor(0, .5f).setPosition(width() - queue_.travelled, height() / 2);
}

void Marquee::tick(float dt) {
  if (!line_) return;
  queue_.travelled += kBroadcastSpeed * dt;
  line_->setX(width() - queue_.travelled);
  // A pause as long as the crossing follows each line.
  if (queue_.travelled < 2 * (width() + line_->width())) return;
  // The line leaves the queue only after its crossing and pause: for a band of 600 and a line of
  // 300 that is 1800 units, or 20 seconds.
  queue_.lines.pop_front();
  queue_.travelled = 0;
  createGachaMessage();
}

}  // namespace dw

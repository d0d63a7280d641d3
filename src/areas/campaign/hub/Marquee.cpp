/*
 * Moves text across a band from a state that several bands share. tick() drives either the
 * broadcast in `line_` or, without one, the tips through moveTips(); a band that is no longer the
 * runner stands still. Broadcasts go first: createGachaMessage() drops the tips under way, and a
 * new tip starts once the queue is empty.
 */
#include "areas/campaign/hub/Marquee.h"

#include "areas/campaign/hub/Broadcast.h"
#include "core/Random.h"
#include "properties/GameData.h"
#include "session/Session.h"

namespace dw {
namespace {

constexpr float kFontSize = 25;
// Each line enters at the band's right edge, out of sight, and stands on its foot.
constexpr Vec2 kEntry{640, 5};
// Units a second.
constexpr float kTipSpeed = 75;
constexpr float kBroadcastSpeed = 90;
constexpr float kTipGap = 320;

}  // namespace

void Marquee::onCreate() {
  run_.runner = this;
  session().events.broadcast.connect(*this, [this](const auto& lines) {
    // An older band still hears the signal; without this check both would add the lines to the
    // shared queue.
    if (runs()) ShowGachaMessage(lines);
  });
  // The tips on their way across read again, where they are.
  stringStore().languageChanged.connect(*this, [this] {
    if (!tipLabels_.empty()) showTips();
  });
  setTicking(true);
  if (!run_.lines.empty()) return createGachaMessage();
  run_.tips.empty() ? createRunningTips() : showTips();
}

void Marquee::createRunningTips() {
  run_.tips.push_back({.row = app().random().index(data().QX_TIPS.count()), .x = kEntry.x});
  showTips();
}

// Makes one label per tip in the same order. moveTips() uses one index for both lists, so they
// have to change together.
void Marquee::showTips() {
  for (Text* label : tipLabels_) label->remove();
  tipLabels_.clear();
  for (const MarqueeRun::Tip& tip : run_.tips) {
    const TipRow& row = *std::next(data().QX_TIPS.begin(), static_cast<ptrdiff_t>(tip.row));
    auto& label = add<Text>(row.tip.str(), kFontSize).setName("Text_Tip").setColor(kMarqueeColor);
    tipLabels_.push_back(&label.setAnchor(0, 0).setPosition(tip.x, kEntry.y));
  }
}

void Marquee::moveTips(float dt) {
  bool handOver = false;
  for (size_t i = 0; i < run_.tips.size(); ++i) {
    MarqueeRun::Tip& tip = run_.tips[i];
    tip.x -= kTipSpeed * dt;
    tipLabels_[i]->setX(tip.x);
    // Its right end has reached the gap's width: the next one starts.
    const float right = tip.x + tipLabels_[i]->width();
    // A tip 400 wide enters at 640 and hands over at x = -80, after 720 units or 9.6 seconds. The
    // flag keeps it from starting another tip in the next frame.
    if (!tip.handedOver && right <= kTipGap) handOver = tip.handedOver = true;
  }
  while (!run_.tips.empty() && run_.tips.front().x + tipLabels_.front()->width() <= 0) {
    run_.tips.erase(run_.tips.begin());
    tipLabels_.front()->remove();
    tipLabels_.erase(tipLabels_.begin());
  }
  // Left until both loops are done, as it adds to `run_.tips` and rebuilds the labels they walk
  // over.
  if (handOver) createRunningTips();
}

void Marquee::ShowGachaMessage(const std::vector<std::string>& lines) {
  // Asked before the insert, since afterwards a line already running could not be told from a new
  // one.
  const bool idle = run_.lines.empty();
  run_.lines.insert(run_.lines.end(), lines.begin(), lines.end());
  if (idle) createGachaMessage();
}

void Marquee::createGachaMessage() {
  removeAllChildren();
  tipLabels_.clear();
  run_.tips.clear();
  if (run_.lines.empty()) return createRunningTips();
  auto& line = add<RichText>(0, kFontSize).setName("Text_Broadcast");
  for (const MarkupRun& run : parseBroadcast(run_.lines.front())) line.addText(run.text, run.color);
  // `travelled` is above 0 when a new screen takes over midway, and the line then appears where
  // the old band had it.
  line_ = line.setAnchor(0, 0).setPosition(kEntry.x - run_.travelled, kEntry.y);
}

void Marquee::tick(float dt) {
  if (!runs()) return;
  if (!line_) return moveTips(dt);
  run_.travelled += kBroadcastSpeed * dt;
  line_->setX(kEntry.x - run_.travelled);
  // A pause as long as the crossing follows each line.
  if (run_.travelled < 2 * (kEntry.x + line_->width())) return;
  run_.lines.pop_front();
  run_.travelled = 0;
  createGachaMessage();
}

}  // namespace dw

/*
 * Keeps an ad button in step with its row in `QX_AD` and the session's view counts, and plays the
 * ad on a tap. `updateView` runs on entering, on a timer and after each reply; it decides on
 * visibility and calls `fill` for the texts. A tap passes the pre-check and, if the row says so, a
 * confirmation popup filled by the same `fill`, before `playAd` hands over to the mediation.
 */
#include "kit/rewards/AdButton.h"

#include "core/Log.h"
#include "kit/dialogs/Dialog.h"
#include "properties/GameData.h"
#include "protocol/envelope.proto.h"
#include "session/Session.h"
#include "session/account/AdMediation.h"
#include "session/models/AdData.h"
#include "shell/NodeHelpers.h"

namespace dw {
namespace {

constexpr float kRefreshSeconds = 10;
constexpr int kAskFirst = 1;
constexpr int kHideWhenSpent = 0;
constexpr int kDisableWhenSpent = 1;

// Labels are optional, so a layout that lacks one is simply skipped.
void setLabel(const Node& view, std::string_view name, std::function<std::string()> words) {
  if (Text* label = view.find<Text>(name)) label->setTextBy(std::move(words));
}

}  // namespace

void AdButton::setParam(std::optional<std::string> param, std::optional<int64_t> count) {
  param_ = std::move(param);
  count_ = count;
}

void AdButton::onEnter() {
  updateView();
  scheduleBySecond(
      *this, [this](float) { updateView(); }, kRefreshSeconds);
  child("ADInnerButton").onClick([this] { tapped(); });
}

const AdRow* AdButton::config() const {
  return app_.data().QX_AD.find(customProperty());
}

void AdButton::updateView() {
  const AdRow* ad = config();
  // An unknown id leaves the button as it is, and the error is logged again at each refresh.
  if (!ad) return log::error("no ad config {}", customProperty());
  setVisible(app_.session().ads.rootVisible(ad->id, param_, count_));
  fill(*this, *ad);
}

void AdButton::fill(Node& view, const AdRow& ad) const {
  const AdData& ads = app_.session().ads;
  const int64_t minutes = ads.minutesLeft(ad);
  const int64_t viewsLeft = ads.getRemainingCount(ad);
  // The numbers are captured by value, because the label keeps the function beyond this call.
  setLabel(view, "ADCDText", [minutes] { return MY_STRING("min", minutes); });
  setLabel(view, "AdTimesText",
           [viewsLeft, limit = ad.daily_limit] { return MY_STRING("adLimit", viewsLeft, limit); });
  setLabel(view, "AdTitleText", localized(ad.title));
  setLabel(view, "AdDesText", localized(ad.des));
  if (Node* coolDown = view.find("ADCDGroup")) coolDown->setVisible(minutes > 0);

  // With no views left, type 0 hides the inner button and type 1 disables it; another type leaves
  // it alone. This applies to the popup's button too.
  if (viewsLeft > 0) return;
  if (ad.button_type == kHideWhenSpent) view.child("ADInnerButton").hide();
  if (ad.button_type == kDisableWhenSpent) view.child("ADInnerButton").setEnabled(false);
}

void AdButton::tapped() {
  const AdRow* ad = config();
  if (!ad || (preCheck_ && !preCheck_())) return;
  if (ad->popup_type != kAskFirst) return playAd();

  Dialog& box = showLayoutDialog(app_, "MsgBox_ViewAd.layout");
  fill(box, *ad);
  box.child("CancelButton").onClick(box.closeThen());
  // The popup is a separate dialog that may outlast this button, hence the guard.
  box.child("ADInnerButton").onClick(box.closeThen(guard([this] { playAd(); })));
}

// Skips both the pre-check and the popup, which belong to `tapped`; code that calls this directly
// has to do its own checks.
void AdButton::playAd() {
  const auto onReply = [this](const pb::ResponseCommand& reply) {
    // Comes before the error test, so the counts are refreshed after a refused view as well.
    updateView();
    // A copy, since the listener may set the next one.
    if (const ReplyCallback played = played_; played && !reply.has_errorcommand()) played(reply);
  };
  app_.adMediation().playAd(app_.session(), customProperty(), param_, *this, onReply, spend_);
}

}  // namespace dw

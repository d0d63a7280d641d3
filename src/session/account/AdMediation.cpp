/*
 * Takes a rewarded video from SDK start-up to the report of the view. A successful start sets the
 * flag that loading checks, a finished load leads to the show, and a finished show runs the
 * caller's `watched`. When a video is played for the server, that last step posts the ad's id. The
 * SDK calls all run behind the loading layer.
 */
#include "session/account/AdMediation.h"

#include <nlohmann/json.hpp>

#include "core/Log.h"
#include "core/Strings.h"
#include "protocol/ads.proto.h"
#include "protocol/envelope.proto.h"
#include "session/Feedback.h"
#include "session/Session.h"
#include "session/account/NativeSdk.h"
#include "version/BuildConfig.h"

namespace dw {

void AdMediation::create(std::function<void()> done) {
  const auto onStarted = [this, done] {
    started_ = true;
    done();
  };
  const auto onError = [done](const std::string& message) {
    log::warn("going on without ads: {}", message);
    done();
  };
  callBehindLoading(sdk_, feedback_, "init", config_.AD_INIT, lifetime_.guard(onStarted),
                    lifetime_.guard(onError));
}

void AdMediation::loadRewardedVideoAd(std::function<void()> watched) {
  const auto onError = [this](const std::string&) { feedback_.toast(MY_STRING("adLoadFail")); };
  // Without a started SDK no call goes out, and the player sees the same toast as for a failed
  // load.
  if (!started_) return onError("");
  callBehindLoading(sdk_, feedback_, "loadRewardVideoAd", placement(),
                    lifetime_.guard([this, watched = std::move(watched)] { showVideo(watched); }),
                    lifetime_.guard(onError));
}

void AdMediation::showVideo(const std::function<void()>& watched) {
  const auto onError = [this](const std::string& message) {
    // An error text containing "steps" counts as the player leaving the video, so it passes
    // silently; other errors show a toast. Neither runs `watched`.
    const bool leftByPlayer = message.find("steps") != std::string::npos;
    if (!leftByPlayer) feedback_.toast(MY_STRING("adPlayFail"));
  };
  callBehindLoading(sdk_, feedback_, "showRewardVideoAd", placement(), watched, lifetime_.guard(onError));
}

void AdMediation::playAd(Session& session, std::string adId, std::optional<std::string> param,
                         const Lifetime& owner, ReplyCallback callback, Spend spend) {
  // `owner` guards only the reply callback, while the session guards the sending below. A screen
  // closed during the video therefore still has its view reported.
  const ReplyCallback answered = owner.guard(std::move(callback));
  loadRewardedVideoAd(session.guard(
      [&session, adId = std::move(adId), param = std::move(param), answered, spend = std::move(spend)] {
        Request request = session.netcmd.reset();
        request->mutable_adresultcommand()->set_id(adId);
        if (param) request->mutable_adresultcommand()->set_param(*param);
        // A video watched is no tap to make again.
        session.netcmd.postRequest(std::move(request), session, {.kind = PostKind::Result, .spend = spend},
                                   onReply(answered));
      }));
}

std::string AdMediation::placement() const {
  return nlohmann::json{{"placementId", config_.AD_PLACEMENT_ID}}.dump();
}

}  // namespace dw

#pragma once

#include <functional>
#include <optional>
#include <string>

#include "session/net/NetCmd.h"

namespace dw {

class Feedback;
class NativeSdk;
struct BuildConfig;

/// Rewarded videos through the ad-mediation SDK. It lives for the whole run.
class AdMediation {
 public:
  AdMediation(const BuildConfig& config, NativeSdk& sdk, Feedback& feedback)
      : config_(config), sdk_(sdk), feedback_(feedback) {}

  /// Starts the SDK. `done` runs even when that fails: the game then goes on without ads.
  void create(std::function<void()> done);

  /// Loads and shows one video. `watched` runs only when it was watched to its end.
  void loadRewardedVideoAd(std::function<void()> watched);

  /// Plays a video and reports the view, whatever becomes of `owner`. `callback` gets the server's reply,
  /// a refusal too, while `owner` lives. `spend` tells what the view gave if its reply is lost.
  void playAd(Session& session, std::string adId, std::optional<std::string> param, const Lifetime& owner,
              ReplyCallback callback, Spend spend = {});

 private:
  void showVideo(const std::function<void()>& watched);
  std::string placement() const;

  const BuildConfig& config_;
  NativeSdk& sdk_;
  Feedback& feedback_;
  bool started_ = false;
  Lifetime lifetime_;
};

}  // namespace dw

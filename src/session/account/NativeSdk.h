#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace dw {

class Feedback;

/// A publisher's native SDK: the account platform ("init", "pay") or the ad mediation ("init",
/// "loadRewardVideoAd", "showRewardVideoAd").
class NativeSdk {
 public:
  using Handler = std::function<void(const std::string&)>;

  virtual ~NativeSdk() = default;
  /// `arguments` is JSON. Exactly one handler runs: `onSuccess` with JSON, or `onError` with a message.
  virtual void call(std::string_view action, std::string arguments, Handler onSuccess, Handler onError) = 0;
};

/// Calls the SDK behind the loading layer, which is hidden before either handler runs.
void callBehindLoading(NativeSdk& sdk, Feedback& feedback, std::string_view action, std::string arguments,
                       std::function<void()> onSuccess, NativeSdk::Handler onError);

}  // namespace dw

/*
 * Wraps an SDK call so that the loading layer goes up before it and comes down with either
 * outcome; the JSON of a success is dropped.
 */
#include "session/account/NativeSdk.h"

#include "session/Feedback.h"

namespace dw {

void callBehindLoading(NativeSdk& sdk, Feedback& feedback, std::string_view action, std::string arguments,
                       std::function<void()> onSuccess, NativeSdk::Handler onError) {
  const Feedback::Finisher hideLoading = feedback.asyncProcess();
  sdk.call(
      action, std::move(arguments),
      [hideLoading, onSuccess = std::move(onSuccess)](const std::string&) {
        // The layer goes first because the handler may open another, as showing a video does after
        // its load.
        hideLoading();
        onSuccess();
      },
      [hideLoading, onError = std::move(onError)](const std::string& message) {
        hideLoading();
        onError(message);
      });
}

}  // namespace dw

/*
 * Answers calls meant for two native SDKs with screens of the game's own. Actions other than "pay"
 * and "showRewardVideoAd" succeed at once with an empty JSON object. Those two put up a screen
 * whose buttons run `answerWith`, and a purchase passes through `placeOrder` before the caller
 * hears the result.
 */
#include "areas/login/SdkStandIns.h"

#include <nlohmann/json.hpp>

#include "areas/login/Overlay.h"
#include "core/Services.h"
#include "kit/stage/Figures.h"
#include "session/Session.h"
#include "session/account/AccountClient.h"
#include "shell/ViewBase.h"
#include "version/BuildConfig.h"

namespace dw {
namespace {

using nlohmann::json;

constexpr const char* kNoResult = "{}";
constexpr float kVideoSeconds = 3;
/// `AdMediation` knows a video that the player left by the word "steps".
constexpr const char* kVideoLeft = "closed before all steps were played";

Layout& showSdkScreen(std::string_view file, std::string name) {
  return addOverlay(std::make_unique<Layout>(file), OverlayLevel::NativeSdk).setName(std::move(name));
}

// Takes the screen down first and then answers. The callback refers to the screen, so only
// something that goes with the screen may hold it, as its buttons do.
std::function<void()> answerWith(Node& screen, NativeSdk::Handler handler, std::string text) {
  return [&screen, handler = std::move(handler), text = std::move(text)] {
    screen.remove();
    handler(text);
  };
}

}  // namespace

void AccountSdkStandIn::call(std::string_view action, std::string arguments, Handler onSuccess,
                             Handler onError) {
  if (action != "pay") return onSuccess(kNoResult);
  if (app_.config().sandboxPayUrl.empty()) return onError(MY_STRING("payNoStore"));

  // The arguments must be a JSON object with all three keys, or nlohmann throws. The price may be
  // a number, as `dump` writes 4.99 as "4.99".
  const json order = json::parse(arguments);
  Layout& sheet = showSdkScreen("PaySheet.layout", "PaySheet");
  sheet.playTimeline("show");
  sheet.child<Text>("Text_Product").setText(order.at("productName").get<std::string>());
  sheet.child<Text>("Text_Price").setTextKey("payPrice", Verbatim{order.at("price").dump()});
  sheet.child("Button_Cancel").onClick(answerWith(sheet, onError, MY_STRING("payCancelled")));
  // Has the shape of a handler, so that `answerWith` can close the sheet and pass the product id
  // on as its text.
  const auto pay = [=, this](const std::string& productId) { placeOrder(productId, onSuccess, onError); };
  sheet.child("Button_Pay").onClick(answerWith(sheet, pay, order.at("productId")));
}

void AccountSdkStandIn::placeOrder(const std::string& productId, Handler onSuccess, Handler onError) {
  HttpRequest request{.url = app_.config().sandboxPayUrl,
                      .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                      .body = AccountClient::encodeParams(
                          {{"session", app_.session().myCommon._session}, {"productId", productId}})};
  http_.send(std::move(request), lifetime_.guard([=](const HttpResponse& response) {
    // Parsing without exceptions yields a discarded value for broken text. That, a status other
    // than 200 and JSON that is no object all become {}, where the missing code is not 0, so the
    // call ends in `onError`.
    json reply = response.status == 200 ? json::parse(response.body, nullptr, false) : json();
    if (!reply.is_object()) reply = json::object();
    if (reply["code"] == 0) return onSuccess(kNoResult);
    onError(reply["message"].is_string() ? reply["message"].get<std::string>() : MY_STRING("network_error"));
  }));
}

void AdSdkStandIn::call(std::string_view action, std::string, Handler onSuccess, Handler onError) {
  if (action != "showRewardVideoAd") return onSuccess(kNoResult);

  Layout& video = showSdkScreen("AdVideo.layout", "AdVideo");
  video.playTimeline("show");
  video.child("Image_Rays").run(act::repeatForever(act::rotateBy(12, 360)));
  video.child("Actor").add(loadSkeleton("char/corpse", "office")).setScale(1).play(0, "walk", Playback::Loop);
  video.child("Button_Close").onClick(answerWith(video, onError, kVideoLeft));

  // Runs when the progress is full, after three seconds. Until then closing answers `onError`;
  // from then on both buttons answer `onSuccess`.
  const auto finish = [&video, watched = answerWith(video, onSuccess, kNoResult)] {
    video.child("Text_Wait").hide();
    video.child("Button_Close").onClick(watched);
    video.child("Button_Claim").onClick(watched).show();
  };
  video.child("Progress").run(act::sequence(act::progressTo(kVideoSeconds, 100), act::call(finish)));
}

}  // namespace dw

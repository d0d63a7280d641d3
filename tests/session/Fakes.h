/*
 * Replaces the network, the player feedback and the native SDK with doubles that record what they
 * are given and let the test decide when a reply comes. Handlers run synchronously within answer,
 * succeed or fail, so their effects are visible as soon as that call returns. FakeHttp queues its
 * requests, while FakeSdk keeps only the handlers of the latest call.
 */
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Services.h"
#include "session/Feedback.h"
#include "session/account/NativeSdk.h"

namespace dw::test {

/// Holds each request until the test answers it.
struct FakeHttp : HttpClient {
  struct Call {
    HttpRequest request;
    Callback callback;
  };
  std::deque<Call> calls;

  void send(HttpRequest request, Callback callback) override {
    calls.push_back({std::move(request), std::move(callback)});
  }
  void poll() override {}

  const HttpRequest& oldest() const { return calls.at(0).request; }

  void answer(std::string body, int status = 200) {
    // The callback is copied and its call removed before it runs, so a request that it sends in
    // turn joins a queue without the answered one. With nothing waiting, at throws.
    const Callback callback = calls.at(0).callback;
    calls.pop_front();
    callback({status, std::move(body), ""});
  }
};

struct FakeFeedback : Feedback {
  std::vector<std::string> toasts;
  std::vector<std::string> logouts;
  /// Loading layers up: each finisher takes its own down, once.
  int loading = 0;
  int versionGates = 0;
  bool inGame = true;

  void toast(const std::string& text) override { toasts.push_back(text); }
  Finisher asyncProcess() override {
    ++loading;
    // The flag is shared by all copies of the finisher, so a second run lowers nothing, even
    // through another copy.
    return [this, up = std::make_shared<bool>(true)] {
      if (std::exchange(*up, false)) --loading;
    };
  }
  void showVersionGate() override { ++versionGates; }
  bool forceLogout(const std::string& message) override {
    if (inGame) logouts.push_back(message);
    return inGame;
  }
};

struct FakeSdk : NativeSdk {
  /// Each call as "action arguments".
  std::vector<std::string> calls;

  void call(std::string_view action, std::string arguments, Handler onSuccess, Handler onError) override {
    calls.push_back(std::string(action) + " " + arguments);
    onSuccess_ = std::move(onSuccess);
    onError_ = std::move(onError);
  }
  // Empties the slot before the handler runs, so that a handler which starts another call does not
  // have its new handler wiped.
  void succeed() { std::exchange(onSuccess_, nullptr)("{}"); }
  void fail(const std::string& message) { std::exchange(onError_, nullptr)(message); }

 private:
  Handler onSuccess_;
  Handler onError_;
};

}  // namespace dw::test

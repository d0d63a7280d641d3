#pragma once

#include "core/Services.h"

namespace dw {

/// Names the player's language on every request, as it is when the request leaves, so that the servers
/// word their messages in it.
class LanguageTaggedHttp final : public HttpClient {
 public:
  explicit LanguageTaggedHttp(HttpClient& http) : http_(http) {}

  void send(HttpRequest request, Callback callback) override;
  void poll() override { http_.poll(); }

 private:
  HttpClient& http_;
};

}  // namespace dw

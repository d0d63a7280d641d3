#pragma once

#include <chrono>
#include <list>

#include "core/Services.h"

namespace dw {

/// HTTP and HTTPS on libcurl, driven from the frame loop. Certificates are verified, redirects are not
/// followed.
class CurlHttpClient final : public HttpClient {
 public:
  struct Limits {
    std::chrono::milliseconds timeout{15000};
    size_t replyBytes = 16 << 20;
  };

  CurlHttpClient() : CurlHttpClient(Limits{}) {}
  explicit CurlHttpClient(Limits limits);
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  void send(HttpRequest request, Callback callback) override;
  void poll() override;
  bool idle() const;

 private:
  struct Transfer;

  Limits limits_;
  void* multi_;
  std::list<Transfer> transfers_;
};

}  // namespace dw

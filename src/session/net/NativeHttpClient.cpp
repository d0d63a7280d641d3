#include "session/net/NativeHttpClient.h"

#include "core/Log.h"
#include "core/Services.h"

namespace dw {

void NativeHttpClient::addNetCallBack(std::string bytes, BodyCallback callback) {
  queue_.push_back({url_, std::move(bytes), std::move(callback)});
  if (queue_.size() == 1) sendFirst();
}

void NativeHttpClient::sendFirst() {
  Task& task = queue_.front();
  HttpRequest request{.method = HttpRequest::Method::Post,
                      .url = std::move(task.url),
                      .headers = {{"Content-Type", "application/octet-stream"}},
                      .body = std::move(task.bytes)};
  http_.send(std::move(request), lifetime_.guard([this](const HttpResponse& response) {
    if (response.status == 200) return finishFirst(response.body);
    log::warn("game server: status {} {}", response.status, response.error);
    finishFirst(std::nullopt);
  }));
}

void NativeHttpClient::finishFirst(const std::optional<std::string>& body) {
  const BodyCallback callback = std::move(queue_.front().callback);
  queue_.pop_front();
  if (!queue_.empty()) sendFirst();
  if (callback) callback(body);
}

}  // namespace dw

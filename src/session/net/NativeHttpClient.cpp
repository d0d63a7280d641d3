/*
 * Runs two independent lanes, requests and logs, each posting its front task and starting the next
 * when the reply comes. A task stays at the front while under way, so a size of one after a push
 * means that the lane was idle.
 */
#include "session/net/NativeHttpClient.h"

#include "core/Log.h"
#include "core/Services.h"

namespace dw {

void NativeHttpClient::addNetCallBack(std::string bytes, BodyCallback callback) {
  queue_.push_back({url_, std::move(bytes), std::move(callback)});
  if (queue_.size() == 1) sendFirst();
}

void NativeHttpClient::addLog(std::string bytes) {
  // The size counts the record under way: with nine held, one going and eight waiting, the next is
  // dropped.
  if (logs_.size() > kWaitingLogs) return log::info("a log record is dropped: the server is slow");
  logs_.push_back({url_, std::move(bytes), nullptr});
  if (logs_.size() == 1) sendFirstLog();
}

void NativeHttpClient::post(Task& task, std::function<void(const std::optional<std::string>& body)> then) {
  HttpRequest request{.method = HttpRequest::Method::Post,
                      .url = std::move(task.url),
                      .headers = {{"Content-Type", "application/octet-stream"}},
                      .body = std::move(task.bytes)};
  http_.send(std::move(request), lifetime_.guard([then = std::move(then)](const HttpResponse& response) {
    if (response.status == 200) return then(response.body);
    log::warn("game server: status {} {}", response.status, response.error);
    then(std::nullopt);
  }));
}

void NativeHttpClient::sendFirst() {
  post(queue_.front(), [this](const std::optional<std::string>& body) { finishFirst(body); });
}

void NativeHttpClient::sendFirstLog() {
  post(logs_.front(), [this](const std::optional<std::string>&) {
    logs_.pop_front();
    if (!logs_.empty()) sendFirstLog();
  });
}

void NativeHttpClient::finishFirst(const std::optional<std::string>& body) {
  const BodyCallback callback = std::move(queue_.front().callback);
  queue_.pop_front();
  // Goes before the callback, which may post: into an emptied queue that post starts itself, and a
  // `sendFirst` after it would send the same task twice.
  if (!queue_.empty()) sendFirst();
  if (callback) callback(body);
}

}  // namespace dw

/*
 * Runs requests side by side on one libcurl multi handle, without blocking the caller. send sets
 * up a Transfer, which owns the memory that libcurl points into, and poll moves the transfers on
 * and hands finished ones to their callbacks. Nothing advances between polls. The transfers sit in
 * a std::list because their addresses must stay put while libcurl holds them.
 */
#include "platform/services/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace dw {

struct CurlHttpClient::Transfer {
  static size_t receive(char* bytes, size_t, size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    // Taking fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR, which response
    // turns into its message. A body of exactly limit bytes still passes.
    if (transfer.body.size() + count > transfer.limit) return 0;
    transfer.body.append(bytes, count);
    return count;
  }

  HttpResponse response(CURLcode result) {
    if (result == CURLE_WRITE_ERROR) return {.error = "the reply is too large"};
    if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
    // CURLE_OK only says that the exchange was completed: a 404 also ends up here, with its status
    // and body and no error.
    long status = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
    return {.status = static_cast<int>(status), .body = std::move(body)};
  }

  HttpRequest request;
  Callback callback;
  size_t limit;
  std::string body;
  // Declared before easy and so destroyed after it, as the handle refers to this list.
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
};

CurlHttpClient::CurlHttpClient(Limits limits) : limits_(limits) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
  // Easy handles have to leave the multi handle before they are cleaned up. Callbacks of
  // unfinished transfers are not called.
  for (Transfer& transfer : transfers_) curl_multi_remove_handle(multi_, transfer.easy.get());
  transfers_.clear();
  curl_multi_cleanup(multi_);
  curl_global_cleanup();
}

void CurlHttpClient::send(HttpRequest request, Callback callback) {
  Transfer& transfer =
      transfers_.emplace_back(Transfer{std::move(request), std::move(callback), limits_.replyBytes});
  // The empty header stops libcurl from announcing a larger body with "Expect: 100-continue" and
  // waiting for the server's consent.
  curl_slist* headers = curl_slist_append(nullptr, "Expect:");
  for (const auto& [name, value] : transfer.request.headers) {
    // A token comes from outside, and a line break in it would start a header of its own.
    if (value.find_first_of("\r\n") == std::string::npos) {
      headers = curl_slist_append(headers, (name + ": " + value).c_str());
    }
  }
  transfer.headers.reset(headers);

  CURL* easy = transfer.easy.get();
  curl_easy_setopt(easy, CURLOPT_URL, transfer.request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // Requests to this machine bypass a proxy that the environment may set.
  curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
  // The defaults, spelled out: a session token must never go to a server that only claims the name.
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  // Limits the whole transfer, connecting included.
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.timeout.count()));
  // Keeps libcurl from using signals for its timeouts, as they would affect the whole process.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // When a reused connection dies, libcurl sends the request again, and the server may apply it twice.
  curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  if (transfer.request.method == HttpRequest::Method::Post) {
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(transfer.request.body.size()));
    // libcurl does not copy these bytes; they stay in the transfer until poll erases it. The
    // explicit size lets a body contain zero bytes.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.request.body.data());
  }
  curl_multi_add_handle(multi_, easy);
}

void CurlHttpClient::poll() {
  int count = 0;
  curl_multi_perform(multi_, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
    const auto transfer =
        std::ranges::find(transfers_, message->easy_handle, [](auto& t) { return t.easy.get(); });
    // Read before the handle is removed, which invalidates message.
    const HttpResponse response = transfer->response(message->data.result);
    const Callback callback = std::move(transfer->callback);
    curl_multi_remove_handle(multi_, transfer->easy.get());
    transfers_.erase(transfer);
    // Called last, when the transfer is already gone, so the callback can send again, and a throw
    // leaves the list consistent.
    callback(response);
  }
}

bool CurlHttpClient::idle() const {
  return transfers_.empty();
}

}  // namespace dw

/*
 * Sends a GET to one service at a time; a status other than 200 moves on to the next index, while
 * a 200 ends the search even if its body holds no address.
 */
#include "session/net/AddressLookup.h"

#include <array>
#include <nlohmann/json.hpp>

#include "core/Services.h"

namespace dw {
namespace {

using Found = std::function<void(const std::string&)>;

/// Where the reply of each service holds the address.
constexpr std::array kAddressField = {"query", "ip"};

void ask(HttpClient& http, const std::vector<std::string>& services, size_t index, const Found& found) {
  // Services pair with fields by index, so the shorter list sets the end: of three services, the
  // third is never asked.
  if (index >= std::min(services.size(), kAddressField.size())) return;

  HttpRequest request;
  request.method = HttpRequest::Method::Get;
  request.url = services[index];
  http.send(std::move(request), [&http, services, index, found](const HttpResponse& response) {
    if (response.status != 200) return ask(http, services, index + 1, found);
    const auto reply = nlohmann::json::parse(response.body, nullptr, false);
    const auto address = reply.find(kAddressField[index]);
    if (address != reply.end() && address->is_string()) found(address->get<std::string>());
  });
}

}  // namespace

void lookUpPublicAddress(HttpClient& http, const std::vector<std::string>& services, Found found) {
  ask(http, services, 0, found);
}

}  // namespace dw

#pragma once

#include <functional>
#include <string>
#include <vector>

namespace dw {

class HttpClient;

/// Asks for the device's public address: the first of `services`, and the second when that one fails.
/// `found` runs at most once; guard it with the lifetime of whatever it writes to.
void lookUpPublicAddress(HttpClient& http, const std::vector<std::string>& services,
                         std::function<void(const std::string& address)> found);

}  // namespace dw

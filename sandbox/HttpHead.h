#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "sandbox/Server.h"

namespace dw::sandbox::http {

inline constexpr size_t kMaxHeadBytes = 16 << 10;
inline constexpr size_t kMaxBodyBytes = 8 << 20;
// The forms of the account service and the pay page are a few fields; only game requests carry records.
inline constexpr size_t kMaxFormBytes = 16 << 10;

/// What the head of a request makes of it: an error status, or the length of the body to wait for.
struct Head {
  int status = 0;
  size_t bodyLength = 0;
  bool expectsContinue = false;
};

/// `head` is everything before the blank line that ends it. Fills the path and the fields of `request`.
Head readHead(std::string_view head, Request& request);

/// A whole answer that closes the connection; its type follows the path that it answers.
std::string responseOf(int status, std::string_view path, std::string_view body);

}  // namespace dw::sandbox::http

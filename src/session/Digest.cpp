/*
 * Hashes a text with libsodium's unkeyed generic hash to 16 bytes, each written as two lower-case
 * hex digits, so 10 becomes 0a.
 */
#include "session/Digest.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>

namespace dw {

std::string oneWayDigest(std::string_view text) {
  std::array<unsigned char, 16> hash{};
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(text.data()),
                     text.size(), nullptr, 0);
  return fmt::format("{:02x}", fmt::join(hash, ""));
}

}  // namespace dw

/*
 * Draws random tokens and codes, and hashes tokens and passwords, all through libsodium, which
 * each public function starts before use.
 */
#include "sandbox/Secrets.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <stdexcept>

namespace dw::sandbox {
namespace {

using Bytes = std::array<unsigned char, 24>;

// sodium_init returns 1 when the library already runs, so repeated calls are fine and only a
// negative result is a failure.
void startSodium() {
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

std::string hex(const Bytes& bytes) {
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace

std::string newToken() {
  startSodium();
  Bytes bytes;
  randombytes_buf(bytes.data(), bytes.size());
  return hex(bytes);
}

std::string newVerificationCode() {
  startSodium();
  // The bound itself is never drawn, so the range is 0 to 999999; 42 becomes "000042".
  return fmt::format("{:06}", randombytes_uniform(1'000'000));
}

// Uses no key or salt, so the same token gives the same 48 hex digits each time and can be looked
// up by its hash.
std::string hashToken(std::string_view token) {
  startSodium();
  Bytes hash;
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(token.data()),
                     token.size(), nullptr, 0);
  return hex(hash);
}

std::string hashPassword(std::string_view password, HashEffort effort) {
  startSodium();
  const bool full = effort == HashEffort::Full;
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hash, password.data(), password.size(),
                        full ? crypto_pwhash_OPSLIMIT_INTERACTIVE : crypto_pwhash_OPSLIMIT_MIN,
                        full ? crypto_pwhash_MEMLIMIT_INTERACTIVE : crypto_pwhash_MEMLIMIT_MIN) != 0) {
    throw std::runtime_error("out of memory while hashing a password");
  }
  // The text includes the salt and the cost settings, which is why passwordMatches needs no
  // HashEffort.
  return hash;
}

bool passwordMatches(const std::string& hash, std::string_view password) {
  startSodium();
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace dw::sandbox

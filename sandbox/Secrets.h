#pragma once

#include <string>
#include <string_view>

// Secrets come from the system's generator, never from the seeded one that rolls loot.
namespace dw::sandbox {

std::string newToken();
/// Six digits.
std::string newVerificationCode();
/// What is stored in place of a token or a session.
std::string hashToken(std::string_view token);

enum class HashEffort { Full, ForMemoryOnly };
std::string hashPassword(std::string_view password, HashEffort effort);
bool passwordMatches(const std::string& hash, std::string_view password);

}  // namespace dw::sandbox

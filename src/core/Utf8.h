#pragma once

#include <string>
#include <string_view>

// Limits on what a player types count characters, not bytes. Invalid input reads as U+FFFD.
namespace dw {

std::string utf8Repair(std::string_view text);
size_t utf8Length(std::string_view text);
/// `count` characters from the character `first` on.
std::string utf8Substring(std::string_view text, size_t first, size_t count = std::string_view::npos);
std::u32string utf8Decode(std::string_view text);
std::string utf8Encode(std::u32string_view characters);

}  // namespace dw

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dw::sandbox {

/// A name as it is kept: trimmed of spaces of any kind at both ends. Nothing when it is not valid UTF-8,
/// holds a control or format character (zero-width and direction marks among them), is blank, or is longer
/// than `maxLength` characters once trimmed.
std::optional<std::string> cleanName(std::string_view text, size_t maxLength);

/// What two names are compared by: the same for names that only differ by case or by the form of a letter
/// (full-width, ligatures, composed accents).
std::string nameKey(std::string_view name);

}  // namespace dw::sandbox

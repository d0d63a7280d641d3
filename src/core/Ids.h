#pragma once

#include <fmt/format.h>

#include <charconv>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace dw {

/// The id of a kind of thing: digits kept as text, sorted as text. Each tag makes a distinct type.
template <class Tag>
class Id {
 public:
  Id() = default;
  explicit Id(std::string_view text) : text_(text) {}
  static Id fromNumber(int64_t number) { return Id(std::to_string(number)); }

  const std::string& str() const { return text_; }
  bool empty() const { return text_.empty(); }

  /// The value of the digits, for ids whose range has a meaning; 0 when it is no number.
  int64_t number() const {
    int64_t value = 0;
    const char* end = text_.data() + text_.size();
    return std::from_chars(text_.data(), end, value).ptr == end ? value : 0;
  }

  auto operator<=>(const Id&) const = default;
  bool operator==(const Id&) const = default;
  bool operator==(std::string_view text) const { return text_ == text; }

 private:
  std::string text_;
};

using EnemyId = Id<struct EnemyIdTag>;
using EngineId = Id<struct EngineIdTag>;
using EventId = Id<struct EventIdTag>;
using HeroId = Id<struct HeroIdTag>;
using ItemId = Id<struct ItemIdTag>;
using SkillId = Id<struct SkillIdTag>;
using StateId = Id<struct StateIdTag>;
using TalentId = Id<struct TalentIdTag>;

}  // namespace dw

template <class Tag>
struct std::hash<dw::Id<Tag>> {
  size_t operator()(const dw::Id<Tag>& id) const { return std::hash<std::string>()(id.str()); }
};

template <class Tag>
struct fmt::formatter<dw::Id<Tag>> : fmt::formatter<std::string_view> {
  auto format(const dw::Id<Tag>& id, fmt::format_context& context) const {
    return fmt::formatter<std::string_view>::format(id.str(), context);
  }
};

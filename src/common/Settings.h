#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace dw {

class WritableDir;

/// A setting's name in the file, its type and its default.
template <class T>
struct SettingTag {
  std::string_view name;
  T fallback;
};

/// A setting that is a JSON object of its own: a record that the client keeps between runs. Absent by
/// default.
struct ObjectSettingTag {
  std::string_view name;
};

namespace setting {
inline constexpr SettingTag<bool> AUTO_TEAMSKILL{"AUTO_TEAMSKILL", true};
inline constexpr SettingTag<bool> AUTO_SKILL{"AUTO_SKILL", true};
inline constexpr SettingTag<bool> AUTO_ATTACK{"AUTO_ATTACK", true};
inline constexpr SettingTag<bool> SOUND_CONTROL{"SOUND_CONTROL", true};
inline constexpr SettingTag<bool> MUSIC_CONTROL{"MUSIC_CONTROL", true};
inline constexpr SettingTag<bool> PUSH_CONTROL{"PUSH_CONTROL", true};
/// The storehouse's order: 2 by id, 3 by count, 4 by quality.
inline constexpr SettingTag<int> SORT_TAG_ITEM{"SORT_TAG_ITEM", 2};
inline const SettingTag<std::string> SORT_TAG{"SORT_TAG", "heroLv"};
inline constexpr SettingTag<double> GAME_SPEED{"GAME_SPEED", 1};
/// Decompose the replaced equipment after a swap.
inline constexpr SettingTag<bool> auto_break{"auto_break", true};
/// The creation screen has played its full opening once.
inline constexpr SettingTag<bool> iscreatehero{"iscreatehero", false};
/// A campaign result that asks for a tour, from its post until the client knows whether the server applied
/// it.
inline constexpr ObjectSettingTag resultInDoubt{"resultInDoubt"};
/// Spends whose reply was lost, of one player, until a read of that player tells whether they went through.
inline constexpr ObjectSettingTag spendsInDoubt{"spendsInDoubt"};
}  // namespace setting

/// The local settings, one JSON object in "local_config", readable by its owner only. A damaged file or value
/// gives the defaults, a key that is no setting's is dropped, and the file is written whole again at once.
class Settings {
 public:
  explicit Settings(const WritableDir& dir);

  /// An absent value takes its default, in memory.
  template <class T>
  T loadSetting(const SettingTag<T>& tag);

  /// In memory only; it reaches the file with the next save.
  template <class T>
  void set(const SettingTag<T>& tag, const std::type_identity_t<T>& value);

  template <class T>
  void saveSetting(const SettingTag<T>& tag, const std::type_identity_t<T>& value) {
    set(tag, value);
    save(tag.name);
  }
  void saveSetting() { save(""); }

  /// The object's JSON text, or std::nullopt when there is none.
  std::optional<std::string> loadSetting(const ObjectSettingTag& tag) const;
  /// Stores the object and saves; std::nullopt removes it, and saves only if it was there. Text that is not a
  /// JSON object, or one nested deeper than any record of the client, is refused: false.
  bool saveSetting(const ObjectSettingTag& tag, const std::optional<std::string_view>& object);

 private:
  void save(std::string_view changed) const;

  const WritableDir& dir_;
  std::map<std::string, std::string, std::less<>> values_;  // As JSON text.
};

}  // namespace dw

#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "core/Format.h"
#include "core/Signal.h"

namespace dw {

class SearchPaths;

inline constexpr std::array<std::string_view, 2> LOCALIZATION_LANGUAGES = {"ch", "en"};
/// The same languages as HTTP names them, so that a server can answer in the player's language.
inline constexpr std::array<std::string_view, 2> LANGUAGE_TAGS = {"zh-CN", "en"};
inline constexpr std::string_view kLanguageHeader = "Accept-Language";

/// Every text that the player reads, by key and language.
class StringStore {
 public:
  using Texts = std::array<std::string, LOCALIZATION_LANGUAGES.size()>;
  struct KeyHash : std::hash<std::string_view> {
    using is_transparent = void;
  };
  using Entries = std::unordered_map<std::string, Texts, KeyHash, std::equal_to<>>;

  /// Replaces the contents with the files below strings/. Those in strings/data/ hold the texts that
  /// tables and the server name; all others hold `MY_STRING` keys. Throws, naming file and key, on a
  /// text that lacks a language or is given twice.
  void load(const SearchPaths& paths);
  void add(std::string key, Texts texts) { entries_[std::move(key)] = std::move(texts); }

  /// An unknown code selects the first language. A change fires `languageChanged`.
  void setLanguage(std::string_view code);
  /// This thread's language while a `ThreadLanguage` holds one, else the store's.
  std::string_view getLanguage() const { return LOCALIZATION_LANGUAGES[current()]; }
  std::string_view languageTag() const { return LANGUAGE_TAGS[current()]; }
  /// The code of the first language that a list of HTTP language tags names, or "" when it names none.
  static std::string_view languageOfTags(std::string_view tags);
  void nextLanguage() { select((language_ + 1) % LOCALIZATION_LANGUAGES.size()); }

  /// The text in the current language (as `getLanguage`), or null.
  const std::string* find(std::string_view key) const;
  const Entries& entries() const { return entries_; }

  /// After the language changed, so that every open screen sets its texts again.
  Signal<> languageChanged;

 private:
  friend class ThreadLanguage;
  void select(size_t language);
  size_t current() const;

  Entries entries_;
  size_t language_ = 0;
};

StringStore& stringStore();

/// While it lives, the texts that its thread reads are in one language, whatever the store's and other
/// threads' are: a server that answers several players at once words each reply in its player's language.
class ThreadLanguage {
 public:
  /// An unknown code selects the first language; "" keeps the language that the thread reads now.
  explicit ThreadLanguage(std::string_view code);
  ~ThreadLanguage();
  ThreadLanguage(const ThreadLanguage&) = delete;
  ThreadLanguage& operator=(const ThreadLanguage&) = delete;

 private:
  std::optional<size_t> outer_;
};

/// Makes the text now in each language and gives, at each call, the one of the store's language: for a
/// label that follows a change of language, made from what may not outlive the call.
std::function<std::string()> inEveryLanguage(const std::function<std::string()>& make);

/// The store's text for a key, or the key itself.
std::string getString(std::string_view key);

bool hasString(std::string_view key);

/// A user text. A key that has none is an error in the log, and reads as the key.
std::string MY_STRING(std::string_view key);

template <class... Values>
std::string MY_STRING(std::string_view key, const Values&... values) {
  return formatText(MY_STRING(key), values...);
}

/// A value of a text that is made again when the language changes: a number, or anything with `str()`,
/// which is read again each time: an id, a table's text, a `TextKey` or a `Verbatim`. Words already in one
/// language are none of these; they go through a key or `inEveryLanguage`.
class TextValue {
 public:
  TextValue(std::integral auto number) : value_(static_cast<int64_t>(number)) {}
  TextValue(std::floating_point auto number) : value_(static_cast<double>(number)) {}
  template <class T>
  requires requires(const T& t) { t.str(); }
  TextValue(const T& text) : value_([text] { return std::string(text.str()); }) {}

  /// The value as the store's language reads it now.
  FormatValue now() const;

 private:
  std::variant<int64_t, double, std::function<std::string()>> value_;
};

/// A key of the store as a value: its text in the language of the moment.
struct TextKey {
  std::string key;
  std::string str() const { return MY_STRING(key); }
};

/// What reads alike in every language: a name that a player chose, a figure already formatted ("1.2K").
struct Verbatim {
  std::string text;
  const std::string& str() const { return text; }
};

/// The store's text for the key, formatted with the values as they read now.
std::string formatKey(std::string_view key, const std::vector<TextValue>& values);

}  // namespace dw

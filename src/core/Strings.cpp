/*
 * Loads texts into one table, with a string per language under each key, and looks them up in the
 * current language. User keys are stored with a "loc_" prefix and data keys bare, so `getString`
 * takes a key as stored, while `MY_STRING` and `hasString` add the prefix. Texts that must follow
 * a change of language are either looked up again at each use or made beforehand in each language.
 */
#include "core/Strings.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ranges>
#include <stdexcept>
#include <utility>

#include "core/Files.h"
#include "core/Log.h"

namespace dw {
namespace {

// Set by a ThreadLanguage; the store's own language applies without one.
thread_local std::optional<size_t> threadLanguage;

size_t languageOf(std::string_view code) {
  const auto found = std::ranges::find(LOCALIZATION_LANGUAGES, code);
  return found == LOCALIZATION_LANGUAGES.end() ? 0 : found - LOCALIZATION_LANGUAGES.begin();
}

std::string userKey(std::string_view key) {
  return std::string("loc_").append(key);
}

void loadFile(const Path& path, StringStore::Entries& entries) {
  const bool isData = path.native().find("/strings/data/") != std::string::npos;
  const auto file = nlohmann::json::parse(readFile(path).value_or(""));
  for (const auto& [key, value] : file.items()) {
    StringStore::Texts texts;
    for (size_t i = 0; i < texts.size(); ++i) {
      const auto text = value.find(LOCALIZATION_LANGUAGES[i]);
      if (text == value.end() || !text->is_string()) {
        throw std::runtime_error(fmt::format("\"{}\" has no \"{}\" text", key, LOCALIZATION_LANGUAGES[i]));
      }
      texts[i] = *text;
    }
    const auto [entry, added] = entries.try_emplace(isData ? key : userKey(key), texts);
    // `try_emplace` leaves an existing entry alone. A repeated key passes when its texts match in
    // every language; one that differs throws.
    if (!added && entry->second != texts) {
      throw std::runtime_error(fmt::format("\"{}\" has another text in an earlier file", key));
    }
  }
}

}  // namespace

void StringStore::load(const SearchPaths& paths) {
  entries_.clear();
  for (const Path& path : paths.list("strings", ".json")) {
    try {
      loadFile(path, entries_);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}: {}", path.string(), error.what()));
    }
  }
}

void StringStore::setLanguage(std::string_view code) {
  select(languageOf(code));
}

void StringStore::select(size_t language) {
  // The new index is stored before the signal fires, so handlers already see the new choice.
  // Selecting the same language again fires nothing.
  if (std::exchange(language_, language) != language) languageChanged.emit();
}

size_t StringStore::current() const {
  return threadLanguage.value_or(language_);
}

std::string_view StringStore::languageOfTags(std::string_view tags) {
  for (const auto part : std::views::split(tags, ',')) {
    std::string_view tag(part.begin(), part.end());
    // A tag of nothing but spaces finds no position; the minimum then removes it whole instead of
    // reading past its end.
    tag.remove_prefix(std::min(tag.find_first_not_of(' '), tag.size()));
    // Only the primary part counts: " zh-TW;q=0.8" becomes "zh", which matches "zh-CN" and gives
    // "ch". Weights are ignored, so the order in the list decides, and the comparison is
    // case-sensitive.
    const std::string_view primary = tag.substr(0, tag.find_first_of("-;"));
    for (size_t i = 0; i < LANGUAGE_TAGS.size(); ++i) {
      if (primary == LANGUAGE_TAGS[i].substr(0, LANGUAGE_TAGS[i].find('-'))) return LOCALIZATION_LANGUAGES[i];
    }
  }
  return "";
}

const std::string* StringStore::find(std::string_view key) const {
  const auto entry = entries_.find(key);
  // Points into the table, so it must not be kept across a `load`, which clears the entries.
  return entry == entries_.end() ? nullptr : &entry->second[current()];
}

ThreadLanguage::ThreadLanguage(std::string_view code) : outer_(threadLanguage) {
  if (!code.empty()) threadLanguage = languageOf(code);
}

ThreadLanguage::~ThreadLanguage() {
  // Restores what the constructor saved, so nested instances must end in reverse order, as scoped
  // variables do.
  threadLanguage = outer_;
}

StringStore& stringStore() {
  static StringStore store;
  return store;
}

std::string getString(std::string_view key) {
  const std::string* text = stringStore().find(key);
  return text ? *text : std::string(key);
}

bool hasString(std::string_view key) {
  return stringStore().find(userKey(key)) != nullptr;
}

std::string MY_STRING(std::string_view key) {
  if (const std::string* text = stringStore().find(userKey(key))) return *text;
  log::error("no text for the key \"{}\"", key);
  return std::string(key);
}

FormatValue TextValue::now() const {
  if (const auto* words = std::get_if<std::function<std::string()>>(&value_)) return FormatValue((*words)());
  if (const auto* whole = std::get_if<int64_t>(&value_)) return FormatValue(*whole);
  return FormatValue(std::get<double>(value_));
}

std::string formatKey(std::string_view key, const std::vector<TextValue>& values) {
  std::vector<FormatValue> now;
  now.reserve(values.size());
  for (const TextValue& value : values) now.push_back(value.now());
  return formatValues(MY_STRING(key), now);
}

std::function<std::string()> inEveryLanguage(const std::function<std::string()>& make) {
  StringStore::Texts texts;
  for (size_t language = 0; language < texts.size(); ++language) {
    // Lasts for one round of the loop, so `make` reads this language and the thread's earlier one
    // returns afterwards, even if `make` throws.
    const ThreadLanguage in(LOCALIZATION_LANGUAGES[language]);
    texts[language] = make();
  }
  return [texts = std::move(texts)] {
    const auto language = std::ranges::find(LOCALIZATION_LANGUAGES, stringStore().getLanguage());
    return texts[static_cast<size_t>(language - LOCALIZATION_LANGUAGES.begin())];
  };
}

}  // namespace dw

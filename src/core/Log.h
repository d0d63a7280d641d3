#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

/// Plain console lines. An error means a fault of ours, so it fails any test that did not expect it;
/// trouble from outside (a lost connection, a damaged file) is a warning.
namespace dw::log {

enum class Level { Debug, Info, Warning, Error };

void write(Level level, std::string_view line);

/// Debug lines reach the console only when asked for; captures always get them.
void showDebug(bool shown);

template <class... Values>
void debug(fmt::format_string<Values...> format, Values&&... values) {
  write(Level::Debug, fmt::vformat(format, fmt::make_format_args(values...)));
}

template <class... Values>
void info(fmt::format_string<Values...> format, Values&&... values) {
  write(Level::Info, fmt::vformat(format, fmt::make_format_args(values...)));
}

template <class... Values>
void warn(fmt::format_string<Values...> format, Values&&... values) {
  write(Level::Warning, fmt::vformat(format, fmt::make_format_args(values...)));
}

template <class... Values>
void error(fmt::format_string<Values...> format, Values&&... values) {
  write(Level::Error, fmt::vformat(format, fmt::make_format_args(values...)));
}

/// While it lives, lines go here and not to the console or to an older capture.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  /// Every line so far, each ended by a line break.
  const std::string& text() const { return text_; }
  bool contains(std::string_view piece) const { return text_.find(piece) != std::string::npos; }
  const std::vector<std::string>& errors() const { return errors_; }
  void clear();

 private:
  friend void write(Level, std::string_view);

  std::string text_;
  std::vector<std::string> errors_;
};

}  // namespace dw::log

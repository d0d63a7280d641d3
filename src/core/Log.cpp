/*
 * Sends each line, prefixed by its level, to the newest living capture, or to the console when
 * there is none. One mutex guards the capture list, the debug switch and the writes into a
 * capture.
 */
#include "core/Log.h"

#include <cstdio>
#include <mutex>

namespace dw::log {
namespace {

std::mutex mutex;  // The sandbox logs from its listener's threads.
std::vector<Capture*> captures;
bool debugShown = false;

}  // namespace

void write(Level level, std::string_view line) {
  const std::string_view prefix = level == Level::Error     ? "error: "
                                  : level == Level::Warning ? "warning: "
                                                            : "";
  const std::string text = fmt::format("{}{}\n", prefix, line);
  const std::scoped_lock lock(mutex);
  if (!captures.empty()) {
    captures.back()->text_ += text;
    // Keeps the bare line, without the prefix and line break that `text_` gets.
    if (level == Level::Error) captures.back()->errors_.emplace_back(line);
    return;
  }
  if (level == Level::Debug && !debugShown) return;
  // Relies on the order of `Level`: Debug and Info go to stdout, Warning and Error to stderr.
  std::FILE* stream = level <= Level::Info ? stdout : stderr;
  std::fwrite(text.data(), 1, text.size(), stream);
  std::fflush(stream);
}

void showDebug(bool shown) {
  const std::scoped_lock lock(mutex);
  debugShown = shown;
}

Capture::Capture() {
  const std::scoped_lock lock(mutex);
  captures.push_back(this);
}

Capture::~Capture() {
  const std::scoped_lock lock(mutex);
  std::erase(captures, this);
}

void Capture::clear() {
  const std::scoped_lock lock(mutex);
  text_.clear();
  errors_.clear();
}

}  // namespace dw::log

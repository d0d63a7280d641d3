/*
 * Adds the shared display options to a command line and hands over a checked screen size.
 */
#pragma once

#include <CLI/CLI.hpp>

#include "core/Format.h"
#include "platform/scene/Geometry.h"

namespace dw {

/// --language and --size, which the game and its driver share.
inline void addDisplayOptions(CLI::App& program, std::string& language, std::function<void(Size)> setSize) {
  program.add_option("--language", language, "The language to start in")->check(CLI::IsMember({"ch", "en"}));
  // `setSize` is captured by value because parsing calls this after the function has returned.
  const auto readSize = [setSize](const std::string& text) {
    const auto sides = split(text, 'x');
    const auto side = [&](size_t i) {
      // A wrong number of sides or an unreadable one becomes 0, which the range check refuses.
      const int64_t pixels = sides.size() == 2 ? parseInteger(sides[i]).value_or(0) : 0;
      if (pixels < 100 || pixels > 8000) throw CLI::ValidationError("--size", "give it as in 640x1280");
      return static_cast<float>(pixels);
    };
    setSize({side(0), side(1)});
  };
  program.add_option_function<std::string>("--size", readSize, "The screen in pixels")->option_text("WxH");
}

}  // namespace dw

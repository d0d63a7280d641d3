#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "core/Files.h"
#include "platform/render/Frame.h"

namespace dw {

struct DigitFont {
  struct Character {
    Frame frame;
    Vec2 offset;  ///< From the pen to the picture's top-left corner, y down.
    float advance = 0;
  };

  float lineHeight = 0;
  std::unordered_map<char32_t, Character> characters;
};

/// The images and digit fonts under one set of search paths. Nothing is ever dropped, so frames stay valid;
/// pixels are the device's business.
class Assets {
 public:
  /// Those of the latest director.
  static Assets& current();
  static void use(const SearchPaths& paths);

  explicit Assets(SearchPaths paths) : paths_(std::move(paths)) {}

  const SearchPaths& paths() const { return paths_; }
  /// Empty on a miss. In the player's language where the picture has a copy in it.
  const Frame& image(std::string_view name);
  /// Logs an error and gives null on a miss.
  const DigitFont* digitFont(std::string_view name);

 private:
  const Frame& find(std::string_view name);
  Frame findFile(std::string_view name);
  void readSheets();

  SearchPaths paths_;
  std::map<std::string, Texture> textures_;
  std::map<std::string, Frame, std::less<>> images_, sheetFrames_;
  std::map<std::string, DigitFont> digitFonts_;
  bool sheetsRead_ = false;
};

}  // namespace dw

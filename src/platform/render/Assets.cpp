/*
 * Finds images and digit fonts by name and remembers what it found. An image name goes through
 * image, which tries the current language first, and then find, which looks in the cache, then for
 * a file, then in the sheets. Images are only measured here: a Frame gets its size, its slices and
 * a pointer to a texture record. Assets::use picks the search paths, and each set of paths has an
 * Assets object with caches of its own.
 */
#include "platform/render/Assets.h"

#include <SDL_image.h>

#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "core/Log.h"
#include "core/Strings.h"

namespace dw {
namespace {

Assets* currentAssets = nullptr;
// Counts over all Assets objects, so a change of search paths does not start the numbers again.
std::size_t textureCount = 0;

/// The text after ` name=` in a tag or line, without its quotes.
std::string valueOf(std::string_view text, std::string_view name) {
  const std::string key = std::string(name) + '=';
  auto at = text.find(key);
  // Only a match after white space counts: in a tag with stroke-width="2" width="64", a search for
  // width passes over the first and gives 64.
  while (at != text.npos && (at == 0 || !std::isspace(static_cast<unsigned char>(text[at - 1])))) {
    at = text.find(key, at + 1);
  }
  if (at == text.npos) return {};
  text.remove_prefix(at + key.size());
  // A quoted value ends at the same kind of quote, a bare one at the next space.
  const bool quoted = text.starts_with('"') || text.starts_with('\'');
  return std::string(quoted ? text.substr(1, text.find(text[0], 1) - 1) : text.substr(0, text.find(' ')));
}

// 0 when the value is missing or does not start with a number.
float numberOf(std::string_view text, std::string_view name) {
  float number = 0;
  std::istringstream(valueOf(text, name)) >> number;
  return number;
}

Rect readRect(const std::string& text) {
  Rect rect;
  std::istringstream(text) >> rect.x >> rect.y >> rect.width >> rect.height;
  return rect;
}

// Reads only the root tag: most images are measured far more often than drawn.
Frame measureSvg(const Path& path) {
  std::ifstream file(path);
  std::string root;
  // Splitting at '>' leaves the svg start tag in `root`, past any declaration that stands before
  // it.
  while (std::getline(file, root, '>') && root.find("<svg") == root.npos) {
  }
  Frame frame;
  frame.rect = {0, 0, numberOf(root, "width"), numberOf(root, "height")};
  // A drawing without width or height takes its size from the viewBox: "0 0 24 32" gives 24 by 32,
  // and the origin is dropped.
  if (frame.rect.empty()) frame.rect = {{}, readRect(valueOf(root, "viewBox")).size()};
  Insets slices;
  // The slices are set only when all four numbers can be read.
  if (std::istringstream(valueOf(root, "data-slice")) >> slices.left >> slices.top >> slices.right >>
      slices.bottom) {
    frame.slices = slices;
  }
  return frame;
}

// An image that cannot be loaded gives an empty frame, which findFile logs.
Frame measureBitmap(const Path& path) {
  Frame frame;
  if (SDL_Surface* surface = IMG_Load(path.c_str())) {
    frame.rect = {0, 0, surface->w, surface->h};
    SDL_FreeSurface(surface);
  }
  return frame;
}

}  // namespace

Assets& Assets::current() {
  if (!currentAssets) use(SearchPaths::shipped());
  return *currentAssets;
}

void Assets::use(const SearchPaths& paths) {
  static std::map<std::vector<Path>, Assets> known;
  // Objects stay in the map, so going back to earlier paths finds their caches filled, and
  // references to an Assets outlast a switch.
  currentAssets = &known.try_emplace(paths.roots(), paths).first->second;
}

Frame Assets::findFile(std::string_view name) {
  const std::string given(name), vector = Path(given).replace_extension(".svg").string();
  // "icon.png" is sought as images/icon.png, images/icon.svg, icon.png and then icon.svg.
  for (const std::string& candidate : {"images/" + given, "images/" + vector, given, vector}) {
    const auto path = paths_.find(candidate);
    if (!path) continue;
    const bool isVector = path->extension() == ".svg";
    Frame frame = isVector ? measureSvg(*path) : measureBitmap(*path);
    // The first file that exists decides: when it has no size, the later candidates are not tried.
    if (frame.rect.empty()) {
      log::error("{}: not an image, or one without a size", path->string());
      return {};
    }
    // Keyed by the path found, so names that lead to the same file share one texture and one
    // number.
    const auto [entry, added] = textures_.try_emplace(path->string());
    if (added) entry->second = {textureCount++, path->string(), frame.size(), isVector};
    frame.texture = &entry->second;
    return frame;
  }
  return {};
}

void Assets::readSheets() {
  sheetsRead_ = true;
  for (const Path& path : paths_.list("images", ".sheet")) {
    pugi::xml_document document;
    document.load_file(path.c_str());
    const auto sheet = document.child("Sheet");
    const Frame whole = findFile(sheet.attribute("image").value());
    if (!whole) log::error("{}: not a sheet, or its image is missing", path.string());
    for (const auto frame : sheet.children("Frame")) {
      // The first frame of a name stays; a later one does not replace it.
      sheetFrames_.try_emplace(frame.attribute("name").value(),
                               whole.part(readRect(frame.attribute("rect").value())));
    }
  }
}

// With the language "de", "title.png" is first sought as "de/title.png". The language is part of
// the cached name, so a change of language needs no clearing of the cache.
const Frame& Assets::image(std::string_view name) {
  // A picture with words in it has a copy for each other language, in a folder named after the language.
  if (const Frame& local = find(fmt::format("{}/{}", stringStore().getLanguage(), name))) return local;
  return find(name);
}

const Frame& Assets::find(std::string_view name) {
  if (const auto known = images_.find(name); known != images_.end()) return known->second;
  Frame frame = findFile(name);
  if (!frame) {
    // Only when no file has the name, so a file comes before a sheet's frame.
    if (!sheetsRead_) readSheets();
    if (const auto inSheet = sheetFrames_.find(name); inSheet != sheetFrames_.end()) frame = inSheet->second;
  }
  // Misses are stored too, as empty frames, so a missing name is searched for once.
  return images_.emplace(name, frame).first->second;
}

const DigitFont* Assets::digitFont(std::string_view name) {
  const Path file = Path(name).replace_extension(".fnt");
  // Only fonts that were found are remembered; a missing one is sought and logged again at each
  // call.
  if (const auto known = digitFonts_.find(file.string()); known != digitFonts_.end()) return &known->second;
  auto content = paths_.read(file.string());
  if (!content) content = paths_.read("images/" + file.string());
  if (!content) {
    log::error("missing digit font \"{}\"", name);
    return nullptr;
  }
  DigitFont& font = digitFonts_[file.string()];
  Frame page;
  std::istringstream lines(*content);
  for (std::string line; std::getline(lines, line);) {
    const auto number = [&](std::string_view key) { return numberOf(line, key); };
    if (line.starts_with("common ")) {
      font.lineHeight = number("lineHeight");
    } else if (line.starts_with("page ")) {
      // The page is named relative to the font's folder, and findFile tries images/ itself. This
      // line has to come before the char lines, which cut their pictures from the page.
      page = loadImage((file.parent_path() / valueOf(line, "file")).string());
    } else if (line.starts_with("char ")) {
      // "char id=48 x=2 y=0 width=20 height=30 xadvance=22" gives '0' a 20 by 30 part of the page
      // and an advance of 22. The space in "char " keeps out a line that starts with "chars".
      font.characters[static_cast<char32_t>(number("id"))] = {
          page.part({number("x"), number("y"), number("width"), number("height")}),
          {number("xoffset"), number("yoffset")},
          number("xadvance")};
    }
  }
  return &font;
}

Frame loadImage(std::string_view name) {
  const Frame& frame = Assets::current().image(name);
  if (!frame) log::error("missing image \"{}\"", name);
  return frame;
}

// Unlike loadImage, adds no "missing image" line to the log, so it suits names that may well be
// absent.
bool imageExists(std::string_view name) {
  return static_cast<bool>(Assets::current().image(name));
}

}  // namespace dw

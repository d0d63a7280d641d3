/*
 * Finds the layout and style files under the search paths and keeps them as trees of
 * LayoutElement. Styles are parsed at once in the constructor, layouts when first asked for.
 * Callers work with pointers into these trees, and each element carries the file and line that its
 * faults are logged under.
 */
#include "platform/layout/LayoutFiles.h"

#include <algorithm>
#include <pugixml.hpp>

#include "core/Log.h"
#include "platform/render/Assets.h"

namespace dw {
namespace {

// The line is one more than the line breaks before the offset: two breaks give "path:3".
std::string placeOf(const Path& path, std::string_view content, std::ptrdiff_t offset) {
  const auto before = content.substr(0, static_cast<std::size_t>(offset));
  return fmt::format("{}:{}", path.string(), 1 + std::ranges::count(before, '\n'));
}

LayoutElement convert(pugi::xml_node node, const Path& path, std::string_view content) {
  // Offsets count from the start of the parsed buffer, so `content` has to be the very text that
  // was parsed.
  LayoutElement element{node.name(), {}, {}, placeOf(path, content, node.offset_debug())};
  for (const auto attribute : node.attributes())
    element.attributes.push_back({attribute.name(), attribute.value()});
  for (const auto child : node.children()) {
    // Text between tags is dropped.
    if (child.type() == pugi::node_element) element.children.push_back(convert(child, path, content));
  }
  return element;
}

LayoutElement parse(const Path& path, const char* rootTag) {
  const std::string content = readFile(path).value_or("");
  pugi::xml_document document;
  // A file that cannot be read counts as empty text and fails here as well.
  if (const auto result = document.load_buffer(content.data(), content.size()); !result) {
    log::error("{}: {}", placeOf(path, content, result.offset), result.description());
    // The empty tag marks the failure for LayoutFiles::layout.
    return {};
  }
  LayoutElement root = convert(document.document_element(), path, content);
  if (root.tag != rootTag) root.fail(fmt::format("the root must be <{}>", rootTag));
  return root;
}

}  // namespace

// With a repeated attribute the first one counts. The pointer is good only while the element
// lives.
const std::string* LayoutElement::find(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  return found == attributes.end() ? nullptr : &found->value;
}

// An absent attribute and an empty one look the same here; find tells them apart.
std::string LayoutElement::value(std::string_view name) const {
  const std::string* found = find(name);
  return found ? *found : std::string();
}

void LayoutElement::fail(std::string_view message) const {
  log::error("{}: <{} name=\"{}\">: {}", place, tag, value("name"), message);
}

// One object for each Assets, so a change of search paths brings its own files, and a change back
// finds the earlier ones still parsed.
LayoutFiles& LayoutFiles::current() {
  static std::map<const Assets*, LayoutFiles> known;
  const Assets& assets = Assets::current();
  return known.try_emplace(&assets, assets.paths()).first->second;
}

LayoutFiles::LayoutFiles(const SearchPaths& paths) {
  for (const Path& path : paths.list("layouts", "")) {
    if (path.parent_path().filename() == "styles") {
      for (const LayoutElement& style : parse(path, "Styles").children) {
        const auto [entry, added] = styles_.try_emplace(style.value("name"), style);
        if (!added) style.fail("is already at " + entry->second.place);
      }
    } else if (path.extension() == ".layout") {
      // Keyed by the bare file name, so of two layouts with one name in different folders the
      // second is logged and left out.
      const auto [entry, added] = layouts_.try_emplace(path.filename().string(), Entry{path, {}});
      if (!added) log::error("{}: has the name of {}", path.string(), entry->second.path.string());
    }
  }
}

const LayoutElement* LayoutFiles::layout(std::string_view name) {
  // A folder in the request is ignored: "menu/Ok.layout" finds the same entry as "Ok.layout".
  const auto found = layouts_.find(Path(name).filename().string());
  if (found == layouts_.end()) return nullptr;
  Entry& entry = found->second;
  // Parsed at the first request and then kept; a root with an empty tag came from a failed parse
  // and is read again.
  if (!entry.root || entry.root->tag.empty()) entry.root = parse(entry.path, "Layout");
  return &*entry.root;
}

const LayoutElement* LayoutFiles::style(std::string_view name) const {
  const auto found = styles_.find(name);
  return found == styles_.end() ? nullptr : &found->second;
}

std::vector<std::string> LayoutFiles::names() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : layouts_) names.push_back(name);
  return names;
}

}  // namespace dw

#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Files.h"

namespace dw {

/// An element of a layout or style file.
struct LayoutElement {
  struct Attribute {
    std::string name, value;
  };

  const std::string* find(std::string_view name) const;
  std::string value(std::string_view name) const;
  /// Logs a fault with the element's file and line.
  void fail(std::string_view message) const;

  std::string tag;
  std::vector<Attribute> attributes;
  std::vector<LayoutElement> children;
  std::string place;
};

/// The layout and style files under the current search paths, each parsed once.
class LayoutFiles {
 public:
  static LayoutFiles& current();

  explicit LayoutFiles(const SearchPaths& paths);

  /// Null when it is missing; one that does not parse is logged and reads as empty.
  const LayoutElement* layout(std::string_view name);
  const LayoutElement* style(std::string_view name) const;
  std::vector<std::string> names() const;

 private:
  struct Entry {
    Path path;
    std::optional<LayoutElement> root;
  };

  std::map<std::string, Entry, std::less<>> layouts_;
  std::map<std::string, LayoutElement, std::less<>> styles_;
};

}  // namespace dw

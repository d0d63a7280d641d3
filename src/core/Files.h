#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dw {

using Path = std::filesystem::path;

std::optional<std::string> readFile(const Path& path);

enum class FileAccess { Shared, OwnerOnly };

/// Writes beside the target and renames, so a write that is cut short leaves the old content.
[[nodiscard]] bool writeFile(const Path& path, std::string_view content,
                             FileAccess access = FileAccess::Shared);

/// Any text as one harmless file or folder name; different texts give different names.
std::string encodeFileName(std::string_view text);

/// Read-only resources, looked up by relative name in a list of folders; the first hit wins.
class SearchPaths {
 public:
  SearchPaths() = default;
  explicit SearchPaths(std::vector<Path> roots) : roots_(std::move(roots)) {}
  /// The written and the generated resources that came with the running program.
  static SearchPaths shipped();

  void append(Path root) { roots_.push_back(std::move(root)); }
  const std::vector<Path>& roots() const { return roots_; }

  /// A name that would leave the roots is never found: some names come from the server.
  std::optional<Path> find(std::string_view name) const;
  std::optional<std::string> read(std::string_view name) const;
  /// The files below `folder` in every root, at any depth, that end in `extension` (".json"); sorted.
  std::vector<Path> list(std::string_view folder, std::string_view extension) const;

 private:
  std::vector<Path> roots_;
};

/// The one folder that the game writes to. Names that would leave it are refused.
class WritableDir {
 public:
  /// Creates the folder; throws when it cannot.
  explicit WritableDir(Path root);
  /// $XDG_DATA_HOME/<application>, by default under ~/.local/share.
  static Path defaultPath(std::string_view application);
  /// $XDG_CACHE_HOME/<application>, by default under ~/.cache: what may be lost and made again.
  static Path cachePath(std::string_view application);

  const Path& path() const { return root_; }
  bool writeContent(std::string_view name, std::string_view content,
                    FileAccess access = FileAccess::Shared) const;
  std::optional<std::string> readContent(std::string_view name) const;
  /// Only its owner may list or enter it, and every folder made on the way.
  bool makeFolder(std::string_view name) const;
  /// Renames a folder, made owner-only, unless it is missing or the new name is taken; true when it moved.
  bool moveFolder(std::string_view from, std::string_view to) const;

 private:
  Path root_;
};

/// A new empty folder that is removed, with all in it, at the end of the scope.
class TemporaryDir {
 public:
  TemporaryDir();
  ~TemporaryDir();
  TemporaryDir(const TemporaryDir&) = delete;
  TemporaryDir& operator=(const TemporaryDir&) = delete;

  const Path& path() const { return path_; }

 private:
  Path path_;
};

}  // namespace dw

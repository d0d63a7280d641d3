/*
 * Reads and writes whole files, finds resources in a list of root folders and keeps the game's own
 * data below one writable root. SearchPaths::find and WritableDir's operations on names check them
 * with staysInside before they touch a file, then leave the content to readFile and writeFile.
 * Those report failure by an empty optional or false, whereas WritableDir and TemporaryDir throw
 * when their folder cannot be made.
 */
#include "core/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "core/Log.h"

namespace dw {
namespace {

namespace fs = std::filesystem;

// Judges the text alone, so "a/../b" is refused too. A null character would end the name early in
// system calls, which would then open another name than the one checked.
bool staysInside(std::string_view name) {
  if (name.empty() || name.find('\0') != std::string_view::npos) return false;
  const Path path(name);
  return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

bool writeAll(int file, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(file, content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    // A write may take only part of the content, and the loop goes on with the rest. An
    // interrupted one returns -1, counts as 0 bytes here and is tried again.
    content.remove_prefix(static_cast<size_t>(std::max<ssize_t>(written, 0)));
  }
  return true;
}

}  // namespace

std::optional<std::string> readFile(const Path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string content(size, '\0');
  std::ifstream file(path, std::ios::binary);
  // An empty file reads as an empty string, while one that cannot be opened or has shrunk since it
  // was measured gives nothing.
  if (!file.read(content.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return content;
}

bool writeFile(const Path& path, std::string_view content, FileAccess access) {
  // In the target's own folder, because a rename cannot cross file systems. The process id keeps
  // two running programs from sharing one temporary file.
  const std::string beside = fmt::format("{}.{}.tmp", path.string(), ::getpid());
  ::unlink(beside.c_str());
  const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
  const int file = ::open(beside.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (file < 0) return false;
  // The data must reach the disk before the rename, or a power cut could leave the new name with
  // incomplete content.
  const bool written = writeAll(file, content) && ::fsync(file) == 0;
  // The close stands first so that the file is closed even when writing failed.
  if (::close(file) == 0 && written && ::rename(beside.c_str(), path.c_str()) == 0) return true;
  ::unlink(beside.c_str());
  return false;
}

std::string encodeFileName(std::string_view text) {
  // No other text encodes to a lone "%", since elsewhere two hex digits follow it.
  if (text.empty()) return "%";
  std::string name;
  for (const unsigned char byte : text) {
    // Dots and slashes are encoded as well, so ".." becomes "%2E%2E" and cannot climb a folder.
    if (byte < 0x80 && (std::isalnum(byte) || byte == '-' || byte == '_')) {
      name += static_cast<char>(byte);
    } else {
      name += fmt::format("%{:02X}", byte);
    }
  }
  return name;
}

SearchPaths SearchPaths::shipped() {
  // Two levels up from the program: /opt/game/bin/play looks in /opt/game/share/dawnward.
  const Path share = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "dawnward";
  return SearchPaths({share / "res", share / "generated"});
}

std::optional<Path> SearchPaths::find(std::string_view name) const {
  if (!staysInside(name)) return std::nullopt;
  for (const Path& root : roots_) {
    std::error_code error;
    if (Path path = root / name; fs::is_regular_file(path, error)) return path;
  }
  return std::nullopt;
}

std::optional<std::string> SearchPaths::read(std::string_view name) const {
  const auto path = find(name);
  return path ? readFile(*path) : std::nullopt;
}

std::vector<Path> SearchPaths::list(std::string_view folder, std::string_view extension) const {
  std::vector<Path> files;
  for (const Path& root : roots_) {
    const auto before = std::ssize(files);
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing)) {
      if (entry.is_regular_file() && entry.path().native().ends_with(extension))
        files.push_back(entry.path());
    }
    // Sorts only what this root added, so files of earlier roots stay in front.
    std::sort(files.begin() + before, files.end());
  }
  return files;
}

WritableDir::WritableDir(Path root) : root_(std::move(root)) {
  // What the game keeps signs its player in: nobody else on the machine looks inside.
  if (fs::create_directories(root_)) fs::permissions(root_, fs::perms::owner_all);
}

namespace {

Path userPath(const char* variable, const Path& underHome, std::string_view application) {
  // A relative path in the variable is ignored, as if it were unset.
  if (const char* root = std::getenv(variable); root && Path(root).is_absolute())
    return Path(root) / application;
  const char* home = std::getenv("HOME");
  return Path(home ? home : ".") / underHome / application;
}

}  // namespace

Path WritableDir::defaultPath(std::string_view application) {
  return userPath("XDG_DATA_HOME", Path(".local") / "share", application);
}

Path WritableDir::cachePath(std::string_view application) {
  return userPath("XDG_CACHE_HOME", ".cache", application);
}

bool WritableDir::writeContent(std::string_view name, std::string_view content, FileAccess access) const {
  log::info("file full name = {}", (root_ / name).string());
  if (staysInside(name) && writeFile(root_ / name, content, access)) return true;
  log::warn("write file {} error", name);
  return false;
}

std::optional<std::string> WritableDir::readContent(std::string_view name) const {
  return staysInside(name) ? readFile(root_ / name) : std::nullopt;
}

bool WritableDir::makeFolder(std::string_view name) const {
  if (!staysInside(name)) return false;
  std::error_code error;
  Path folder = root_;
  for (const Path& part : Path(name)) {
    folder /= part;
    // Made one level at a time, because only newly created folders get their permissions changed;
    // those that exist keep theirs.
    if (fs::create_directory(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
    if (error) return false;
  }
  return fs::is_directory(folder, error);
}

bool WritableDir::moveFolder(std::string_view from, std::string_view to) const {
  if (!staysInside(from) || !staysInside(to)) return false;
  std::error_code error;
  // Checked beforehand, since a rename would silently replace an empty folder of the new name.
  if (!fs::is_directory(root_ / from, error) || fs::exists(root_ / to, error)) return false;
  fs::rename(root_ / from, root_ / to, error);
  if (!error) fs::permissions(root_ / to, fs::perms::owner_all, error);
  return !error;
}

TemporaryDir::TemporaryDir() {
  std::string pattern = fs::temp_directory_path() / "dawnward-XXXXXX";
  if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  path_ = pattern;
}

TemporaryDir::~TemporaryDir() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace dw

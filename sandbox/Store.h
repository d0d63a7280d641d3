#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace SQLite {
class Database;
}

namespace dw::sandbox {

/// Lower user ids are the bots'.
inline constexpr int64_t kFirstPlayerId = 10001;

/// The sandbox's one SQLite file: who the players are, and serialised records by owner and kind.
class Store {
 public:
  /// An empty path keeps everything in memory. Throws DataInUse while another store has the folder open.
  explicit Store(const std::filesystem::path& dataDir);
  ~Store();

  SQLite::Database& database() { return *database_; }

  std::optional<std::string> read(int64_t owner, const std::string& kind) const;
  void write(int64_t owner, const std::string& kind, const std::string& bytes);

  int64_t addPlayer(const std::string& identity, const std::string& name);
  void rename(int64_t player, const std::string& name);
  /// Ends the player's earlier session. Only a hash of the text is kept.
  void setSession(int64_t player, const std::string& session);

  std::optional<int64_t> playerOf(const std::string& identity) const;
  std::optional<int64_t> playerNamed(const std::string& name) const;
  std::optional<int64_t> playerInSession(const std::string& session) const;
  std::vector<int64_t> players() const;

 private:
  std::optional<int64_t> findPlayer(const char* query, const std::string& value) const;

  std::unique_ptr<SQLite::Database> database_;
};

}  // namespace dw::sandbox

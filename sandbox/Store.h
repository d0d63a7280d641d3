#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace dw::sandbox {

/// Lower user ids are the bots'.
inline constexpr int64_t kFirstPlayerId = 10001;

/// Who a player is. A guest is known by the name that its device sends, which works like a password, so only
/// a hash of it is kept. The prefixes keep a guest's name from ever opening a registered account.
std::string guestIdentity(std::string_view guest);
std::string accountIdentity(int64_t account);

/// For bringing the file of an older sandbox up to date.
bool hasColumn(SQLite::Database& database, const std::string& table, const std::string& column);

/// The sandbox's one SQLite file: who the players are, and serialised records by owner and kind.
class Store {
 public:
  /// An empty path keeps everything in memory. Throws DataInUse while another store has the folder open.
  explicit Store(const std::filesystem::path& dataDir);
  ~Store();

  SQLite::Database& database() { return *database_; }

  /// The text of a query, fixed when the program is built: no text made at run time can be one.
  class Query {
   public:
    template <std::size_t N>
    consteval Query(const char (&text)[N]) : text_(text, N - 1) {  // NOLINT(google-explicit-constructor)
      // Reading the text makes it a constant: an array that the program may write cannot be a query.
      if (text[N - 1] != '\0') throw "a query is a string literal";
    }
    std::string_view text() const { return text_; }

   private:
    std::string_view text_;
  };
  /// The statement of a query, prepared at its first use, for one use: then it is reset and lets go of what
  /// was bound.
  class Use {
   public:
    Use(const Store& store, Query query);
    ~Use();
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

    SQLite::Statement* operator->() const { return statement_; }

   private:
    SQLite::Statement* statement_;
  };

  std::optional<std::string> read(int64_t owner, const std::string& kind) const;
  void write(int64_t owner, const std::string& kind, const std::string& bytes);

  int64_t addPlayer(const std::string& identity, const std::string& name);
  void rename(int64_t player, const std::string& name);
  /// Ends the player's earlier session. Only a hash of the text is kept.
  void setSession(int64_t player, const std::string& session);
  /// Ends the session of whoever has that identity, so that nothing of it is accepted any more.
  void endSession(const std::string& identity);

  /// Keeps `player`'s place in the ranking `kind`, with the profile that the ranking shows; a value of 0 or
  /// less takes the player out of it.
  void setRank(int64_t kind, int64_t player, int64_t value, const std::string& profile);
  struct Ranked {
    int64_t player;
    int64_t value;
    std::string profile;
  };
  /// The first `count` of a ranking, the highest first and equals by id, read from its order.
  std::vector<Ranked> topRanks(int64_t kind, int count) const;
  /// The records and ranks read so far, for the work that a request costs.
  int64_t rowsRead() const { return rowsRead_; }
  /// The writes asked of the store so far: records, rank statements (those that find the row as it was too),
  /// and the bytes of the records.
  struct Writes {
    int64_t records = 0;
    int64_t ranks = 0;
    int64_t bytes = 0;
  };
  const Writes& writes() const { return writes_; }

  std::optional<int64_t> playerOf(const std::string& identity) const;
  /// Compares names as `nameKey` does.
  std::optional<int64_t> playerNamed(const std::string& name) const;
  std::optional<int64_t> playerInSession(const std::string& session) const;
  std::vector<int64_t> players() const;

 private:
  std::optional<int64_t> findPlayer(Query query, const std::string& value) const;
  /// Brings a file of an older sandbox up to date.
  void migrate();

  std::unique_ptr<SQLite::Database> database_;
  /// By the text of the query, so that two queries never share one.
  mutable std::unordered_map<std::string_view, std::unique_ptr<SQLite::Statement>> prepared_;
  mutable int64_t rowsRead_ = 0;
  Writes writes_;
};

}  // namespace dw::sandbox

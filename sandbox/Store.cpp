#include "sandbox/Store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

#include "sandbox/Secrets.h"
#include "sandbox/Server.h"

namespace dw::sandbox {
namespace {

constexpr int kSqliteBusy = 5;

// The exclusive lock lasts as long as the connection, and the system drops it when the process dies.
constexpr const char* kSchema = R"(
  PRAGMA locking_mode = EXCLUSIVE;
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  BEGIN EXCLUSIVE;
  CREATE TABLE IF NOT EXISTS players (
    id INTEGER PRIMARY KEY, identity TEXT NOT NULL UNIQUE, name TEXT NOT NULL UNIQUE, session_hash TEXT UNIQUE);
  CREATE TABLE IF NOT EXISTS records (
    owner INTEGER NOT NULL, kind TEXT NOT NULL, bytes BLOB NOT NULL, PRIMARY KEY (owner, kind));
  COMMIT;)";

std::string fileIn(const std::filesystem::path& dataDir) {
  if (dataDir.empty()) return ":memory:";
  std::filesystem::create_directories(dataDir);
  return dataDir / "sandbox.db";
}

}  // namespace

Store::Store(const std::filesystem::path& dataDir)
    : database_(
          std::make_unique<SQLite::Database>(fileIn(dataDir), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)) {
  try {
    database_->exec(kSchema);
  } catch (const SQLite::Exception& error) {
    if (error.getErrorCode() != kSqliteBusy) throw;
    throw DataInUse(fmt::format("another sandbox is using {}", dataDir.string()));
  }
}

Store::~Store() = default;

std::optional<std::string> Store::read(int64_t owner, const std::string& kind) const {
  SQLite::Statement query(*database_, "SELECT bytes FROM records WHERE owner = ? AND kind = ?");
  query.bind(1, owner);
  query.bind(2, kind);
  if (!query.executeStep()) return std::nullopt;
  return query.getColumn(0).getString();
}

void Store::write(int64_t owner, const std::string& kind, const std::string& bytes) {
  SQLite::Statement query(*database_, "REPLACE INTO records VALUES (?, ?, ?)");
  query.bind(1, owner);
  query.bind(2, kind);
  query.bindNoCopy(3, bytes.data(), static_cast<int>(bytes.size()));
  query.exec();
}

int64_t Store::addPlayer(const std::string& identity, const std::string& name) {
  SQLite::Statement query(*database_,
                          "INSERT INTO players SELECT IFNULL(MAX(id) + 1, ?), ?, ?, NULL FROM players");
  query.bind(1, kFirstPlayerId);
  query.bind(2, identity);
  query.bind(3, name);
  query.exec();
  return database_->getLastInsertRowid();
}

void Store::rename(int64_t player, const std::string& name) {
  SQLite::Statement query(*database_, "UPDATE players SET name = ? WHERE id = ?");
  query.bind(1, name);
  query.bind(2, player);
  query.exec();
}

void Store::setSession(int64_t player, const std::string& session) {
  SQLite::Statement query(*database_, "UPDATE players SET session_hash = ? WHERE id = ?");
  query.bind(1, hashToken(session));
  query.bind(2, player);
  query.exec();
}

std::optional<int64_t> Store::playerOf(const std::string& identity) const {
  return findPlayer("SELECT id FROM players WHERE identity = ?", identity);
}

std::optional<int64_t> Store::playerNamed(const std::string& name) const {
  return findPlayer("SELECT id FROM players WHERE name = ?", name);
}

std::optional<int64_t> Store::playerInSession(const std::string& session) const {
  return findPlayer("SELECT id FROM players WHERE session_hash = ?", hashToken(session));
}

std::vector<int64_t> Store::players() const {
  SQLite::Statement query(*database_, "SELECT id FROM players ORDER BY id");
  std::vector<int64_t> ids;
  while (query.executeStep()) ids.push_back(query.getColumn(0).getInt64());
  return ids;
}

std::optional<int64_t> Store::findPlayer(const char* query, const std::string& value) const {
  SQLite::Statement statement(*database_, query);
  statement.bind(1, value);
  if (!statement.executeStep()) return std::nullopt;
  return statement.getColumn(0).getInt64();
}

}  // namespace dw::sandbox

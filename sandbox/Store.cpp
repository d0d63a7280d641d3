/*
 * Keeps the players, their serialised records and the rankings in one SQLite database that a
 * single connection holds exclusively. Opening it locks the file, creates missing tables and
 * brings older rows up to date before any other method can run. Each method borrows a cached
 * statement through `Use`, binds its values and steps it. Guest names and sessions are hashed on
 * the way in and again on lookup, so the two sides must keep hashing alike.
 */
#include "sandbox/Store.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/Transaction.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <tuple>

#include "sandbox/Input.h"
#include "sandbox/Secrets.h"
#include "sandbox/Server.h"

namespace dw::sandbox {
namespace {

// SQLite's primary result code for a lock that another connection holds.
constexpr int kSqliteBusy = 5;

// The exclusive lock lasts as long as the connection, and the system drops it when the process dies.
constexpr const char* kSchema = R"(
  PRAGMA locking_mode = EXCLUSIVE;
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = NORMAL;
  PRAGMA secure_delete = ON;
  BEGIN EXCLUSIVE;
  CREATE TABLE IF NOT EXISTS players (
    id INTEGER PRIMARY KEY, identity TEXT NOT NULL UNIQUE, name TEXT NOT NULL UNIQUE, session_hash TEXT UNIQUE,
    name_key TEXT);
  CREATE TABLE IF NOT EXISTS records (
    owner INTEGER NOT NULL, kind TEXT NOT NULL, bytes BLOB NOT NULL, PRIMARY KEY (owner, kind));
  CREATE TABLE IF NOT EXISTS ranks (
    kind INTEGER NOT NULL, player INTEGER NOT NULL, value INTEGER NOT NULL, profile BLOB NOT NULL,
    PRIMARY KEY (kind, player)) WITHOUT ROWID;
  CREATE INDEX IF NOT EXISTS ranks_in_order ON ranks (kind, value DESC, player);
  COMMIT;)";

// Differs from the older "guest:" that `migrate` looks for, so an identity already hashed is never
// hashed a second time.
constexpr std::string_view kGuestPrefix = "guest#";

// The file holds every player's sign-in and sessions: only its owner may read it, its journal included, which
// SQLite makes with the file's own mode.
std::string fileIn(const std::filesystem::path& dataDir) {
  // SQLite's name for a database in memory; no folder or file is touched.
  if (dataDir.empty()) return ":memory:";
  namespace fs = std::filesystem;
  fs::create_directories(dataDir);
  fs::permissions(dataDir, fs::perms::owner_all);
  const fs::path file = dataDir / "sandbox.db";
  // Creating the file before SQLite opens it gives it the narrow mode from its first moment.
  // Without O_TRUNC, an existing database keeps its contents.
  if (const int fd = ::open(file.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600); fd >= 0) ::close(fd);
  // Files left by an earlier run may have a wider mode, so they are narrowed too. The journal
  // files are often absent, hence the overload that reports an error instead of throwing.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::error_code absent;
    fs::permissions(file.string() + suffix, fs::perms::owner_read | fs::perms::owner_write, absent);
  }
  return file;
}

}  // namespace

// The map may key on a view because a `Query` is always a literal, which lives as long as the
// program and ends in the NUL that SQLite needs. Uses of the same text share one statement, so
// they must not overlap: the end of the inner one would reset the outer.
Store::Use::Use(const Store& store, Query query) {
  auto& kept = store.prepared_[query.text()];
  if (!kept) kept = std::make_unique<SQLite::Statement>(*store.database_, query.text().data());
  statement_ = kept.get();
}

// `tryReset` returns an error code where `reset` would throw, which a destructor must not do.
// Clearing the bindings drops the pointers that `bindNoCopy` left to the caller's strings.
Store::Use::~Use() {
  statement_->tryReset();
  statement_->clearBindings();
}

bool hasColumn(SQLite::Database& database, const std::string& table, const std::string& column) {
  SQLite::Statement query(database, "SELECT 1 FROM pragma_table_info(?) WHERE name = ?");
  query.bind(1, table);
  query.bind(2, column);
  return query.executeStep();
}

std::string guestIdentity(std::string_view guest) {
  return std::string(kGuestPrefix) + hashToken(guest);
}

std::string accountIdentity(int64_t account) {
  return fmt::format("account:{}", account);
}

Store::Store(const std::filesystem::path& dataDir)
    : database_(
          std::make_unique<SQLite::Database>(fileIn(dataDir), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE)) {
  try {
    // The schema's BEGIN EXCLUSIVE is where a second sandbox on the same folder meets the lock.
    // Only that case becomes `DataInUse`; other errors pass through as they are.
    database_->exec(kSchema);
  } catch (const SQLite::Exception& error) {
    if (error.getErrorCode() != kSqliteBusy) throw;
    throw DataInUse(fmt::format("another sandbox is using {}", dataDir.string()));
  }
  migrate();
}

// Runs at every opening and skips rows that are already current. An exception before the commit
// rolls everything back, so a file is never left half converted.
void Store::migrate() {
  SQLite::Transaction transaction(*database_);
  // CREATE TABLE IF NOT EXISTS leaves an older table as it stands, so the column has to be added
  // here, and the index on it can only follow. The index is not unique: an older file with two
  // names of one key still opens.
  if (!hasColumn(*database_, "players", "name_key"))
    database_->exec("ALTER TABLE players ADD COLUMN name_key TEXT");
  database_->exec("CREATE INDEX IF NOT EXISTS players_by_name_key ON players (name_key)");

  // Earlier files kept the guests' names and no keys of the names, or keys by which names compared otherwise.
  std::vector<std::tuple<int64_t, std::string, std::string>> updates;
  {
    // The changes are collected first and the reading statement ends with this block, so the table
    // is not updated while it is being walked.
    SQLite::Statement old(*database_, "SELECT id, identity, name, name_key FROM players");
    while (old.executeStep()) {
      std::string identity = old.getColumn(1).getString();
      std::string key = nameKey(old.getColumn(2).getString());
      const bool isOldGuest = identity.starts_with("guest:");
      if (!isOldGuest && !old.getColumn(3).isNull() && key == old.getColumn(3).getString()) continue;
      // Six is the length of "guest:", so "guest:ab" becomes the identity of the guest "ab".
      if (isOldGuest) identity = guestIdentity(std::string_view(identity).substr(6));
      updates.emplace_back(old.getColumn(0).getInt64(), identity, std::move(key));
    }
  }
  for (const auto& [id, identity, key] : updates) {
    const Use update(*this, "UPDATE players SET identity = ?, name_key = ? WHERE id = ?");
    update->bind(1, identity);
    update->bind(2, key);
    update->bind(3, id);
    update->exec();
  }
  transaction.commit();
  // Moves the log into the database and cuts it to nothing, so that replaced guest names do not
  // linger there. It has to wait for the commit, since a checkpoint cannot run inside a write
  // transaction.
  if (!updates.empty()) database_->exec("PRAGMA wal_checkpoint(TRUNCATE)");
}

Store::~Store() = default;

std::optional<std::string> Store::read(int64_t owner, const std::string& kind) const {
  const Use query(*this, "SELECT bytes FROM records WHERE owner = ? AND kind = ?");
  query->bind(1, owner);
  query->bind(2, kind);
  // A lookup that finds nothing counts as well.
  ++rowsRead_;
  if (!query->executeStep()) return std::nullopt;
  return query->getColumn(0).getString();
}

void Store::setRank(int64_t kind, int64_t player, int64_t value, const std::string& profile) {
  ++writes_.ranks;
  if (value <= 0) {
    const Use query(*this, "DELETE FROM ranks WHERE kind = ? AND player = ?");
    query->bind(1, kind);
    query->bind(2, player);
    query->exec();
    return;
  }
  // Unchanged, it writes nothing.
  const Use query(*this,
                  "INSERT INTO ranks VALUES (?, ?, ?, ?) ON CONFLICT (kind, player) DO UPDATE SET "
                  "value = excluded.value, profile = excluded.profile "
                  "WHERE value != excluded.value OR profile != excluded.profile");
  query->bind(1, kind);
  query->bind(2, player);
  query->bind(3, value);
  // Bound without a copy: `profile` belongs to the caller and outlives `query`, which lets go of
  // it on return.
  query->bindNoCopy(4, profile.data(), static_cast<int>(profile.size()));
  query->exec();
}

// The index `ranks_in_order` has this very order, so SQLite stops after `count` rows without
// sorting. Player 9 with 90 and players 7 and 3 with 50 each come out as 9, 3, 7.
std::vector<Store::Ranked> Store::topRanks(int64_t kind, int count) const {
  const Use query(
      *this, "SELECT player, value, profile FROM ranks WHERE kind = ? ORDER BY value DESC, player LIMIT ?");
  query->bind(1, kind);
  query->bind(2, count);
  std::vector<Ranked> ranked;
  while (query->executeStep()) {
    ++rowsRead_;
    ranked.push_back(
        {query->getColumn(0).getInt64(), query->getColumn(1).getInt64(), query->getColumn(2).getString()});
  }
  return ranked;
}

void Store::write(int64_t owner, const std::string& kind, const std::string& bytes) {
  ++writes_.records;
  writes_.bytes += std::ssize(bytes);
  // The primary key is owner and kind, so an earlier record of the same pair is replaced.
  const Use query(*this, "REPLACE INTO records VALUES (?, ?, ?)");
  query->bind(1, owner);
  query->bind(2, kind);
  query->bindNoCopy(3, bytes.data(), static_cast<int>(bytes.size()));
  query->exec();
}

int64_t Store::addPlayer(const std::string& identity, const std::string& name) {
  // MAX without GROUP BY gives one row even for an empty table, where it is NULL and the first id
  // is taken; with 10004 as the highest, the next is 10005. An identity or name already present
  // breaks a UNIQUE rule and throws.
  const Use query(*this, "INSERT INTO players SELECT IFNULL(MAX(id) + 1, ?), ?, ?, NULL, ? FROM players");
  query->bind(1, kFirstPlayerId);
  query->bind(2, identity);
  query->bind(3, name);
  query->bind(4, nameKey(name));
  query->exec();
  return database_->getLastInsertRowid();
}

// Name and key change in one statement, because `playerNamed` searches by the key alone.
void Store::rename(int64_t player, const std::string& name) {
  const Use query(*this, "UPDATE players SET name = ?, name_key = ? WHERE id = ?");
  query->bind(1, name);
  query->bind(2, nameKey(name));
  query->bind(3, player);
  query->exec();
}

void Store::setSession(int64_t player, const std::string& session) {
  const Use query(*this, "UPDATE players SET session_hash = ? WHERE id = ?");
  query->bind(1, hashToken(session));
  query->bind(2, player);
  query->exec();
}

void Store::endSession(const std::string& identity) {
  // NULL equals nothing in SQL, so no session finds the row afterwards, and a UNIQUE column may
  // hold many NULLs.
  const Use query(*this, "UPDATE players SET session_hash = NULL WHERE identity = ?");
  query->bind(1, identity);
  query->exec();
}

std::optional<int64_t> Store::playerOf(const std::string& identity) const {
  return findPlayer("SELECT id FROM players WHERE identity = ?", identity);
}

std::optional<int64_t> Store::playerNamed(const std::string& name) const {
  return findPlayer("SELECT id FROM players WHERE name_key = ?", nameKey(name));
}

std::optional<int64_t> Store::playerInSession(const std::string& session) const {
  return findPlayer("SELECT id FROM players WHERE session_hash = ?", hashToken(session));
}

std::vector<int64_t> Store::players() const {
  const Use query(*this, "SELECT id FROM players ORDER BY id");
  std::vector<int64_t> ids;
  while (query->executeStep()) ids.push_back(query->getColumn(0).getInt64());
  return ids;
}

// Shared by the three lookups, each of which must pass the value in the form in which its column
// stores it.
std::optional<int64_t> Store::findPlayer(Query query, const std::string& value) const {
  const Use statement(*this, query);
  statement->bind(1, value);
  if (!statement->executeStep()) return std::nullopt;
  return statement->getColumn(0).getInt64();
}

}  // namespace dw::sandbox

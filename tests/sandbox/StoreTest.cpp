#include <SQLiteCpp/SQLiteCpp.h>

#include "core/Files.h"
#include "tests/sandbox/Client.h"

namespace dw::sandbox {
namespace {

using std::filesystem::perms;

/// The file and its journal, as anybody who could read them would.
std::string bytesOnDisk(const Path& folder) {
  std::string bytes;
  for (const char* name : {"sandbox.db", "sandbox.db-wal"}) bytes += readFile(folder / name).value_or("");
  return bytes;
}

// A query is a text fixed when the program is built (an array that the program may write does not compile
// either), and its statement is its text's: one made at run time cannot take another's.
static_assert(!std::is_constructible_v<Store::Query, const char*>);
static_assert(!std::is_constructible_v<Store::Query, std::string>);
static_assert(!std::is_constructible_v<Store::Query, std::string_view>);

TEST(Store, AQueryHasTheStatementOfItsTextWhereverItIsWritten) {
  const Store store("");
  static constexpr char kTwo[] = "SELECT 2";
  const auto answer = [&](Store::Query query) {
    const Store::Use use(store, query);
    EXPECT_TRUE(use->executeStep());
    return std::pair(use.operator->(), use->getColumn(0).getInt());
  };
  const auto [one, first] = answer("SELECT 1");
  const auto [two, second] = answer("SELECT 2");
  EXPECT_EQ(std::pair(first, second), std::pair(1, 2));
  EXPECT_NE(one, two);
  EXPECT_EQ(answer(kTwo), std::pair(two, 2));
}

TEST(Store, KeepsItsFilesToItsOwnerAndNoGuestsNameInTheClear) {
  const TemporaryDir temp;
  const Path folder = temp.path() / "sandbox";
  ManualClock clock;
  Server server(test::shippedData(), clock, {.dataDir = folder});
  Client guest(server, "device-4f2a9c");
  EXPECT_EQ(errorOf(guest.registerAs("Ann")), 0);

  EXPECT_EQ(std::filesystem::status(folder).permissions(), perms::owner_all);
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    EXPECT_EQ(file.status().permissions(), perms::owner_read | perms::owner_write) << file.path();
  }
  EXPECT_EQ(bytesOnDisk(folder).find("device-4f2a9c"), std::string::npos);
  EXPECT_EQ(errorOf(Client(server, "device-4f2a9c").login()), 0);
}

TEST(Store, AnOlderFileForgetsTheGuestsNamesAndKeepsTheirPlayers) {
  const TemporaryDir temp;
  const Path folder = temp.path() / "sandbox";
  ManualClock clock;
  {
    Server server(test::shippedData(), clock, {.dataDir = folder});
    EXPECT_EQ(errorOf(Client(server, "device-77").registerAs("Ann")), 0);
  }
  {
    // As the files of earlier versions kept them.
    SQLite::Database file((folder / "sandbox.db").string(), SQLite::OPEN_READWRITE);
    file.exec("UPDATE players SET identity = 'guest:device-77', name_key = NULL");
  }
  ASSERT_NE(bytesOnDisk(folder).find("device-77"), std::string::npos);
  Server server(test::shippedData(), clock, {.dataDir = folder});
  const auto reply = Client(server, "device-77").login();
  EXPECT_EQ(errorOf(reply), 0);
  EXPECT_EQ(reply.userinfocommand().user().name(), "Ann");
  EXPECT_EQ(bytesOnDisk(folder).find("device-77"), std::string::npos);
}

}  // namespace
}  // namespace dw::sandbox

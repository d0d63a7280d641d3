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

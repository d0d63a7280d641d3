/*
 * Checks that file names cannot lead out of the writable directory, and that a write either
 * replaces the whole file or fails without a trace.
 */
#include "core/Files.h"

#include <gtest/gtest.h>

namespace dw {

TEST(Files, NoNameLeavesTheWritableDirectory) {
  const TemporaryDir temp;
  const WritableDir dir(temp.path() / "data");
  ASSERT_TRUE(writeFile(temp.path() / "outside", "kept"));
  // A climbing path, an absolute path and an empty name: writing, reading and searching must
  // refuse each of them.
  for (const std::string& name :
       {std::string("../outside"), (temp.path() / "outside").string(), std::string()}) {
    EXPECT_FALSE(dir.writeContent(name, "lost")) << name;
    EXPECT_FALSE(dir.readContent(name)) << name;
    EXPECT_FALSE(SearchPaths({dir.path()}).find(name)) << name;
  }
  EXPECT_EQ(readFile(temp.path() / "outside"), "kept");
  EXPECT_EQ(encodeFileName("../a b"), "%2E%2E%2Fa%20b");
}

TEST(Files, AFailedWriteSaysSoAndLeavesNothingBehind) {
  const TemporaryDir temp;
  const WritableDir dir(temp.path());
  EXPECT_FALSE(dir.writeContent("no/folder", "x"));
  dir.makeFolder("taken");
  EXPECT_FALSE(dir.writeContent("taken", "x"));
  // The one entry left is the folder "taken"; a leftover temporary file would make it two.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.path()), {}), 1);
}

TEST(Files, AWriteReplacesTheFileAndNeverEditsItInPlace) {
  const TemporaryDir temp;
  ASSERT_TRUE(writeFile(temp.path() / "file", "old"));
  // The hard link shares the old file's data. Writing in place would change "before" too; a
  // replacement leaves it at "old".
  std::filesystem::create_hard_link(temp.path() / "file", temp.path() / "before");
  ASSERT_TRUE(writeFile(temp.path() / "file", "new"));
  EXPECT_EQ(readFile(temp.path() / "file"), "new");
  EXPECT_EQ(readFile(temp.path() / "before"), "old");
}

}  // namespace dw

/*
 * Checks that a failed open or read leaves the name of the system call and its error number in
 * LastError. One object serves both cases, so a failed Open must leave it fit to open again.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "platform/support/read_only_file_fixture.h"
#include "tarvo/platform/read_only_file.h"

namespace {

using test_support::ReadOnlyFileTest;

TEST_F(ReadOnlyFileTest, FailuresNameTheCall) {
  platform::ReadOnlyFile file;
  EXPECT_FALSE(file.Open((folder_ / "missing").string()));
  EXPECT_FALSE(file.IsOpen());
  EXPECT_STREQ(file.LastError().call, "open");
  EXPECT_EQ(file.LastError().number, ENOENT);

  // A folder opens but does not read.
  ASSERT_TRUE(file.Open(folder_.string()));
  char byte;
  EXPECT_EQ(file.Read(&byte, 1), -1);
  EXPECT_STREQ(file.LastError().call, "read");
  EXPECT_EQ(file.LastError().number, EISDIR);
}

}  // namespace

/*
 * Checks that a failed open leaves the file closed and records the Windows call and error number.
 * One object serves both attempts, so the second failure has to replace the first one's record.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include "platform/support/read_only_file_fixture.h"
#include "tarvo/platform/read_only_file.h"

namespace {

using test_support::ReadOnlyFileTest;

TEST_F(ReadOnlyFileTest, FailuresNameTheCall) {
  platform::ReadOnlyFile file;
  EXPECT_FALSE(file.Open((folder_ / "missing").string()));
  EXPECT_FALSE(file.IsOpen());
  EXPECT_STREQ(file.LastError().call, "CreateFileW");
  EXPECT_EQ(file.LastError().number, ERROR_FILE_NOT_FOUND);

  // A folder is not a file to read.
  EXPECT_FALSE(file.Open(folder_.string()));
  EXPECT_STREQ(file.LastError().call, "CreateFileW");
  EXPECT_EQ(file.LastError().number, ERROR_ACCESS_DENIED);
}

}  // namespace

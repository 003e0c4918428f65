/*
 * Checks a read-only file's life from open through partial reads and rewinding to closing or
 * reopening, on files the fixture creates in a temporary folder.
 */
#include "tarvo/platform/read_only_file.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/support/read_only_file_fixture.h"

namespace {

using test_support::ReadOnlyFileTest;

TEST_F(ReadOnlyFileTest, ReadsBytesUnchangedToTheEnd) {
  // The explicit length carries the string past its embedded NUL; the 12 bytes then come back as
  // reads of 8, 4 and 0.
  const std::string bytes("line\r\n\0\x1A\xFFtail", 12);
  platform::ReadOnlyFile file;
  ASSERT_TRUE(file.Open(Create("data.bin", bytes)));
  EXPECT_EQ(file.Length(), 12);
  char buffer[8];
  EXPECT_EQ(file.Read(buffer, 8), 8);
  EXPECT_EQ(std::string(buffer, 8), bytes.substr(0, 8));
  EXPECT_EQ(file.Read(buffer, 8), 4);  // fewer only at the end
  EXPECT_EQ(file.Read(buffer, 8), 0);
  EXPECT_TRUE(file.SeekToStart());
  EXPECT_EQ(file.Read(buffer, 2), 2);
  EXPECT_EQ(std::string(buffer, 2), "li");
}

TEST_F(ReadOnlyFileTest, AClosedFileFailsEveryCall) {
  platform::ReadOnlyFile file;
  ASSERT_TRUE(file.Open(Create("a", "bytes")));
  file.Close();
  EXPECT_FALSE(file.IsOpen());
  char byte;
  // Failure is -1 throughout, which keeps it apart from the 0 that Read gives at the end of a
  // file.
  EXPECT_EQ(file.Length(), -1);
  EXPECT_EQ(file.Read(&byte, 1), -1);
  EXPECT_FALSE(file.SeekToStart());
}

TEST_F(ReadOnlyFileTest, OpeningAnotherFileClosesTheFirst) {
  platform::ReadOnlyFile file;
  ASSERT_TRUE(file.Open(Create("a", "first")));
  ASSERT_TRUE(file.Open(Create("b", "second!")));
  // The two contents differ in length, 5 against 7, so a stale handle would show here.
  EXPECT_EQ(file.Length(), 7);
  char buffer[7];
  EXPECT_EQ(file.Read(buffer, 7), 7);
  EXPECT_EQ(std::string(buffer, 7), "second!");
}

}  // namespace

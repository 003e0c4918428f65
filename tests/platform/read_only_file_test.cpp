#include "tarvo/platform/read_only_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

class ReadOnlyFileTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("tarvo_file_" + std::to_string(::getpid()) + "_" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string Create(const std::string& name, const std::string& bytes) const {
    const std::filesystem::path path = folder_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }

  std::filesystem::path folder_;
};

TEST_F(ReadOnlyFileTest, ReadsBytesUnchangedToTheEnd) {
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

  file.Close();
  EXPECT_EQ(file.Length(), -1);
  EXPECT_EQ(file.Read(&byte, 1), -1);
  EXPECT_FALSE(file.SeekToStart());
}

TEST_F(ReadOnlyFileTest, OpeningAnotherFileClosesTheFirst) {
  platform::ReadOnlyFile file;
  ASSERT_TRUE(file.Open(Create("a", "first")));
  ASSERT_TRUE(file.Open(Create("b", "second!")));
  EXPECT_EQ(file.Length(), 7);
  char buffer[7];
  EXPECT_EQ(file.Read(buffer, 7), 7);
  EXPECT_EQ(std::string(buffer, 7), "second!");
}

}  // namespace

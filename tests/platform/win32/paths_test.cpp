/*
 * Checks how the program finds its own path and how paths are split and joined. The executable's
 * path is compared with the running test binary, while splitting and joining are checked on plain
 * strings.
 */
#include "tarvo/platform/paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(Paths, ExecutablePathIsThisProgram) {
  platform::SystemError error;
  const std::string path = platform::ExecutablePath(&error);
  EXPECT_FALSE(error);
  const std::filesystem::path program(path);
  EXPECT_TRUE(program.is_absolute()) << path;
  EXPECT_EQ(program.filename(), "tarvo_platform_tests.exe");
  EXPECT_TRUE(std::filesystem::is_regular_file(program)) << path;
}

// Both separators Windows accepts, and a drive letter, which stays with its folder.
TEST(Paths, FolderOfTakesEitherSeparator) {
  struct Row {
    const char* path;
    const char* folder;
  };
  // The whole run of separators goes with the last name: "C:/app\/radio" gives "C:/app", and
  // closing separators are dropped before "bin" is.
  for (const Row& row :
       {Row{"C:\\app\\bin\\radio.exe", "C:\\app\\bin"}, Row{"C:\\app\\bin\\\\", "C:\\app"},
        Row{"C:/app\\/radio", "C:/app"}, Row{"C:\\radio", "C:"}, Row{"bin\\radio", "bin"}}) {
    EXPECT_EQ(platform::FolderOf(row.path), row.folder) << row.path;
  }
  EXPECT_EQ(platform::JoinPath("C:\\app", "RadioFirm.bin"), "C:\\app\\RadioFirm.bin");
  // The separator must come back after a bare drive, since "C:RadioFirm.bin" would mean the
  // drive's current folder.
  EXPECT_EQ(platform::JoinPath(platform::FolderOf("C:\\radio"), "RadioFirm.bin"),
            "C:\\RadioFirm.bin");
}

}  // namespace

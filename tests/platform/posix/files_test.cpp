/*
 * Checks the temporary folder's name against TMPDIR and file removal against a real file.
 */
#include "tarvo/platform/files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

TEST(Files, TempFolderFollowsTmpdirAndEndsWithASeparator) {
  const char* saved = std::getenv("TMPDIR");
  // Copied because the setenv calls below may invalidate what getenv returned.
  const std::string restore = saved ? saved : "";
  for (const auto& [value, expected] :
       {std::pair<const char*, const char*>{"/var/tmp", "/var/tmp/"},
        {"/var/tmp/", "/var/tmp/"},
        {"", "/tmp/"}}) {
    setenv("TMPDIR", value, 1);
    EXPECT_EQ(platform::TempFolder(), expected) << value;
  }
  // A variable that was unset must be unset again; setting it to an empty text would not be the
  // same.
  if (saved) {
    setenv("TMPDIR", restore.c_str(), 1);
  } else {
    unsetenv("TMPDIR");
  }
}

TEST(Files, RemoveFileDeletesOrReportsWhy) {
  char folder[] = "/tmp/tarvo-files-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string path = std::string(folder) + "/Filetransfer.dat";
  // The unnamed stream closes at the end of this statement, so the file is complete before it is
  // removed.
  std::ofstream(path) << "data";

  EXPECT_TRUE(platform::RemoveFile(path));
  EXPECT_NE(access(path.c_str(), F_OK), 0);

  platform::SystemError error;
  // The file is already gone, so this second removal must fail.
  EXPECT_FALSE(platform::RemoveFile(path, &error));
  EXPECT_STREQ(error.call, "unlink");
  EXPECT_EQ(error.number, ENOENT);
  rmdir(folder);
}

}  // namespace

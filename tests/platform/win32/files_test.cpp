/*
 * Exercises the temporary folder lookup and file removal against the real Windows file system. The
 * first test redirects TMP through a scope object, so the process environment is shared state that
 * must be put back after each pass. The second deletes one file twice, to see both the success and
 * the error report.
 */
#include "tarvo/platform/files.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Sets an environment variable for the test and puts back what was there.
class VariableScope {
 public:
  VariableScope(const char* name, const char* value) : name_(name) {
    // Copied at once, because the _putenv_s call below can invalidate the pointer getenv returned.
    if (const char* old = std::getenv(name)) saved_ = old;
    had_ = std::getenv(name) != nullptr;
    _putenv_s(name, value);
  }
  // An empty value makes _putenv_s remove the variable, which is how one that was unset gets
  // restored.
  ~VariableScope() { _putenv_s(name_, had_ ? saved_.c_str() : ""); }

 private:
  // Not copied: the name must outlive the scope, as a literal does.
  const char* name_;
  std::string saved_;
  bool had_ = false;
};

TEST(Files, TempFolderFollowsTmpAndEndsWithASeparator) {
  const std::filesystem::path base = std::filesystem::temp_directory_path();
  const std::string folder = (base / "tarvo-files").string();
  std::filesystem::create_directories(folder);
  for (const std::string& value : {folder, folder + "\\"}) {
    const VariableScope tmp("TMP", value.c_str());
    EXPECT_EQ(platform::TempFolder(), folder + "\\") << value;
  }
  std::filesystem::remove(folder);
}

TEST(Files, RemoveFileDeletesOrReportsWhy) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("tarvo-files-" + std::to_string(GetCurrentProcessId()));
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "Filetransfer.dat").string();
  std::ofstream(path) << "data";

  EXPECT_TRUE(platform::RemoveFile(path));
  EXPECT_FALSE(std::filesystem::exists(path));

  platform::SystemError error;
  EXPECT_FALSE(platform::RemoveFile(path, &error));
  EXPECT_STREQ(error.call, "DeleteFileW");
  EXPECT_EQ(error.number, ERROR_FILE_NOT_FOUND);
  EXPECT_NE(error.Text().find("DeleteFileW: "), std::string::npos) << error.Text();
  std::filesystem::remove_all(folder);
}

}  // namespace

/*
 * Checks splitting a path into its folder and joining that folder with another file name. The
 * paths are handled as text and need not exist.
 */
#include "tarvo/platform/paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// "/opt/app/bin/" loses its separator first and then the name "bin". An empty result stands for
// the root, while a bare name gives ".".
TEST(Paths, FolderOfDropsTheNameAndTrailingSeparators) {
  struct Row {
    const char* path;
    const char* folder;
  };
  for (const Row& row :
       {Row{"/opt/app/bin/radio", "/opt/app/bin"}, Row{"/opt/app/bin/", "/opt/app"},
        Row{"/opt//radio", "/opt"}, Row{"/radio", ""}, Row{"/", ""}, Row{"radio", "."},
        Row{"", "."}, Row{"bin/radio", "bin"}}) {
    EXPECT_EQ(platform::FolderOf(row.path), row.folder) << row.path;
  }
}

TEST(Paths, JoinPathGivesBackAFileBesideTheOriginal) {
  for (const char* path : {"/opt/app/bin/radio", "/radio", "bin/radio"}) {
    const std::string beside = platform::JoinPath(platform::FolderOf(path), "RadioFirm.bin");
    EXPECT_EQ(std::filesystem::path(beside).parent_path(),
              std::filesystem::path(path).parent_path())
        << path;
  }
  // Checked apart because a bare "radio" has an empty parent path, while the joined path has ".".
  EXPECT_EQ(std::filesystem::path(platform::JoinPath(platform::FolderOf("radio"), "RadioFirm.bin")),
            std::filesystem::path(".") / "RadioFirm.bin");
}

}  // namespace

/*
 * Compares ExecutablePath with the resolved /proc/self/exe link, so the test holds wherever the
 * program lies.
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
  EXPECT_EQ(path, std::filesystem::canonical("/proc/self/exe").string());
}

}  // namespace

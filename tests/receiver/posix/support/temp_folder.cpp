// Every receiver test runs with its own temporary folder, where ports keep their transfer file.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

namespace {

class TempFolder : public testing::Environment {
 public:
  void SetUp() override {
    char folder[] = "/tmp/tarvo-receiver-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    path_ = folder;
    setenv("TMPDIR", path_.c_str(), 1);
  }
  void TearDown() override {
    unlink((path_ + "/Filetransfer.dat").c_str());
    rmdir(path_.c_str());
  }

 private:
  std::string path_;
};

const testing::Environment* const environment = testing::AddGlobalTestEnvironment(new TempFolder);

}  // namespace

/*
 * Checks where ReadPassword finds a password and when it refuses one. A named file must be closed
 * to group and others and have text on its first line; an empty path turns to the environment
 * variable instead. A refused file leaves the password unset and puts the reason in the refusal
 * text.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <string>

#include "tarvo/ntrip/password.h"
#include "tools/support/temp_folder_test.h"

namespace {

using tarvo::ntrip::ReadPassword;

const std::string kPassword = "s3cr3t-p4ss";

class PasswordFile : public test_support::TempFolderTest {
 protected:
  // The chmod sets the exact mode bits, which the process's umask would otherwise limit at
  // creation.
  std::string Write(const std::string& content, mode_t mode) {
    const std::string path = TempFolderTest::Write("password", content);
    chmod(path.c_str(), mode);
    return path;
  }
};

TEST_F(PasswordFile, AFileOnlyItsOwnerReadsGivesItsFirstLine) {
  for (const char* content : {"s3cr3t-p4ss", "s3cr3t-p4ss\n", "s3cr3t-p4ss\r\nsecond line\n"}) {
    const auto source = ReadPassword(Write(content, 0600));
    ASSERT_TRUE(source.password) << source.refusal;
    EXPECT_EQ(*source.password, kPassword);
  }
  const auto read_only = ReadPassword(Write(kPassword, 0400));
  EXPECT_TRUE(read_only.password);
}

TEST_F(PasswordFile, AFileOthersMayReadOrChangeIsRefusedWithoutShowingIt) {
  // The owner's bits stay at read and write, so the group and other bits alone decide; 0620 and
  // 0602 grant writing without reading.
  for (mode_t mode : {0640, 0604, 0620, 0602, 0660, 0644}) {
    const std::string path = Write(kPassword, mode);
    const auto source = ReadPassword(path);
    EXPECT_FALSE(source.password) << std::oct << mode;
    EXPECT_NE(source.refusal.find("chmod 600"), std::string::npos) << source.refusal;
    EXPECT_EQ(source.refusal.find(kPassword), std::string::npos);
  }
}

TEST_F(PasswordFile, AnEmptyFirstLineIsRefusedNotTakenAsAnEmptyPassword) {
  // In the last case the first line is empty once its CR LF is removed, and the text on the second
  // line must not be used instead.
  for (const char* content : {"", "\n", "\r\ns3cr3t-p4ss\n"}) {
    const auto source = ReadPassword(Write(content, 0600));
    EXPECT_FALSE(source.password) << '"' << content << '"';
    EXPECT_NE(source.refusal.find("has no password on its first line"), std::string::npos)
        << source.refusal;
  }
}

TEST_F(PasswordFile, AMissingFileOrAFolderIsRefused) {
  EXPECT_FALSE(ReadPassword(folder_ + "/none").password);
  EXPECT_NE(ReadPassword(folder_ + "/none").refusal.find("cannot open"), std::string::npos);
  EXPECT_FALSE(ReadPassword(folder_).password);
}

TEST(PasswordVariable, ComesFromTheEnvironmentWhenNoFileIsNamed) {
  setenv(tarvo::ntrip::kPasswordVariable, kPassword.c_str(), 1);
  EXPECT_EQ(ReadPassword("").password.value_or(""), kPassword);
  // With the variable unset the result is a present but empty password: an absent one would give
  // "x" here.
  unsetenv(tarvo::ntrip::kPasswordVariable);
  EXPECT_EQ(ReadPassword("").password.value_or("x"), "");
}

}  // namespace

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include "radio/support/firmware_upload.h"

namespace {

using test_support::Block;
using test_support::Bytes;
using test_support::FirmwareUploadTest;
using test_support::Image;
using test_support::Joined;
using test_support::kBlock;
using test_support::Slice;

// Each port runs its own upload: two at once, each with its own image, neither disturbs the
// other's position.
TEST_F(FirmwareUploadTest, TwoPortsUploadAtOnce) {
  test_support::PseudoTerminal other_terminal;
  CFennoPort other;
  ASSERT_EQ(other.bOpenPort(other_terminal.Name(), 9600), 1);
  struct Upload {
    CFennoPort& port;
    const test_support::PseudoTerminal& far_end;
    int type;
    const Bytes& image;
    std::uint8_t command;
  };
  const auto run = [](const Upload& upload, std::shared_future<void> go) {
    go.wait();
    std::vector<std::string> faults;
    const std::size_t blocks = upload.image.size() / kBlock;
    for (std::size_t i = 0; i <= blocks && faults.size() < 5; ++i) {
      const unsigned long sent = upload.port.dwUpdateFileCmd(upload.type, i == 0);
      const unsigned long expected = i < blocks ? (i + 1) * kBlock : 0;
      if (sent != expected) {
        faults.push_back("call " + std::to_string(i) + " answered " + std::to_string(sent));
      }
      if (i == blocks) break;
      if (upload.far_end.Receive(133) !=
          Block(upload.command, i * kBlock, Slice(upload.image, i * kBlock))) {
        faults.push_back("block " + std::to_string(i) + " differs");
      }
    }
    if (upload.port.UpdateOutcome() != tarvo::UploadOutcome::kComplete)
      faults.push_back("not complete");
    return faults;
  };
  std::promise<void> go;
  std::shared_future<void> ready = go.get_future().share();
  auto first = std::async(std::launch::async, run, Upload{port, terminal, 0, full_, 44}, ready);
  auto second =
      std::async(std::launch::async, run, Upload{other, other_terminal, 5, small_, 49}, ready);
  go.set_value();
  EXPECT_EQ(first.get(), std::vector<std::string>{});
  EXPECT_EQ(second.get(), std::vector<std::string>{});
}

// The firmware file beside the test program, removed again at the end.
class FirmwareFile {
 public:
  FirmwareFile()
      : path_(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "RadioFirm.bin") {}
  ~FirmwareFile() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  void Write(const Bytes& bytes) const {
    Remove();
    std::ofstream(path_, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  void Shrink(std::size_t size) const { std::filesystem::resize_file(path_, size); }
  void Remove() const { std::filesystem::remove_all(path_); }
  void MakeFolder() const {
    Remove();
    std::filesystem::create_directory(path_);
  }
  // True while this process holds the file open.
  bool IsOpenHere() const {
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
      std::error_code error;
      if (std::filesystem::read_symlink(entry.path(), error) == path_) return true;
    }
    return false;
  }

 private:
  std::filesystem::path path_;
};

// One test for every use of the file: tests of one program may run side by side.
TEST(FirmwareFileUpload, ReadsTheFileBesideTheProgram) {
  test_support::PseudoTerminal terminal;
  CFennoPort port;
  ASSERT_EQ(port.bOpenPort(terminal.Name(), 9600), 1);
  FirmwareFile file;
  const auto receive = [&] { return terminal.Receive(133); };

  // 300 bytes: two whole blocks, then the last 44 bytes padded with FF, and the file closed.
  const Bytes three_hundred = Image(300, 14);
  file.Write(three_hundred);
  EXPECT_EQ(port.dwUpdateFileCmd(14, 1), 128u);
  EXPECT_EQ(receive(), Block(44, 0, Slice(three_hundred, 0)));
  EXPECT_TRUE(file.IsOpenHere());
  EXPECT_EQ(port.dwUpdateFileCmd(14, 0), 256u);
  EXPECT_EQ(receive(), Block(44, 128, Slice(three_hundred, 128)));
  EXPECT_EQ(port.dwUpdateFileCmd(14, 0), 0u);
  Bytes tail(three_hundred.begin() + 256, three_hundred.end());
  tail.resize(kBlock, 0xFF);
  EXPECT_EQ(receive(), Block(44, 256, tail));
  EXPECT_EQ(port.m_bUpdateDone, 1);
  EXPECT_EQ(port.UpdateOutcome(), tarvo::UploadOutcome::kComplete);
  EXPECT_FALSE(file.IsOpenHere());

  // 256 bytes: two blocks, and the third call only ends the upload.
  const Bytes two_blocks = Image(256, 15);
  file.Write(two_blocks);
  EXPECT_EQ(port.dwUpdateFileCmd(14, 1), 128u);
  EXPECT_EQ(port.dwUpdateFileCmd(14, 0), 256u);
  EXPECT_EQ(terminal.Receive(266),
            Joined({Block(44, 0, Slice(two_blocks, 0)), Block(44, 128, Slice(two_blocks, 128))}));
  EXPECT_EQ(port.dwUpdateFileCmd(14, 0), 0u);
  EXPECT_TRUE(test_support::NothingMoreSent(port, terminal));
  EXPECT_FALSE(file.IsOpenHere());

  // A restart reopens the file and reads it from the start.
  file.Write(three_hundred);
  EXPECT_EQ(port.dwUpdateFileCmd(14, 1), 128u);
  file.Write(two_blocks);
  EXPECT_EQ(port.dwUpdateFileCmd(14, 1), 128u);
  EXPECT_EQ(terminal.Receive(266),
            Joined({Block(44, 0, Slice(three_hundred, 0)), Block(44, 0, Slice(two_blocks, 0))}));

  // A file that shrinks under the upload ends it without stale bytes, in a whole block or in
  // the last short one.
  for (std::size_t shrunk : {std::size_t{300}, std::size_t{280}}) {
    file.Write(Image(shrunk == 300 ? 640 : 300, 16));
    EXPECT_EQ(port.dwUpdateFileCmd(14, 1), 128u);
    EXPECT_EQ(port.dwUpdateFileCmd(14, 0), 256u);
    terminal.Receive(266);
    file.Shrink(shrunk);
    EXPECT_EQ(port.dwUpdateFileCmd(14, 0), 0u) << shrunk;
    EXPECT_EQ(port.m_bUpdateDone, 1);
    EXPECT_EQ(port.UpdateOutcome(), tarvo::UploadOutcome::kReadFailed) << shrunk;
    EXPECT_TRUE(test_support::NothingMoreSent(port, terminal)) << shrunk;
    EXPECT_FALSE(file.IsOpenHere()) << shrunk;
  }

  // A file that can't be read (here a folder of that name) or isn't there sends nothing.
  file.MakeFolder();
  EXPECT_EQ(port.dwUpdateFileCmd(14, 1), 0u);
  EXPECT_EQ(port.UpdateOutcome(), tarvo::UploadOutcome::kReadFailed);
  EXPECT_FALSE(file.IsOpenHere());
  file.Remove();
  EXPECT_EQ(port.dwUpdateFileCmd(14, 1), 0u);
  EXPECT_EQ(port.m_bUpdateDone, 1);
  EXPECT_EQ(port.UpdateOutcome(), tarvo::UploadOutcome::kNoImage);
  EXPECT_TRUE(test_support::NothingMoreSent(port, terminal));
}

}  // namespace

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include "radio/support/radio_link.h"
#include "tarvo/platform/resources.h"

namespace {

using test_support::Bytes;
using test_support::Joined;
using test_support::PassThrough;

constexpr std::size_t kBlock = 128;

// Bytes that differ from block to block, so a block sent from the wrong offset shows.
Bytes Image(std::size_t size, std::uint32_t seed) {
  Bytes bytes(size);
  for (std::uint8_t& byte : bytes) {
    seed = seed * 1103515245u + 12345u;
    byte = static_cast<std::uint8_t>(seed >> 16);
  }
  return bytes;
}

// The block the radio receives: 40, command, complement, offset high and low, 128 bytes.
Bytes Block(std::uint8_t command, std::size_t offset, const Bytes& bytes) {
  Bytes block{0x40, command, static_cast<std::uint8_t>(~command),
              static_cast<std::uint8_t>(offset >> 8), static_cast<std::uint8_t>(offset)};
  block.insert(block.end(), bytes.begin(), bytes.end());
  return block;
}

Bytes Slice(const Bytes& image, std::size_t offset) {
  return Bytes(image.begin() + offset, image.begin() + offset + kBlock);
}

class FirmwareUploadTest : public test_support::RadioLinkTest {
 protected:
  // Runs the whole upload of an image already started by nothing: count blocks, then the end.
  void ExpectWholeUpload(int type, const Bytes& image, std::uint8_t command) {
    const std::size_t blocks = image.size() / kBlock;
    for (std::size_t i = 0; i < blocks; ++i) {
      ASSERT_EQ(port.dwUpdateFileCmd(type, 0), (i + 1) * kBlock) << "block " << i;
      ASSERT_EQ(Next(133), Block(command, i * kBlock, Slice(image, i * kBlock))) << "block " << i;
      ASSERT_EQ(port.m_bUpdateDone, 0);
    }
    EXPECT_EQ(port.dwUpdateFileCmd(type, 0), 0u);
    EXPECT_EQ(port.m_bUpdateDone, 1);
    EXPECT_EQ(port.UpdateOutcome(), tarvo::UploadOutcome::kComplete);
    EXPECT_TRUE(Quiet());
  }

  const Bytes full_ = Image(65536, 1);
  const Bytes small_ = Image(16384, 2);
  const Bytes elsewhere_ = Image(65536, 3);
  const platform::ResourceModule images_{
      "upload test images",
      {{"IDR_RADF", 1000, full_.data(), full_.size()},
       {"IDR_RADF", 1003, small_.data(), small_.size()},
       // Same id, other type name: never taken for a firmware image.
       {"IDR_OTHER", 1002, elsewhere_.data(), elsewhere_.size()}}};
  const platform::ResourceChainLink link_{images_};
};

TEST_F(FirmwareUploadTest, ImageGoesOutBlockByBlockThenTheUploadStaysEnded) {
  ExpectWholeUpload(0, full_, 44);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(port.dwUpdateFileCmd(0, 0), 0u);
  EXPECT_TRUE(Quiet());
}

TEST_F(FirmwareUploadTest, LastBlockOfTheLargestImageIsAddressedFF80) {
  for (int i = 0; i < 511; ++i) {
    port.dwUpdateFileCmd(0, 0);
    terminal.Receive(133);  // read as the radio would, or the terminal's queue fills
  }
  EXPECT_EQ(port.dwUpdateFileCmd(0, 0), 65536u);
  const Bytes last = Next(133);
  ASSERT_EQ(last.size(), 133u);
  EXPECT_EQ(last[3], 0xFF);
  EXPECT_EQ(last[4], 0x80);
}

TEST_F(FirmwareUploadTest, TypeFiveTakesItsOwnCommand) {
  ExpectWholeUpload(5, small_, 49);
}

TEST_F(FirmwareUploadTest, TypesWithoutAnImageEndAtOnce) {
  // 3 and 23 have none; 4 names resource 1002, which no module carries under "IDR_RADF".
  for (int type : {3, 23, 26, -1, 1000, 4}) {
    EXPECT_EQ(port.dwUpdateFileCmd(type, 1), 0u) << type;
    EXPECT_EQ(port.m_bUpdateDone, 1) << type;
    EXPECT_EQ(port.UpdateOutcome(), tarvo::UploadOutcome::kNoImage) << type;
    EXPECT_TRUE(Quiet()) << type;
  }
}

TEST_F(FirmwareUploadTest, RestartInTheMiddleBeginsAgainWithTheImageReloaded) {
  for (int i = 0; i < 3; ++i) port.dwUpdateFileCmd(0, 0);
  terminal.Receive(3 * 133);
  EXPECT_EQ(port.dwUpdateFileCmd(5, 1), kBlock);
  EXPECT_EQ(Next(133), Block(49, 0, Slice(small_, 0)));

  // After the end only a restart begins a new upload.
  while (port.dwUpdateFileCmd(5, 0) != 0) terminal.Receive(133);
  EXPECT_EQ(port.dwUpdateFileCmd(0, 0), 0u);
  EXPECT_EQ(port.dwUpdateFileCmd(0, 1), kBlock);
  EXPECT_EQ(Next(133), Block(44, 0, Slice(full_, 0)));
}

TEST_F(FirmwareUploadTest, BlocksGoThroughTheReceiverWhenAsked) {
  port.m_bViaOEM = 1;
  EXPECT_EQ(port.dwUpdateFileCmd(0, 1), kBlock);
  const Bytes text = PassThrough(Block(44, 0, Slice(full_, 0)));
  ASSERT_EQ(text.size(), 17u + 266u + 2u);  // "SENDHEX COM2 133 ", the hex digits, CR LF
  EXPECT_EQ(Next(text.size()), text);
  EXPECT_TRUE(Quiet());
}

TEST_F(FirmwareUploadTest, BlockCarriesTheLowSixteenBitsOfItsOffsetHighByteFirst) {
  const Bytes bytes = Slice(small_, 0);
  const char* block = reinterpret_cast<const char*>(bytes.data());
  port.vUpdateFile(0x12345, block, 5);
  EXPECT_EQ(Next(133), Block(49, 0x2345, bytes));
  port.vUpdateFile(0x80, block, 14);
  EXPECT_EQ(Next(133), Block(44, 0x80, bytes));
  port.vUpdateFile(0, nullptr, 0);
  EXPECT_TRUE(Quiet());
}

TEST_F(FirmwareUploadTest, AnUploadThatFailsSaysSoWhereOneThatEndedWellSaysComplete) {
  EXPECT_EQ(port.UpdateOutcome(), tarvo::UploadOutcome::kNotStarted);
  EXPECT_EQ(port.dwUpdateFileCmd(0, 1), kBlock);
  EXPECT_EQ(port.UpdateOutcome(), tarvo::UploadOutcome::kRunning);
  terminal.Receive(133);

  // The port closes in the middle: the next block is not sent, and the end says so.
  port.vClosePort();
  EXPECT_EQ(port.dwUpdateFileCmd(0, 0), 0u);
  EXPECT_EQ(port.m_bUpdateDone, 1);
  EXPECT_EQ(port.UpdateOutcome(), tarvo::UploadOutcome::kNotWritten);
  EXPECT_EQ(port.dwUpdateFileCmd(0, 0), 0u);
  EXPECT_EQ(port.UpdateOutcome(), tarvo::UploadOutcome::kNotWritten);

  // A caller that sets the flag itself stops the upload it runs.
  ASSERT_EQ(port.bOpenPort(terminal.Name(), 9600), 1);
  EXPECT_EQ(port.dwUpdateFileCmd(5, 1), kBlock);
  terminal.Receive(133);
  port.m_bUpdateDone = 1;
  EXPECT_EQ(port.dwUpdateFileCmd(5, 0), 0u);
  EXPECT_EQ(port.UpdateOutcome(), tarvo::UploadOutcome::kStopped);
  port.m_bUpdateDone = 0;  // and one that clears it begins again from the top
  EXPECT_EQ(port.dwUpdateFileCmd(5, 0), kBlock);
  EXPECT_EQ(Next(133), Block(49, 0, Slice(small_, 0)));
}

TEST_F(FirmwareUploadTest, AnImageOfPartBlocksEndsWithItsLastBytesPadded) {
  const Bytes odd = Image(300, 9);
  const platform::ResourceModule module{"part blocks",
                                        {{"IDR_RADF", 1000, odd.data(), odd.size()}}};
  const platform::ResourceChainLink link{module};
  EXPECT_EQ(port.dwUpdateFileCmd(0, 1), 128u);
  EXPECT_EQ(port.dwUpdateFileCmd(0, 0), 256u);
  EXPECT_EQ(terminal.Receive(266),
            Joined({Block(44, 0, Slice(odd, 0)), Block(44, 128, Slice(odd, 128))}));
  EXPECT_EQ(port.dwUpdateFileCmd(0, 0), 0u);
  Bytes tail(odd.begin() + 256, odd.end());
  tail.resize(kBlock, 0xFF);
  EXPECT_EQ(Next(133), Block(44, 256, tail));
  EXPECT_EQ(port.UpdateOutcome(), tarvo::UploadOutcome::kComplete);
}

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

TEST(FirmwareResourceTypes, EachTypeTakesItsOwnImage) {
  // A module linked later is searched first: these images stand in front of any others.
  const int ids[] = {1000, 1001, 1002, 1003, 1005, 1006, 1007, 1008, 1009, 1010, 1011,
                     1012, 1013, 1014, 1015, 1016, 1017, 1018, 1019, 1020, 1021, 1022};
  std::vector<Bytes> images;
  std::vector<platform::Resource> resources;
  for (int id : ids) images.push_back(Image(kBlock, static_cast<std::uint32_t>(id)));
  for (std::size_t i = 0; i < images.size(); ++i) {
    resources.push_back({"IDR_RADF", ids[i], images[i].data(), images[i].size()});
  }
  const platform::ResourceModule module{"one block per id", resources};
  const platform::ResourceChainLink link{module};
  test_support::PseudoTerminal terminal;
  CFennoPort port;
  ASSERT_EQ(port.bOpenPort(terminal.Name(), 9600), 1);

  const std::pair<int, int> types[] = {{0, 1000},  {1, 1001},  {2, 1001},  {4, 1002},  {5, 1003},
                                       {6, 1005},  {7, 1006},  {8, 1011},  {9, 1007},  {10, 1012},
                                       {11, 1009}, {12, 1008}, {13, 1010}, {15, 1018}, {16, 1020},
                                       {17, 1019}, {18, 1013}, {19, 1014}, {20, 1016}, {21, 1015},
                                       {22, 1017}, {24, 1021}, {25, 1022}};
  for (const auto& [type, id] : types) {
    EXPECT_EQ(port.dwUpdateFileCmd(type, 1), kBlock) << type;
    const Bytes& image =
        images[static_cast<std::size_t>(std::find(std::begin(ids), std::end(ids), id) - ids)];
    EXPECT_EQ(terminal.Receive(133), Block(type == 5 ? 49 : 44, 0, image)) << type;
  }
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

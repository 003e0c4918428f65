/*
 * Follows a firmware image from its resource to the far end, one 128-byte block per call to
 * dwUpdateFileCmd. The first argument picks the image and the block's command code; a nonzero
 * second one starts again from the top. A call returns the bytes sent so far, or 0 once the upload
 * has ended, and UpdateOutcome then tells why it ended. Tests read each block of 133 bytes as they
 * go, because unread blocks would fill the terminal's queue and be mistaken for later ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "radio/support/firmware_upload.h"
#include "tarvo/platform/resources.h"

namespace {

using test_support::Block;
using test_support::Bytes;
using test_support::FirmwareUploadTest;
using test_support::Image;
using test_support::Joined;
using test_support::kBlock;
using test_support::PassThrough;
using test_support::Slice;

// Further calls without a restart must neither send nor begin the image again.
TEST_F(FirmwareUploadTest, ImageGoesOutBlockByBlockThenTheUploadStaysEnded) {
  ExpectWholeUpload(0, full_, 44);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(port.dwUpdateFileCmd(0, 0), 0u);
  EXPECT_TRUE(Quiet());
}

// The image is 65536 bytes, or 512 blocks. After 511 of them the last starts at 65536 - 128 =
// 65408, which is FF80, the highest offset a whole block can have in sixteen bits.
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

// Even with a restart asked for, the first call returns 0, sets the done flag and sends nothing.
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
  // No restart is needed for a first upload: the first of these calls begins it.
  for (int i = 0; i < 3; ++i) port.dwUpdateFileCmd(0, 0);
  terminal.Receive(3 * 133);
  EXPECT_EQ(port.dwUpdateFileCmd(5, 1), kBlock);
  EXPECT_EQ(Next(133), Block(49, 0, Slice(small_, 0)));

  // After the end only a restart begins a new upload.
  while (port.dwUpdateFileCmd(5, 0) != 0) terminal.Receive(133);
  // The end holds for another type too; changing the type does not count as a restart.
  EXPECT_EQ(port.dwUpdateFileCmd(0, 0), 0u);
  EXPECT_EQ(port.dwUpdateFileCmd(0, 1), kBlock);
  EXPECT_EQ(Next(133), Block(44, 0, Slice(full_, 0)));
}

TEST_F(FirmwareUploadTest, BlocksGoThroughTheReceiverWhenAsked) {
  port.m_bViaOEM = 1;
  EXPECT_EQ(port.dwUpdateFileCmd(0, 1), kBlock);
  const Bytes text = PassThrough(Block(44, 0, Slice(full_, 0)));
  // The block's 133 bytes become 266 hex digits.
  ASSERT_EQ(text.size(), 17u + 266u + 2u);  // "SENDHEX COM2 133 ", the hex digits, CR LF
  EXPECT_EQ(Next(text.size()), text);
  EXPECT_TRUE(Quiet());
}

// 0x12345 is cut to 2345. The type chooses just the command code here, 49 for 5 and 44 for 14; the
// data comes from the pointer, and a null one sends nothing.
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

// Walks one port through its outcomes: not started, running, not written after the port closes,
// then stopped by the caller. A return of 0 alone does not mean success, so callers must ask for
// the outcome.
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
  // Another call after the failure must not turn it into a different outcome.
  EXPECT_EQ(port.dwUpdateFileCmd(0, 0), 0u);
  EXPECT_EQ(port.UpdateOutcome(), tarvo::UploadOutcome::kNotWritten);

  // A caller that sets the flag itself stops the upload it runs.
  ASSERT_EQ(port.bOpenPort(terminal.Name(), 9600), 1);
  EXPECT_EQ(port.dwUpdateFileCmd(5, 1), kBlock);
  terminal.Receive(133);
  // The flag is read at the next call, which sends nothing more and returns 0.
  port.m_bUpdateDone = 1;
  EXPECT_EQ(port.dwUpdateFileCmd(5, 0), 0u);
  EXPECT_EQ(port.UpdateOutcome(), tarvo::UploadOutcome::kStopped);
  port.m_bUpdateDone = 0;  // and one that clears it begins again from the top
  // The second argument is 0, yet the block at offset 0 goes out again: clearing the flag after
  // the end works as a restart.
  EXPECT_EQ(port.dwUpdateFileCmd(5, 0), kBlock);
  EXPECT_EQ(Next(133), Block(49, 0, Slice(small_, 0)));
}

// Of 300 bytes, two blocks take 256 and 44 remain; 84 bytes of FF fill the third block.
TEST_F(FirmwareUploadTest, AnImageOfPartBlocksEndsWithItsLastBytesPadded) {
  const Bytes odd = Image(300, 9);
  const platform::ResourceModule module{"part blocks",
                                        {{"IDR_RADF", 1000, odd.data(), odd.size()}}};
  const platform::ResourceChainLink link{module};
  EXPECT_EQ(port.dwUpdateFileCmd(0, 1), 128u);
  EXPECT_EQ(port.dwUpdateFileCmd(0, 0), 256u);
  EXPECT_EQ(terminal.Receive(266),
            Joined({Block(44, 0, Slice(odd, 0)), Block(44, 128, Slice(odd, 128))}));
  // This call does send the padded block although it returns 0. A whole last block instead returns
  // the full size, and the 0 comes one call later.
  EXPECT_EQ(port.dwUpdateFileCmd(0, 0), 0u);
  Bytes tail(odd.begin() + 256, odd.end());
  tail.resize(kBlock, 0xFF);
  EXPECT_EQ(Next(133), Block(44, 256, tail));
  EXPECT_EQ(port.UpdateOutcome(), tarvo::UploadOutcome::kComplete);
}

TEST(FirmwareResourceTypes, EachTypeTakesItsOwnImage) {
  // A module linked later is searched first: these images stand in front of any others.
  const int ids[] = {1000, 1001, 1002, 1003, 1005, 1006, 1007, 1008, 1009, 1010, 1011,
                     1012, 1013, 1014, 1015, 1016, 1017, 1018, 1019, 1020, 1021, 1022};
  std::vector<Bytes> images;
  std::vector<platform::Resource> resources;
  // The id serves as the seed for each image's contents, so a type that took the wrong resource
  // would fail the comparison below.
  for (int id : ids) images.push_back(Image(kBlock, static_cast<std::uint32_t>(id)));
  for (std::size_t i = 0; i < images.size(); ++i) {
    resources.push_back({"IDR_RADF", ids[i], images[i].data(), images[i].size()});
  }
  const platform::ResourceModule module{"one block per id", resources};
  const platform::ResourceChainLink link{module};
  test_support::FarEnd terminal;
  CFennoPort port;
  ASSERT_EQ(port.bOpenPort(terminal.Name(), 9600), 1);

  // Types 1 and 2 share 1001, and from type 8 on the ids do not follow the order of the types, so
  // each pair is written out.
  const std::pair<int, int> types[] = {{0, 1000},  {1, 1001},  {2, 1001},  {4, 1002},  {5, 1003},
                                       {6, 1005},  {7, 1006},  {8, 1011},  {9, 1007},  {10, 1012},
                                       {11, 1009}, {12, 1008}, {13, 1010}, {15, 1018}, {16, 1020},
                                       {17, 1019}, {18, 1013}, {19, 1014}, {20, 1016}, {21, 1015},
                                       {22, 1017}, {24, 1021}, {25, 1022}};
  for (const auto& [type, id] : types) {
    // Restarting each time drops the previous type's upload, which has sent its single block but
    // has not yet returned 0.
    EXPECT_EQ(port.dwUpdateFileCmd(type, 1), kBlock) << type;
    const Bytes& image =
        images[static_cast<std::size_t>(std::find(std::begin(ids), std::end(ids), id) - ids)];
    EXPECT_EQ(terminal.Receive(133), Block(type == 5 ? 49 : 44, 0, image)) << type;
  }
}

}  // namespace

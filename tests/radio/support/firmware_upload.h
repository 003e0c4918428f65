#pragma once

// Firmware images for upload tests, the blocks the radio receives of them, and a radio link
// with images of its own in front of any the library carries.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "radio/support/radio_link.h"
#include "tarvo/platform/resources.h"

namespace test_support {

constexpr std::size_t kBlock = 128;

// Bytes that differ from block to block, so a block sent from the wrong offset shows.
inline Bytes Image(std::size_t size, std::uint32_t seed) {
  Bytes bytes(size);
  for (std::uint8_t& byte : bytes) {
    seed = seed * 1103515245u + 12345u;
    byte = static_cast<std::uint8_t>(seed >> 16);
  }
  return bytes;
}

// The block the radio receives: 40, command, complement, offset high and low, 128 bytes.
inline Bytes Block(std::uint8_t command, std::size_t offset, const Bytes& bytes) {
  Bytes block{0x40, command, static_cast<std::uint8_t>(~command),
              static_cast<std::uint8_t>(offset >> 8), static_cast<std::uint8_t>(offset)};
  block.insert(block.end(), bytes.begin(), bytes.end());
  return block;
}

inline Bytes Slice(const Bytes& image, std::size_t offset) {
  return Bytes(image.begin() + offset, image.begin() + offset + kBlock);
}

class FirmwareUploadTest : public RadioLinkTest {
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

}  // namespace test_support

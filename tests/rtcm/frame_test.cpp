/*
 * Checks the RTCM 3 framing from both sides: the CRC and EncodeFrame against a known frame, then
 * the splitter that finds frames in a byte stream. The splitter tests split a stream in one go,
 * check the payloads, the bad frames and the noise count, and then demand an equal result for the
 * same stream cut into smaller blocks. Together the counts account for every byte, which is either
 * part of a good frame or noise.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "rtcm/support/rtcm_streams.h"
#include "tarvo/rtcm/crc24q.h"
#include "tarvo/rtcm/frame.h"

namespace tarvo_test {
namespace {

using tarvo::rtcm::Crc24q;
using tarvo::rtcm::EncodeFrame;

// The message 1005 example frame of the RTCM 3 standard, as data/rtcm/gpsd-rtcm3.log holds it.
const Bytes kExample1005 = {0xD3, 0x00, 0x13, 0x3E, 0xD7, 0xD3, 0x02, 0x02, 0x98,
                            0x0E, 0xDE, 0xEF, 0x34, 0xB4, 0xBD, 0x62, 0xAC, 0x09,
                            0x41, 0x98, 0x6F, 0x33, 0x36, 0x0B, 0x98};

// Strips the preamble and length in front and the CRC behind, three bytes each, so the frame must
// have at least six bytes.
Bytes Payload(const Bytes& frame) {
  return Bytes(frame.begin() + 3, frame.end() - 3);
}

TEST(Crc24q, MatchesKnownValues) {
  const std::string check = "123456789";
  EXPECT_EQ(Crc24q({reinterpret_cast<const std::uint8_t*>(check.data()), check.size()}), 0xCDE703u);
  // The register starts at zero and is not inverted at the end, so no input gives 0.
  EXPECT_EQ(Crc24q({}), 0u);
  const Bytes example_body(kExample1005.begin(), kExample1005.end() - 3);
  EXPECT_EQ(Crc24q(example_body), 0x360B98u);
  // A frame with its CRC leaves no remainder.
  EXPECT_EQ(Crc24q(kExample1005), 0u);
}

TEST(EncodeFrame, RebuildsTheStandardsExampleAndBoundsTheLength) {
  EXPECT_EQ(EncodeFrame(Payload(kExample1005)), kExample1005);

  const Bytes empty = EncodeFrame({});
  ASSERT_EQ(empty.size(), 6u);
  EXPECT_EQ(empty[0], 0xD3);
  EXPECT_EQ(Crc24q(empty), 0u);

  // The length field has ten bits: 1023 is 0x3FF, split into 0x03 and 0xFF. One byte more doesn't
  // fit, and EncodeFrame then returns nothing instead of a frame with a wrong length.
  const Bytes longest = EncodeFrame(Bytes(1023, 0xD3));
  ASSERT_EQ(longest.size(), 1029u);
  EXPECT_EQ(longest[1], 0x03);
  EXPECT_EQ(longest[2], 0xFF);
  EXPECT_TRUE(EncodeFrame(Bytes(1024, 0)).empty());
}

TEST(RtcmFrameSplitter, GivesTheSameFramesInBlocksOfEverySize) {
  // Real streams with their text headers, and frames of every length class.
  const Bytes stream = Join({ReadBytes(RtcmDataFile("gpsd-rtcm3.log")),
                             ReadBytes(RtcmDataFile("gpsd-rtcm3.bndm.log")), EncodeFrame({}),
                             EncodeFrame(Bytes(1023, 0x55))});
  const SplitResult whole = SplitInBlocks(stream);
  // Two frames come from the first log, 100 from the second, and the last two are the shortest and
  // the longest possible.
  ASSERT_EQ(whole.payloads.size(), 2u + 100u + 2u);
  EXPECT_EQ(whole.bad_frames, 0u);
  std::size_t framed = 0;
  for (const Bytes& payload : whole.payloads) framed += payload.size() + 6;
  EXPECT_EQ(whole.noise_bytes + framed, stream.size());
  // The longest frame is 1029 bytes, so these sizes run from cutting it at every byte to holding
  // it whole.
  for (std::size_t block = 1; block <= 1100; ++block)
    ASSERT_EQ(SplitInBlocks(stream, block), whole) << "blocks of " << block;
  for (std::size_t block : {4096u, 8191u, 16384u})
    ASSERT_EQ(SplitInBlocks(stream, block), whole) << "blocks of " << block;
}

// Noise and false preambles around real frames: every real frame comes out, whatever the blocks,
// and every other byte is counted as noise.
TEST(RtcmFrameSplitter, LosesNoFrameToNoiseOrAFalsePreamble) {
  const Bytes a = kExample1005;
  const Bytes b = EncodeFrame(Bytes{0x40, 0x50, 0x17, 0x00});
  Bytes flipped = a;
  // Byte 10 lies in the payload, so the length still holds and only the CRC can expose the damage.
  flipped[10] ^= 0x01;
  const Bytes cut(a.begin(), a.begin() + 12);
  struct Case {
    const char* name;
    Bytes stream;
    std::vector<Bytes> frames;
    std::size_t bad_frames;
  };
  // A frame counts as bad only once all its claimed bytes are there and the CRC fails. Length 0x30
  // claims 54 bytes of a 58-byte stream: one bad frame, and the search must resume inside it to
  // find both real ones. Length 0x3FF claims 1029 bytes that never come, so the end of the stream
  // releases the frames held behind it and nothing counts as bad. The cut frame likewise counts
  // only when enough bytes follow it.
  const std::vector<Case> cases = {
      {"text between frames", Join({Bytes{'a', 'b', '\n'}, a, Bytes{'c'}, b}), {a, b}, 0},
      {"a preamble with reserved bits set", Join({Bytes{0xD3, 0xD3}, a, b}), {a, b}, 0},
      {"a false preamble whose length covers both frames",
       Join({Bytes{0xD3, 0x00, 0x30}, a, b, Bytes(20, 0)}),
       {a, b},
       1},
      {"a frame with a flipped bit", Join({flipped, b}), {b}, 1},
      {"a frame cut short before a whole one", Join({cut, a, b}), {a, b}, 1},
      {"a false preamble left open by the end of the stream",
       Join({Bytes{0xD3, 0x03, 0xFF}, a, b}),
       {a, b},
       0},
      {"a frame the end of the stream cuts short", Join({a, cut}), {a}, 0},
      {"a lone preamble at the end", Join({b, Bytes{0xD3}}), {b}, 0},
      {"nothing but preambles", Bytes(50, 0xD3), {}, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    std::vector<Bytes> payloads;
    std::size_t framed = 0;
    for (const Bytes& frame : test.frames) {
      payloads.push_back(Payload(frame));
      framed += frame.size();
    }
    const SplitResult whole = SplitInBlocks(test.stream);
    EXPECT_EQ(whole.payloads, payloads);
    EXPECT_EQ(whole.bad_frames, test.bad_frames);
    // The bytes of bad and unfinished frames count as noise too, apart from real frames found
    // inside them.
    EXPECT_EQ(whole.noise_bytes, test.stream.size() - framed);
    for (std::size_t block = 1; block <= test.stream.size(); ++block)
      ASSERT_EQ(SplitInBlocks(test.stream, block), whole) << "blocks of " << block;
  }
}

}  // namespace
}  // namespace tarvo_test

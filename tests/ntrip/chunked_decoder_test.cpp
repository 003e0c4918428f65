/*
 * Checks the decoder that strips the framing from a chunked HTTP body. Decode feeds a body in
 * blocks of a chosen size into one decoder, gathers the bytes it puts out and keeps the state of
 * the last call, so that tests can compare the result across different cuts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tarvo/ntrip/chunked_decoder.h"

namespace {

using tarvo::ntrip::ChunkedDecoder;

struct Decoded {
  std::string data;
  ChunkedDecoder::State state;
};

// The body fed in blocks of `block` bytes.
Decoded Decode(const std::string& body, std::size_t block) {
  ChunkedDecoder decoder;
  std::vector<std::uint8_t> data;
  ChunkedDecoder::State state = ChunkedDecoder::kReading;
  // Feeding goes on even after the decoder is bad or finished, so later blocks also check that
  // nothing more is added.
  for (std::size_t at = 0; at < body.size(); at += block) {
    const std::size_t size = std::min(block, body.size() - at);
    state = decoder.Feed(reinterpret_cast<const std::uint8_t*>(body.data() + at), size, data);
  }
  return {std::string(data.begin(), data.end()), state};
}

TEST(ChunkedDecoder, JoinsTheChunksWhateverBlocksArrive) {
  // Sizes in either case, an extension, binary data holding CR LF, a trailer.
  const std::string binary("\xD3\x00\r\n\x01", 5);
  // binary has an explicit length of 5 because its second byte is NUL. The size a is ten, for the
  // ten digits.
  const std::string body =
      "5\r\nhello\r\n"
      "a;name=value\r\n0123456789\r\n"
      "5\r\n" +
      binary +
      "\r\n"
      "0\r\nX-Trailer: 1\r\n\r\n";
  // The block sizes run from one byte to the whole body, so cuts fall inside size lines and CR LF
  // pairs too.
  for (std::size_t block = 1; block <= body.size(); ++block) {
    const Decoded decoded = Decode(body, block);
    EXPECT_EQ(decoded.data, "hello0123456789" + binary) << "blocks of " << block;
    EXPECT_EQ(decoded.state, ChunkedDecoder::kFinished) << "blocks of " << block;
  }
  // A body that breaks off inside a size line is not an error; the decoder waits for more.
  EXPECT_EQ(Decode("3\r\nabc\r\n1", 4).state, ChunkedDecoder::kReading);
}

TEST(ChunkedDecoder, ABadStreamStopsWithWhatCameBefore) {
  struct Case {
    std::string body;
    std::string data;
  };
  const Case cases[] = {
      {"3\r\nabc\r\nzz\r\nmore", "abc"},                               // no hex digit
      {"\r\nabc", ""},                                                 // no size at all
      {"3\r\nabcXY2\r\nde\r\n", "abc"},                                // no CR LF after a chunk
      {"FFFFFFFFFFFFFFFFFFFF\r\n", ""},                                // beyond any size
      {"100001\r\n" + std::string(16, 'a'), ""},                       // just past the largest
      {"1" + std::string(ChunkedDecoder::kLongestSizeLine, ' '), ""},  // a size line without end
  };
  for (const Case& c : cases) {
    for (std::size_t block : {std::size_t{1}, std::size_t{7}, c.body.size()}) {
      const Decoded decoded = Decode(c.body, block);
      EXPECT_EQ(decoded.state, ChunkedDecoder::kBad) << c.body.substr(0, 40);
      EXPECT_EQ(decoded.data, c.data) << c.body.substr(0, 40);
    }
  }
}

TEST(ChunkedDecoder, TakesNothingOnceFinishedOrBad) {
  ChunkedDecoder decoder;
  std::vector<std::uint8_t> data;
  // The zero chunk and the blank line end the body, so the well-formed chunk with x after them
  // must be left out.
  const std::string body = "0\r\n\r\n1\r\nx\r\n";
  EXPECT_EQ(decoder.Feed(reinterpret_cast<const std::uint8_t*>(body.data()), body.size(), data),
            ChunkedDecoder::kFinished);
  EXPECT_TRUE(data.empty());
}

}  // namespace

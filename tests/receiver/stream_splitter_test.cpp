#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tarvo/receiver/stream_splitter.h"

namespace {

using tarvo::ReceivedPiece;
using tarvo::StreamSplitter;
using namespace std::string_literals;

const std::string kGga = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47";
const std::string kRmc = "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A";
const std::string kAis = "!AIVDM,1,1,,B,177KQJ5000G?tO`K>RA1wUbN0TKH,0*5C";
// Replies to commands 41 and 31: "@", code, length (low first), status 0, data, 16-bit sum.
const std::string kReply41 = "\x40\x29\x03\x00\x00\x6c\x00"s;
const std::string kReply31 = "\x40\x1f\x05\x00\x00\x60\x45\x09\x01"s;
// A reply to command 41 whose sum's high byte, its last, is 0x0A: an LF by value.
const std::string kReplyEndingInLf =
    "\x40\x29\x0c\x00\xff\xff\xff\xff\xff\xff\xff\xff\xff\xa5\x11\x0a"s;

// A piece as kind letter and bytes: S sentence, R reply, N noise.
using Seen = std::pair<char, std::string>;

std::vector<Seen> Split(const std::vector<std::string>& blocks,
                        StreamSplitter::Limits limits = {}) {
  StreamSplitter splitter(limits);
  std::vector<ReceivedPiece> pieces;
  for (const std::string& block : blocks) splitter.Feed(block.data(), block.size(), pieces);
  splitter.Flush(pieces);
  std::vector<Seen> seen;
  for (const ReceivedPiece& piece : pieces) {
    const char kind = piece.kind == ReceivedPiece::kSentence ? 'S'
                      : piece.kind == ReceivedPiece::kReply  ? 'R'
                                                             : 'N';
    seen.emplace_back(kind, piece.bytes);
  }
  return seen;
}

TEST(StreamSplitter, CutsSentencesRepliesAndNoise) {
  struct Case {
    const char* name;
    std::vector<std::string> blocks;
    std::vector<Seen> pieces;
  } cases[] = {
      {"split across blocks",
       {kGga.substr(0, 10), kGga.substr(10) + "\r", "\n"},
       {{'S', kGga + "\r\n"}}},
      {"several in a block, AIS too",
       {kGga + "\r\n" + kAis + "\r\n" + kRmc + "\r\n"},
       {{'S', kGga + "\r\n"}, {'S', kAis + "\r\n"}, {'S', kRmc + "\r\n"}}},
      {"LF only", {kRmc + "\n" + kGga + "\n"}, {{'S', kRmc + "\n"}, {'S', kGga + "\n"}}},
      {"line end lost before $",
       {kGga.substr(0, 20) + kRmc + "\r\n"},
       {{'N', kGga.substr(0, 20)}, {'S', kRmc + "\r\n"}}},
      {"line end lost before !",
       {kRmc.substr(0, 30), kAis + "\r\n"},
       {{'N', kRmc.substr(0, 30)}, {'S', kAis + "\r\n"}}},
      // A blank line is noise of its LF, so that a reader counts every line.
      {"blank lines between",
       {"\r\n\r\n" + kGga + "\r\n\n\r\n" + kRmc + "\r\n"},
       {{'N', "\n"},
        {'N', "\n"},
        {'S', kGga + "\r\n"},
        {'N', "\n"},
        {'N', "\n"},
        {'S', kRmc + "\r\n"}}},
      {"the line end after a reply is no blank line",
       {kReply41 + "\r\n\r\n" + kGga + "\r\n"},
       {{'R', kReply41}, {'N', "\n"}, {'S', kGga + "\r\n"}}},
      {"nor after a reply whose sum ends in an LF byte",
       {kReplyEndingInLf + "\r\n" + kGga + "\r\n"},
       {{'R', kReplyEndingInLf}, {'S', kGga + "\r\n"}}},
      {"binary between",
       {"\x01\xff\x80"s + kGga + "\r\n\x00\x02"s + kRmc + "\r\n"},
       {{'N', "\x01\xff\x80"s}, {'S', kGga + "\r\n"}, {'N', "\x00\x02"s}, {'S', kRmc + "\r\n"}}},
      {"binary inside",
       {"$GPGGA,1\x03,2\r\n" + kRmc + "\r\n"},
       {{'N', "$GPGGA,1\x03,2\r\n"}, {'S', kRmc + "\r\n"}}},
      // A lone CR ends a line as CR LF does: the line before it is a sentence of its own.
      {"CR without LF",
       {"$GPZDA,1\rX\r\n" + kRmc + "\r\n"},
       {{'S', "$GPZDA,1\r"}, {'N', "X\r\n"}, {'S', kRmc + "\r\n"}}},
      {"cut short at the end",
       {kRmc + "\r\n" + kGga.substr(0, 12)},
       {{'S', kRmc + "\r\n"}, {'N', kGga.substr(0, 12)}}},
      {"reply across blocks",
       {kGga + "\r\n" + kReply41.substr(0, 5), kReply41.substr(5) + "\r\n"},
       {{'S', kGga + "\r\n"}, {'R', kReply41}}},
      {"reply right after a sentence's line end",
       {kRmc + "\r\n" + kReply31 + kGga + "\r\n"},
       {{'S', kRmc + "\r\n"}, {'R', kReply31}, {'S', kGga + "\r\n"}}},
      // A stray "@" whose length would swallow the sentence after it gives it back.
      {"false reply start",
       {"@\x01\x10\x00"s + kGga + "\r\n"},
       {{'N', "@\x01\x10\x00"s}, {'S', kGga + "\r\n"}}},
      {"reply with a wrong sum",
       {kReply41.substr(0, 6) + "\x6d" + kRmc + "\r\n"},
       {{'N', kReply41.substr(0, 6) + "\x6d"}, {'S', kRmc + "\r\n"}}},
      {"reply length too large",
       {"@\x01\xff\xff"s + kRmc + "\r\n"},
       {{'N', "@\x01\xff\xff"s}, {'S', kRmc + "\r\n"}}},
      {"reply too short for a sum",
       {"@\x01\x01\x00\x05"s + kRmc + "\r\n"},
       {{'N', "@\x01\x01\x00\x05"s}, {'S', kRmc + "\r\n"}}},
      {"false reply cut short by the end",
       {"@\x29\x30\x00$GPZDA,1\r\n"s},
       {{'N', "@\x29\x30\x00"s}, {'S', "$GPZDA,1\r\n"}}},
      // The end of the stream ends the last line: whole to its checksum, it is a sentence.
      {"last sentence without its line end",
       {kRmc + "\r\n" + kGga},
       {{'S', kRmc + "\r\n"}, {'S', kGga}}},
      {"held by a false reply start, without its line end",
       {"@\x29\x00\x01"s + kAis},
       {{'N', "@\x29\x00\x01"s}, {'S', kAis}}},
      {"cut in its checksum by the end",
       {kGga.substr(0, kGga.size() - 1)},
       {{'N', kGga.substr(0, kGga.size() - 1)}}},
      {"wrong checksum and no line end",
       {kGga.substr(0, kGga.size() - 1) + "8"},
       {{'N', kGga.substr(0, kGga.size() - 1) + "8"}}},
      {"CR but no LF at the end", {kGga + "\r"}, {{'S', kGga + "\r"}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Split(c.blocks), c.pieces) << c.name;
  }
}

// Some receivers and logs end lines with a CR alone: each is a line end, the next byte
// telling it from the first half of a CR LF, wherever the blocks are cut.
TEST(StreamSplitter, ALoneCrEndsALine) {
  struct Case {
    const char* name;
    std::string stream;
    std::vector<Seen> pieces;
  } cases[] = {
      {"sentences",
       kGga + "\r" + kAis + "\r" + kRmc + "\r",
       {{'S', kGga + "\r"}, {'S', kAis + "\r"}, {'S', kRmc + "\r"}}},
      {"a CR LF among them is one line end",
       kGga + "\r" + kRmc + "\r\n" + kGga + "\r",
       {{'S', kGga + "\r"}, {'S', kRmc + "\r\n"}, {'S', kGga + "\r"}}},
      {"noise and comment lines",
       "# log\rjunk\r" + kGga + "\r",
       {{'N', "# log\r"}, {'N', "junk\r"}, {'S', kGga + "\r"}}},
      // Blank lines are noise of their line end, a CR LF's CR dropped as before.
      {"blank lines",
       "\r\r" + kGga + "\r\r\r\n",
       {{'N', "\r"}, {'N', "\r"}, {'S', kGga + "\r"}, {'N', "\r"}, {'N', "\n"}}},
      {"the CR after a reply is its line end",
       kReply41 + "\r" + kGga + "\r",
       {{'R', kReply41}, {'S', kGga + "\r"}}},
      {"and a second CR a blank line",
       kReply41 + "\r\r" + kGga + "\r",
       {{'R', kReply41}, {'N', "\r"}, {'S', kGga + "\r"}}},
      {"a line end lost before $",
       kGga.substr(0, 20) + kRmc + "\r",
       {{'N', kGga.substr(0, 20)}, {'S', kRmc + "\r"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Split({c.stream}), c.pieces);
    std::vector<std::string> single_bytes;  // every CR in a block apart from what follows it
    for (const char byte : c.stream) single_bytes.emplace_back(1, byte);
    EXPECT_EQ(Split(single_bytes), c.pieces);
  }
}

TEST(StreamSplitter, OverlongLinesAreNoiseInBoundedPieces) {
  const StreamSplitter::Limits limits{.longest_line = 82, .longest_reply = 64};
  const std::string overlong = "$PXXX," + std::string(300, '7') + "*00\r\n";
  const std::vector<Seen> seen = Split({overlong + kGga + "\r\n"}, limits);
  ASSERT_GE(seen.size(), 2u);
  EXPECT_EQ(seen.back(), Seen('S', kGga + "\r\n"));
  std::string noise;
  for (std::size_t i = 0; i + 1 < seen.size(); ++i) {
    EXPECT_EQ(seen[i].first, 'N');
    EXPECT_LE(seen[i].second.size(), limits.longest_line + 1);
    noise += seen[i].second;
  }
  EXPECT_EQ(noise, overlong);

  // A line of exactly the limit is still a sentence.
  const std::string longest = "$P" + std::string(80, 'A');
  const std::vector<Seen> one_sentence = {{'S', longest + "\r\n"}};
  EXPECT_EQ(Split({longest + "\r\n"}, limits), one_sentence);
}

// A sentence, a reply or a sentence start right where an overlong line was cut off ends that
// line's noise: it starts its own piece, and no empty piece comes before it.
TEST(StreamSplitter, WhatFollowsAnOverlongLineAtItsLimitGetsNoEmptyPiece) {
  const StreamSplitter::Limits limits{.longest_line = 40, .longest_reply = 16};
  const std::string overlong = "$GPGGA," + std::string(34, '7');  // one byte over the limit
  for (const std::string& next :
       {"$GPHDT,274.07,T*03\r\n"s, "!AIVDM,1,1,,A,1,0*57\r\n"s, kReply41}) {
    SCOPED_TRACE(next);
    const std::vector<Seen> seen = Split({overlong + next}, limits);
    for (const Seen& piece : seen) EXPECT_FALSE(piece.second.empty());
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], Seen('N', overlong));
    EXPECT_EQ(seen[1].second, next);
  }
}

// A line at its limit that a control byte turns to noise is cut at once, not after one more
// byte, and one a lone CR ends is a sentence: with a long run of noise after it, no piece
// grows past the limit and the two bytes that ended the line.
TEST(StreamSplitter, ALineTurnedToNoiseAtItsLimitIsCutThere) {
  const StreamSplitter::Limits limits{.longest_line = 40, .longest_reply = 16};
  const std::string at_limit = "$GPGGA," + std::string(33, '7');
  ASSERT_EQ(at_limit.size(), limits.longest_line);
  const std::pair<std::string, Seen> turns[] = {{"\rx"s, {'S', at_limit + "\r"}},
                                                {"\x01"s, {'N', at_limit + "\x01"}},
                                                {"\r\r"s, {'S', at_limit + "\r"}}};
  for (const auto& [turn, first] : turns) {
    SCOPED_TRACE(turn);
    const std::string rest(100, 'y');
    const std::string heading = "$GPHDT,274.07,T*03\r\n";
    const std::vector<Seen> seen = Split({at_limit + turn + rest + "\n" + heading}, limits);
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.front(), first);
    for (const Seen& piece : seen) EXPECT_LE(piece.second.size(), limits.longest_line + 2);
    EXPECT_EQ(seen.back(), Seen('S', heading));
  }
}

// Whatever arrives and however it is cut into blocks: the same pieces, every byte but the line
// ends between pieces in one of them, in order, and no piece beyond its limit.
TEST(StreamSplitter, RandomStreamsLoseNothingWhateverTheBlocks) {
  const StreamSplitter::Limits limits{.longest_line = 100, .longest_reply = 50};
  const std::string alphabet = "$!@*,\r\n\x01\x29\x03\x00GPGGA0123456789"s;
  std::mt19937 random(20261215);
  for (int round = 0; round < 200; ++round) {
    std::string stream;
    const int length = std::uniform_int_distribution<int>(0, 2000)(random);
    for (int i = 0; i < length; ++i) {
      const int pick = std::uniform_int_distribution<int>(0, 9)(random);
      if (pick == 0) {
        stream += kGga + "\r\n";
      } else if (pick == 1) {
        stream += kReply41;
      } else {
        stream +=
            alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
      }
    }
    const std::vector<Seen> whole = Split({stream}, limits);
    std::vector<std::string> blocks;
    for (std::size_t at = 0; at < stream.size();) {
      const std::size_t size = std::uniform_int_distribution<std::size_t>(1, 300)(random);
      blocks.push_back(stream.substr(at, size));
      at += size;
    }
    ASSERT_EQ(Split(blocks, limits), whole) << "round " << round;
    std::vector<std::string> single_bytes;
    for (const char byte : stream) single_bytes.emplace_back(1, byte);
    ASSERT_EQ(Split(single_bytes, limits), whole) << "round " << round << ", byte by byte";

    std::size_t at = 0;
    for (const auto& [kind, bytes] : whole) {
      // A line: the limit and CR LF, or a CR and the byte that turned it to noise.
      ASSERT_LE(bytes.size(), (kind == 'R' ? limits.longest_reply + 4 : limits.longest_line + 2));
      const std::size_t found = stream.find(bytes, at);
      ASSERT_NE(found, std::string::npos) << "round " << round;
      const std::string skipped = stream.substr(at, found - at);
      ASSERT_TRUE(std::all_of(skipped.begin(), skipped.end(),
                              [](char c) { return c == '\r' || c == '\n'; }))
          << "round " << round << " lost bytes";
      at = found + bytes.size();
    }
  }
}

TEST(StreamSplitter, SentenceEndsInCrLfForTheDispatcher) {
  ReceivedPiece piece;
  piece.bytes = kRmc + "\n";
  EXPECT_EQ(piece.Sentence(), kRmc + "\r\n");
  piece.bytes = kRmc + "\r\n";
  EXPECT_EQ(piece.Sentence(), kRmc + "\r\n");
}

}  // namespace

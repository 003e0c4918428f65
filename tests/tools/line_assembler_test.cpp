/*
 * Feeds blocks of raw bytes to a LineAssembler and checks which pieces come out, in what order and
 * with which bytes. Kinds turns the pieces of a run into one letter each, so an expected sequence
 * reads as "ES". The blocks of one run go through the same assembler, because a sentence or reply
 * may begin in one block and end in a later one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/tarvo/line_assembler.h"

namespace {

using tarvo::tool::LineAssembler;
using Piece = LineAssembler::Piece;
using namespace std::string_literals;

std::vector<Piece> FeedBlocks(LineAssembler& assembler, const std::vector<std::string>& blocks) {
  std::vector<Piece> pieces;
  for (const std::string& block : blocks) {
    assembler.Feed(reinterpret_cast<const unsigned char*>(block.data()), block.size(), pieces);
  }
  return pieces;
}

std::string Kinds(const std::vector<Piece>& pieces) {
  std::string kinds;
  for (const Piece& piece : pieces) {
    // E stands for whatever is neither a sentence nor a reply.
    kinds += piece.kind == Piece::kSentence ? 'S' : piece.kind == Piece::kReply ? 'R' : 'E';
  }
  return kinds;
}

TEST(LineAssembler, SentencesAcrossAndWithinBlocks) {
  struct Case {
    const char* name;
    std::vector<std::string> blocks;
    std::string kinds;
    std::vector<std::string> sentences;
  } cases[] = {
      {"split", {"$GPGGA,1,", "2*00\r", "\n"}, "S", {"$GPGGA,1,2*00"}},
      {"several", {"$A,1\r\n$B,2\r\n$C,3\n"}, "SSS", {"$A,1", "$B,2", "$C,3"}},
      {"stray CR", {"$A,1\r$B,2\r\n\r\r\n"}, "SS", {"$A,1", "$B,2"}},
      {"binary between", {"\x01\xff\x80$A,1\r\n\x00\x02$B,2\r\n"s}, "SS", {"$A,1", "$B,2"}},
      {"cut by next", {"$A,1,2$B,3\r\n"}, "ES", {"$B,3"}},
      {"binary inside", {"$A,1\x03,2\r\n$B\r\n"}, "ES", {"$B"}},
      {"overlong", {"$" + std::string(300, 'x') + "\r\n$B\r\n"}, "ES", {"$B"}},
  };
  for (const Case& c : cases) {
    LineAssembler assembler;
    const std::vector<Piece> pieces = FeedBlocks(assembler, c.blocks);
    EXPECT_EQ(Kinds(pieces), c.kinds) << c.name;
    std::vector<std::string> sentences;
    for (const Piece& piece : pieces)
      if (piece.kind == Piece::kSentence) sentences.push_back(piece.bytes);
    EXPECT_EQ(sentences, c.sentences) << c.name;
  }
}

TEST(LineAssembler, RepliesAndFalseStarts) {
  // The explicit length 7 keeps the zero byte from ending the string. The reply is cut after five
  // bytes below, inside its data.
  const std::string reply("@\x15\x03\x00\x01\x02\x03", 7);
  LineAssembler accepting;
  auto pieces =
      FeedBlocks(accepting, {"$A\r\n" + reply.substr(0, 5), reply.substr(5) + "\r\n$B\r\n"});
  EXPECT_EQ(Kinds(pieces), "SRS");
  EXPECT_EQ(pieces[1].bytes, reply);

  // A stray "@" whose length would swallow the sentences after it gives them back.
  LineAssembler checking([](const std::string&) { return false; });
  pieces = FeedBlocks(checking, {std::string("@\x01\x10\x00", 4) + "$A,1\r\n$B,2\r\n$C,3\r\n"});
  EXPECT_EQ(Kinds(pieces), "SSS");
  LineAssembler oversized;
  // No check is passed here, so the length FFFF alone has to rule the reply out; waiting for that
  // many bytes would hold back the sentence.
  pieces = FeedBlocks(oversized, {std::string("@\x01\xff\xff", 4) + "$A,1\r\n"});
  EXPECT_EQ(Kinds(pieces), "S");
}

}  // namespace

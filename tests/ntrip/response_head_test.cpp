/*
 * Feeds ReadResponseHead the opening bytes of a caster's answer and checks how it sorts them: a
 * stream, a source table, a refusal, something that is not NTRIP, or a head still incomplete. The
 * second argument tells it that the connection has closed, so an answer without its empty line can
 * still be judged.
 */
#include <gtest/gtest.h>

#include <string>

#include "tarvo/ntrip/response_head.h"

namespace {

using tarvo::ntrip::ReadResponseHead;
using tarvo::ntrip::ResponseHead;

TEST(ResponseHead, ReadsWhatCastersAnswer) {
  struct Case {
    std::string received;
    bool ended;
    ResponseHead::Kind kind;
    int status;
    bool chunked;
    std::size_t head_size;
  };
  const std::string rtcm = "\xD3\x00\x13";
  // head_size counts the bytes before the stream: "ICY 200 OK" and its CR LF make 12, and adding
  // "Server: x" with its CR LF and the empty line makes 25.
  const Case cases[] = {
      // Revision 1: the status line alone, with or without the stream after it.
      {"ICY 200 OK\r\n", false, ResponseHead::kStream, 200, false, 12},
      {"ICY 200 OK\r\n" + rtcm, false, ResponseHead::kStream, 200, false, 12},
      {"ICY 200 OK\r\nServer: x\r\n\r\n" + rtcm, false, ResponseHead::kStream, 200, false, 25},
      // Revision 2, chunked.
      {"HTTP/1.1 200 OK\r\nNtrip-Version: Ntrip/2.0\r\nTransfer-Encoding: Chunked\r\n\r\n", false,
       ResponseHead::kStream, 200, true, 73},
      {"SOURCETABLE 200 OK\r\nContent-Length: 0\r\n\r\n", false, ResponseHead::kSourceTable, 200,
       false, 41},
      {"HTTP/1.1 200 OK\r\nContent-Type: gnss/sourcetable\r\n\r\n", false,
       ResponseHead::kSourceTable, 200, false, 51},
      // A refused login, closed before its empty line.
      {"HTTP/1.0 401 Unauthorized\r\n", true, ResponseHead::kUnauthorized, 401, false, 27},
      {"HTTP/1.1 404 Not Found\r\n\r\n", false, ResponseHead::kNotFound, 404, false, 26},
      {"HTTP/1.1 503 Service Unavailable\r\n\r\n", false, ResponseHead::kRefused, 503, false, 36},
      // Not there yet, and never going to be.
      {"HTTP/1.1 200 OK\r\nServer", false, ResponseHead::kIncomplete, 200, false, 0},
      {"ICY 2", false, ResponseHead::kIncomplete, 0, false, 0},
      {"SSH-2.0-OpenSSH\r\n", false, ResponseHead::kNotNtrip, 0, false, 0},
      {"\x16\x03\x01", false, ResponseHead::kNotNtrip, 0, false, 0},
      {"HTTP/1.1 2x0 OK\r\n\r\n", false, ResponseHead::kRefused, 0, false, 19},
  };
  for (const Case& c : cases) {
    const ResponseHead head = ReadResponseHead(c.received, c.ended);
    SCOPED_TRACE(c.received);
    EXPECT_EQ(head.kind, c.kind);
    // For these two kinds the kind alone is checked; the other values in their rows are not
    // compared.
    if (head.kind == ResponseHead::kIncomplete || head.kind == ResponseHead::kNotNtrip) continue;
    EXPECT_EQ(head.status, c.status);
    EXPECT_EQ(head.chunked, c.chunked);
    EXPECT_EQ(head.head_size, c.head_size);
  }
}

// At kLongestHead the answer becomes kNotNtrip rather than kIncomplete, so a caller does not go on
// collecting bytes for ever.
TEST(ResponseHead, AHeadThatNeverEndsIsRefusedAtTheLimit) {
  std::string endless = "HTTP/1.1 200 OK\r\n";
  while (endless.size() < tarvo::ntrip::kLongestHead) endless += "X-Filler: yes\r\n";
  EXPECT_EQ(ReadResponseHead(endless).kind, ResponseHead::kNotNtrip);
  // The same limit must hold when not even the status line ends: this text has no line break at
  // all.
  const std::string one_line = "HTTP/1.1 200 " + std::string(tarvo::ntrip::kLongestHead, 'x');
  EXPECT_EQ(ReadResponseHead(one_line).kind, ResponseHead::kNotNtrip);
}

}  // namespace

/*
 * Feeds whole logs to LogReader from a string stream and compares the pieces it returns with the
 * input, then checks the text RecordingHeader writes. The reader drops comment lines only at the
 * start of a log and counts them; from the first data line on, the bytes have to come back
 * unchanged, line ends included. Lines can hold binary replies, which is why NUL, a bare LF and
 * very long runs are among the inputs.
 */
#include "tarvo/receiver/log_reader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "tarvo/receiver/recording_header.h"

namespace {

using tarvo::LogReader;

// Drains the reader before asking for HeaderLines, so the count is complete even for a log without
// data lines.
std::vector<std::string> ReadAll(const std::string& log, std::size_t* header_lines = nullptr) {
  std::istringstream input(log);
  LogReader reader(input);
  std::vector<std::string> lines;
  while (const std::optional<std::string> line = reader.Next()) lines.push_back(*line);
  if (header_lines != nullptr) *header_lines = reader.HeaderLines();
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line;
  return all;
}

TEST(LogReader, SkipsTheLeadingCommentsAndKeepsEveryOtherByte) {
  // The LF inside the reply frame splits it, so the data gives six lines: GGA, the two halves of
  // the frame, an empty line, the late comment and the unterminated end. The explicit length 9
  // keeps the NUL from cutting the literal short.
  const std::string data =
      std::string("$GPGGA,093000.00,6129.8421,N,02345.6124,E,1,09,0.8,142.0,M,18.6,M,,*6D\r\n") +
      std::string("@\x29\x03\n\x00\xff\x25\r\n", 9) +  // a reply frame holding LF and NUL
      "\r\n"
      "# a comment later on is data\n"
      "noise without a line end";
  struct Case {
    std::string header;
    std::size_t header_lines;
  };
  const Case cases[] = {
      {"", 0},
      {"# tarvo record: /dev/ttyUSB0 115200 8N1, started 2026-12-16T14:02:03Z\n", 1},
      {"# one\r\n#\n# " + std::string(10000, 'x') + "\n", 3},  // CR LF, empty, overlong
  };
  for (const Case& test : cases) {
    std::size_t header_lines = 0;
    const std::vector<std::string> lines = ReadAll(test.header + data, &header_lines);
    EXPECT_EQ(Joined(lines), data);
    EXPECT_EQ(header_lines, test.header_lines);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1], std::string("@\x29\x03\n", 4));
    EXPECT_EQ(lines.back(), "noise without a line end");
  }
  // A log of nothing but its header.
  std::size_t header_lines = 0;
  // The last comment has no line end and still counts as a header line.
  EXPECT_TRUE(ReadAll("# only\n# comments", &header_lines).empty());
  EXPECT_EQ(header_lines, 2u);
}

// A log written with CR alone at its line ends reads line by line as its CR LF twin does, its
// header too; a CR LF is one line end still.
TEST(LogReader, ALoneCrEndsALine) {
  const std::string gga = "$GPGGA,093000.00,6129.8421,N,02345.6124,E,1,09,0.8,142.0,M,18.6,M,,*6D";
  const std::string zda = "$GPZDA,093000.00,15,12,2026,00,00*6A";
  std::size_t header_lines = 0;
  const std::vector<std::string> lines = ReadAll(
      "# tarvo record\r# more\r\n" + gga + "\r\r" + zda + "\r\n" + gga + "\r", &header_lines);
  EXPECT_EQ(header_lines, 2u);
  // The CR LF after "# more" is taken whole, or a stray LF would come first here; the doubled CR
  // yields an empty line.
  const std::vector<std::string> expected = {gga + "\r", "\r", zda + "\r\n", gga + "\r"};
  EXPECT_EQ(lines, expected);
}

TEST(LogReader, LongLinesComeInBoundedPieces) {
  // The 7 bytes left after three full pieces come out with their LF as a fourth.
  const std::string binary(3 * LogReader::kLongestPiece + 7, '\xA5');
  const std::vector<std::string> lines = ReadAll(binary + "\n$GPHDT,274.07,T*03\r\n");
  ASSERT_EQ(lines.size(), 5u);
  for (int piece = 0; piece < 3; ++piece) EXPECT_EQ(lines[piece].size(), LogReader::kLongestPiece);
  EXPECT_EQ(lines[3], std::string(7, '\xA5') + "\n");
  EXPECT_EQ(lines[4], "$GPHDT,274.07,T*03\r\n");
}

TEST(RecordingHeader, SaysPortSettingsAndStartInUtc) {
  _DcdTx settings;
  settings.strPort = "/dev/ttyUSB0";
  settings.dwBaudRate = 115200;
  settings.nByteSize = 8;
  // 3999 ms puts the start at 14:02:03.999; the fraction is cut off, not rounded up.
  const auto started = std::chrono::sys_days(std::chrono::year(2026) / 12 / 16) +
                       std::chrono::hours(14) + std::chrono::minutes(2) +
                       std::chrono::milliseconds(3999);
  EXPECT_EQ(tarvo::RecordingHeader(settings, started),
            "# tarvo record: /dev/ttyUSB0 115200 8N1, started 2026-12-16T14:02:03Z\n");
  settings.dwBaudRate = 4800;
  settings.nByteSize = 7;
  // Parity 1 prints as E; left unset, it printed as N above.
  settings.nParity = 1;
  settings.nStopBits = 2;
  EXPECT_EQ(
      tarvo::RecordingHeader(settings, std::chrono::sys_days(std::chrono::year(1999) / 12 / 31)),
      "# tarvo record: /dev/ttyUSB0 4800 7E2, started 1999-12-31T00:00:00Z\n");
}

}  // namespace

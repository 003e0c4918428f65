// The same files through gpsd's gpsdecode (Debian's gpsd-clients): it must find as many frames
// of each message type, and the same station positions.

#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>

#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "rtcm/support/rtcm_streams.h"
#include "tarvo/rtcm/decode.h"
#include "tarvo/rtcm/reference_station.h"

namespace tarvo_test {
namespace {

struct StreamSummary {
  std::map<int, int> frames_per_type;
  std::vector<std::string> positions;  // "type station x y z", four decimals as gpsdecode prints
};

// Positions are compared as text, so both sides must go through this function. Four decimals are
// the 0.0001 m step of the RTCM position fields, which hides differences in how each side computes
// its doubles.
std::string Position(int type, double x, double y, double z) {
  char text[128];
  std::snprintf(text, sizeof text, "%d %.4f %.4f %.4f", type, x, y, z);
  return text;
}

// The shell's "command -v" exits with 0 when it finds the program on the PATH, and system() hands
// that status back as 0.
bool HaveGpsdecode() {
  return system("command -v gpsdecode >/dev/null 2>&1") == 0;
}

// gpsdecode's JSON for the file, one RTCM3 object a line, read with patterns: its numbers are
// plain and its keys fixed.
StreamSummary FromGpsdecode(const std::string& path) {
  StreamSummary summary;
  const std::string command = "gpsdecode -j < '" + path + "' 2>/dev/null";
  // pclose is the deleter, so the pipe is closed and the child waited for on every return. The
  // path stands in single quotes in the command: it may hold spaces but no single quote.
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) {
    ADD_FAILURE() << "cannot run " << command;
    return summary;
  }
  const std::regex type(R"("class":"RTCM3".*"type":(\d+))");
  const std::regex position(R"("x":(-?[0-9.]+),"y":(-?[0-9.]+),"z":(-?[0-9.]+))");
  std::string line;
  char buffer[4096];
  while (fgets(buffer, sizeof buffer, pipe.get())) {
    line += buffer;
    // fgets gives at most 4095 characters at a time, so a line of 5000 arrives in two pieces. They
    // collect in line until the newline comes, and only then are the patterns tried.
    if (line.back() != '\n') continue;
    std::smatch match;
    if (std::regex_search(line, match, type)) {
      // The number must be taken out before the next search, which overwrites match.
      const int number = std::stoi(match[1]);
      ++summary.frames_per_type[number];
      if (std::regex_search(line, match, position))
        summary.positions.push_back(
            Position(number, std::stod(match[1]), std::stod(match[2]), std::stod(match[3])));
    }
    line.clear();
  }
  return summary;
}

// Builds the same summary with the library. A payload without a message is a test failure but does
// not stop the count of the rest.
StreamSummary FromTarvo(const std::string& path) {
  StreamSummary summary;
  for (const Bytes& payload : SplitInBlocks(ReadBytes(path)).payloads) {
    const tarvo::rtcm::DecodedMessage decoded = tarvo::rtcm::DecodeMessage(payload);
    if (!decoded.message) {
      ADD_FAILURE() << "a payload of " << payload.size() << " bytes gives no message";
      continue;
    }
    ++summary.frames_per_type[decoded.message->MessageNumber];
    // The decoded class, not the message number, decides whether there is a position to list.
    if (const auto* station =
            dynamic_cast<const tarvo::rtcm::ReferenceStation*>(decoded.message.get()))
      summary.positions.push_back(
          Position(station->MessageNumber, station->X, station->Y, station->Z));
  }
  return summary;
}

TEST(Gpsdecode, FindsTheSameFramesAndStationPositions) {
  if (!HaveGpsdecode())
    GTEST_SKIP() << "gpsdecode is not installed (Debian package gpsd-clients): no peer to compare";
  const std::map<std::string, int> files = {{"gpsd-rtcm3.log", 2},
                                            {"gpsd-rtcm3.bndm.log", 100},
                                            {"gpsd-rtcm3.2.log", 192},
                                            {"gpsd-ublox-zed-f9t-rtcm3.log", 182}};
  for (const auto& [file, frames] : files) {
    SCOPED_TRACE(file);
    const std::string path = RtcmDataFile(file);
    const StreamSummary peer = FromGpsdecode(path);
    const StreamSummary ours = FromTarvo(path);
    // The maps compare both the types found and their counts; the positions must also come in the
    // same order, as the vectors are compared element by element.
    EXPECT_EQ(ours.frames_per_type, peer.frames_per_type);
    EXPECT_EQ(ours.positions, peer.positions);
    int total = 0;
    for (const auto& [type, count] : ours.frames_per_type) total += count;
    // The fixed total keeps the test from passing when both sides find nothing, or lose the same
    // frames.
    EXPECT_EQ(total, frames);
  }
}

}  // namespace
}  // namespace tarvo_test

// What a status display shows of a receiver, gathered from the pieces of its stream: the latest
// fix, the sky per system with the satellites used, the last reply, the last line, the device's
// absences.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tarvo/tarvo.h"

namespace tarvo_test {
namespace {

using namespace std::string_literals;
using tarvo::ReceivedPiece;
using tarvo::nmea::ConstellationStatus;
using tarvo::nmea::ReceiverStatus;

// Cuts the bytes into pieces, as the receiving port does, and gives each to the status.
void Feed(ReceiverStatus& status, const std::string& bytes) {
  std::istringstream input(bytes);
  EXPECT_TRUE(tarvo::SplitStream(input, [&](const ReceivedPiece& piece) { status.Take(piece); }));
}

std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// "number:snr:used" for each satellite, e.g. "5:47:u 30:-:-".
std::string SatellitesOf(const ConstellationStatus& constellation) {
  std::string text;
  for (const auto& satellite : constellation.Satellites) {
    if (!text.empty()) text += ' ';
    text += std::to_string(satellite.Number) + ":" +
            (satellite.SignalToNoise ? std::to_string(*satellite.SignalToNoise) : "-") + ":" +
            (satellite.Used ? "u" : "-");
  }
  return text;
}

TEST(ReceiverStatus, ShowsTheEndOfAMultiSystemLog) {
  ReceiverStatus status;
  Feed(status, FileText(TARVO_SOURCE_DIR "/data/modern_receivers.nmea"));
  status.Flush();

  ASSERT_TRUE(status.LatestFix());
  EXPECT_EQ(status.LatestFix()->Quality, 5);  // rtk float
  ASSERT_TRUE(status.LatestFix()->Latitude);
  EXPECT_NEAR(*status.LatestFix()->Latitude, 47.285240, 1e-6);
  const std::vector<ConstellationStatus> systems = status.Constellations();
  ASSERT_EQ(systems.size(), 3u);
  // GSA's system ids say whose lists they are; satellite 29 was used without being in view.
  EXPECT_EQ(systems[0].System, "GLONASS");
  EXPECT_EQ(systems[0].InView, 5);
  EXPECT_EQ(systems[0].Used, 5);
  EXPECT_EQ(SatellitesOf(systems[0]), "65:30:u 66:27:u 67:33:u 76:29:u 77:38:u");
  EXPECT_EQ(systems[1].System, "GPS");
  EXPECT_EQ(systems[1].InView, 7);
  EXPECT_EQ(systems[1].Used, 8);
  EXPECT_EQ(SatellitesOf(systems[1]), "5:47:u 7:36:u 13:48:u 15:42:u 18:31:u 20:41:u 24:39:u");
  EXPECT_EQ(systems[2].System, "Galileo");
  EXPECT_EQ(systems[2].Used, 0);
  EXPECT_EQ(SatellitesOf(systems[2]), "2:35:- 3:44:- 5:39:-");
  EXPECT_EQ(status.LastLine(), "!AIVDO,1,1,,,B3aIvD00?VVV?o69;0@uBmeB8@0,0*46");
  EXPECT_GT(status.Sentences(), 25u);
}

TEST(ReceiverStatus, UsedSatellitesAreThoseOfTheLatestGsaRun) {
  ReceiverStatus status;
  // A combined talker without system ids: the numbers tell GPS from GLONASS. The sky shows a
  // satellite in two signals with its stronger one, and GLONASS used though none is in view.
  Feed(status,
       "$GNGGA,100000.00,6129.8421,N,02345.6124,E,4,04,0.8,142.0,M,18.6,M,,*70\r\n"
       "$GNGSA,A,3,05,07,65,70,,,,,,,,,1.6,0.8,1.4*20\r\n"
       "$GPGSV,1,1,02,05,45,093,44,07,12,034,,1*6B\r\n"
       "$GPGSV,1,1,01,05,45,093,46,8*50\r\n");
  std::vector<ConstellationStatus> systems = status.Constellations();
  ASSERT_EQ(systems.size(), 2u);
  EXPECT_EQ(systems[1].System, "GPS");
  EXPECT_EQ(SatellitesOf(systems[1]), "5:46:u 7:-:u");
  EXPECT_EQ(systems[0].System, "GLONASS");
  EXPECT_EQ(systems[0].Used, 2);
  EXPECT_EQ(systems[0].InView, 0);

  // The next epoch's GSA uses fewer.
  Feed(status,
       "$GNGGA,100001.00,6129.8421,N,02345.6124,E,4,04,0.8,142.0,M,18.6,M,,*71\r\n"
       "$GNGSA,A,3,05,65,,,,,,,,,,,1.6,0.8,1.4*20\r\n");
  systems = status.Constellations();
  ASSERT_EQ(systems.size(), 2u);
  EXPECT_EQ(SatellitesOf(systems[1]), "5:46:u 7:-:-");
  EXPECT_EQ(systems[0].Used, 1);
}

TEST(ReceiverStatus, KeepsTheLastReplyLineAndAbsence) {
  ReceiverStatus status;
  EXPECT_FALSE(status.LastReply());
  // The reply to command 41: "@", code, length 3, three data bytes and the sum.
  Feed(status, "\x40\x29\x03\x00\x00\x6c\x00\r\n"s);
  ASSERT_TRUE(status.LastReply());
  EXPECT_EQ(status.LastReply()->Code, 41);
  EXPECT_EQ(status.LastReply()->Length, 3u);

  ReceivedPiece no_reply;
  no_reply.kind = ReceivedPiece::kNoReply;
  no_reply.command = 15;
  status.Take(no_reply);
  EXPECT_EQ(status.LastReply()->Code, 15);
  EXPECT_FALSE(status.LastReply()->Length);
  ReceivedPiece stub;  // too short for a reply frame: passed over
  stub.kind = ReceivedPiece::kReply;
  stub.bytes = "@";
  status.Take(stub);
  EXPECT_EQ(status.LastReply()->Code, 15);

  // Bytes outside printable ASCII show as dots; an endless line is cut.
  Feed(status, "$GPTXT,\x01\xff*00\r\n"s);
  EXPECT_EQ(status.LastLine(), "$GPTXT,..*00");
  Feed(status, std::string(100000, 'x'));
  EXPECT_EQ(status.LastLine(), std::string(ReceiverStatus::kLongestLine, 'x'));

  ReceivedPiece lost;
  lost.kind = ReceivedPiece::kDeviceLost;
  lost.arrival = std::chrono::system_clock::time_point(std::chrono::seconds(100));
  status.Take(lost);
  EXPECT_TRUE(status.DeviceAway());
  ReceivedPiece back = lost;
  back.kind = ReceivedPiece::kDeviceBack;
  back.arrival += std::chrono::milliseconds(2400);
  status.Take(back);
  EXPECT_FALSE(status.DeviceAway());
  EXPECT_EQ(status.LastAbsence(), std::chrono::milliseconds(2400));
}

TEST(ReceiverStatus, PositionsInDegreesAndMinutes) {
  struct Case {
    double degrees;
    const char* latitude;
    const char* longitude;
  };
  const Case cases[] = {
      {61.4973683, "61 29.84210' N", "061 29.84210' E"},
      {-33.0407, "33 02.44200' S", "033 02.44200' W"},
      {-71.6304417, "71 37.82650' S", "071 37.82650' W"},
      {0.0, "00 00.00000' N", "000 00.00000' E"},
      {59.9999999999, "60 00.00000' N", "060 00.00000' E"},  // rounds up to a whole degree
      {-179.5, "179 30.00000' S", "179 30.00000' W"},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(tarvo::nmea::LatitudeText(each.degrees), each.latitude) << each.degrees;
    EXPECT_EQ(tarvo::nmea::LongitudeText(each.degrees), each.longitude) << each.degrees;
  }
}

TEST(ReceiverStatus, SystemOfSatelliteByTalkerOrNumber) {
  struct Case {
    const char* system;
    int number;
    const char* expected;
  };
  const Case cases[] = {{"Galileo", 5, "Galileo"}, {"GNSS", 5, "GPS"},      {"", 32, "GPS"},
                        {"GNSS", 33, "SBAS"},      {"GNSS", 65, "GLONASS"}, {"GNSS", 96, "GLONASS"},
                        {"GNSS", 97, "GNSS"},      {"", 0, "GNSS"}};
  for (const Case& each : cases)
    EXPECT_EQ(tarvo::nmea::SystemOfSatellite(each.system, each.number), each.expected)
        << each.system << " " << each.number;
}

}  // namespace
}  // namespace tarvo_test

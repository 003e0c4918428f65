#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nmea/support/sentence_rows.h"
#include "tarvo/tarvo.h"

namespace tarvo_test {
namespace {

using tarvo::nmea::SatellitePath;
using tarvo::nmea::SkyPlotSatellite;
using tarvo::nmea::SkyPosition;
using tarvo::nmea::SkyTrack;

// Feeds sentence bodies (between "$" and "*") to the dispatcher and the track.
void Feed(CNMEA0183& nmea, SkyTrack& sky, const std::vector<std::string>& bodies) {
  for (const std::string& body : bodies) {
    nmea << Checksummed("$" + body).c_str();
    ASSERT_EQ(nmea.Parse(), 1) << body;
    sky.Take(nmea);
  }
}

// The sky as "System number: used snr", one entry a satellite, "-" for no signal.
std::vector<std::string> Summary(const SkyTrack& sky) {
  std::vector<std::string> lines;
  for (const SkyPlotSatellite& satellite : sky.Satellites())
    lines.push_back(satellite.System + " " + std::to_string(satellite.Number) + ": " +
                    (satellite.Used ? "used " : "unused ") +
                    (satellite.SignalToNoise ? std::to_string(*satellite.SignalToNoise) : "-"));
  return lines;
}

// A receiver of NMEA 4.10 lists the satellites used per system; a satellite of another system
// with the same number (Galileo 05 beside GPS 05) is not used.
TEST(SkyTrack, UsedSatellitesPerSystemId) {
  CNMEA0183 nmea;
  SkyTrack sky;
  Feed(nmea, sky,
       {"GNGSA,A,3,05,07,,,,,,,,,,,1.2,0.6,1.0,1", "GNGSA,A,3,65,,,,,,,,,,,,1.2,0.6,1.0,2",
        "GPGSV,1,1,03,05,62,178,47,07,12,034,36,09,40,100,",
        "GLGSV,1,1,02,65,09,063,30,66,51,073,27", "GAGSV,1,1,01,05,33,051,39,7"});
  EXPECT_EQ(Summary(sky), (std::vector<std::string>{"GLONASS 65: used 30", "GLONASS 66: unused 27",
                                                    "GPS 5: used 47", "GPS 7: used 36",
                                                    "GPS 9: unused -", "Galileo 5: unused 39"}));
}

// GSA sentences in a row form one report, even of one talker without system ids (NMEA 4.0 GN
// receivers); the next run replaces it whole.
TEST(SkyTrack, EachRunOfGsaReplacesTheLast) {
  CNMEA0183 nmea;
  SkyTrack sky;
  Feed(nmea, sky,
       {"GNGSA,A,3,05,07,,,,,,,,,,,1.2,0.6,1.0", "GNGSA,A,3,65,,,,,,,,,,,,1.2,0.6,1.0",
        "GPGSV,1,1,02,05,62,178,47,07,12,034,36", "GLGSV,1,1,01,65,09,063,30"});
  EXPECT_EQ(Summary(sky),
            (std::vector<std::string>{"GLONASS 65: used 30", "GPS 5: used 47", "GPS 7: used 36"}));

  Feed(nmea, sky,
       {"GNGGA,083600.00,4717.11440,N,00833.91530,E,1,01,0.7,499.8,M,48.0,M,,",
        "GNGSA,A,3,07,,,,,,,,,,,,1.2,0.6,1.0"});
  EXPECT_EQ(Summary(sky), (std::vector<std::string>{"GLONASS 65: unused 30", "GPS 5: unused 47",
                                                    "GPS 7: used 36"}));
}

// Signals of one satellite (NMEA 4.10 signal ids) make one satellite with its best signal; a
// satellite without a position is kept in the sky but has no path.
TEST(SkyTrack, SignalsOfOneSatelliteMerge) {
  CNMEA0183 nmea;
  SkyTrack sky;
  Feed(nmea, sky, {"GPGSV,1,1,02,05,62,178,31,11,,,22,1", "GPGSV,1,1,02,05,62,178,44,11,,,,8"});
  EXPECT_EQ(Summary(sky), (std::vector<std::string>{"GPS 5: unused 44", "GPS 11: unused 22"}));
  ASSERT_EQ(sky.Paths().size(), 1u);
  EXPECT_EQ(sky.Paths()[0].Number, 5);
  EXPECT_EQ(sky.Paths()[0].Points, (std::vector<SkyPosition>{{62, 178}}));
}

// A path gains a point when the satellite moves, and stays bounded over a long stream while
// still reaching from its first position to its last.
TEST(SkyTrack, PathsFollowSatellitesWithinBounds) {
  CNMEA0183 nmea;
  SkyTrack sky;
  Feed(nmea, sky,
       {"GPGSV,1,1,01,05,10,100,40", "GPGSV,1,1,01,05,10,100,41", "GPGSV,1,1,01,05,11,102,41"});
  ASSERT_EQ(sky.Paths().size(), 1u);
  EXPECT_EQ(sky.Paths()[0].Points, (std::vector<SkyPosition>{{10, 100}, {11, 102}}));

  const int moves = static_cast<int>(SkyTrack::kMaxPointsPerPath) * 3;
  std::vector<std::string> bodies;
  for (int i = 0; i < moves; ++i)
    bodies.push_back("GPGSV,1,1,01,05," + std::to_string(i % 90) + "," + std::to_string(i % 360) +
                     ",40");
  Feed(nmea, sky, bodies);
  const std::vector<SkyPosition>& points = sky.Paths()[0].Points;
  EXPECT_LE(points.size(), SkyTrack::kMaxPointsPerPath);
  ASSERT_GT(points.size(), SkyTrack::kMaxPointsPerPath / 4);
  EXPECT_EQ(points.front(), (SkyPosition{10, 100}));
  EXPECT_EQ(points.back(), (SkyPosition{(moves - 1) % 90, (moves - 1) % 360}));
}

}  // namespace
}  // namespace tarvo_test

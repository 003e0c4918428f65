// The per-epoch fix: sentences of one time merged, whatever their talkers, handed out when the
// time changes and on Flush; on the recorded survey log and on lines of today's receivers.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tarvo/tarvo.h"

namespace tarvo_test {
namespace {

using tarvo::nmea::Fix;
using tarvo::nmea::FixEpoch;

// Feeds lines (without CR LF) through a dispatcher; returns the fixes handed out, the last
// from Flush.
std::vector<Fix> FixesOf(const std::vector<std::string>& lines) {
  CNMEA0183 nmea;
  FixEpoch epoch;
  std::vector<Fix> fixes;
  for (const std::string& line : lines) {
    nmea << (line + "\r\n").c_str();
    nmea.Parse();
    if (std::optional<Fix> fix = epoch.Take(nmea)) fixes.push_back(*fix);
  }
  if (std::optional<Fix> fix = epoch.Flush()) fixes.push_back(*fix);
  EXPECT_FALSE(epoch.Flush()) << "a second Flush has nothing left";
  return fixes;
}

std::vector<std::string> SentencesOfFile(const std::string& path) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);)
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  return lines;
}

std::string Iso(const tarvo::nmea::OptionalUtcTime& time) {
  return time ? tarvo::nmea::IsoText(*time) : "none";
}

TEST(FixEpochTest, SurveyLogGivesOneFixPerSecondWithEverySentenceOfIt) {
  const std::vector<Fix> fixes =
      FixesOf(SentencesOfFile(TARVO_SOURCE_DIR "/data/survey_point.nmea"));
  std::vector<std::string> times;
  for (const Fix& fix : fixes) times.push_back(Iso(fix.Utc));
  EXPECT_EQ(times, (std::vector<std::string>{
                       "2026-12-15T09:30:00Z", "2026-12-15T09:30:01Z", "2026-12-15T09:30:02Z",
                       "2026-12-15T09:30:03Z", "2026-12-15T09:30:04Z", "2026-12-15T09:30:05Z",
                       "2026-12-15T09:30:06Z", "2026-12-15T09:30:07Z", "2026-12-15T09:30:09Z",
                       "2025-01-01T15:45:12Z", "2024-02-29T23:59:59Z"}));
  ASSERT_EQ(fixes.size(), 11u);

  // The first epoch: GGA has no date yet, RMC gives it; GSA, GSV, VTG, ZDA and GLL join.
  const Fix& first = fixes.front();
  EXPECT_EQ(first.Sentences,
            (std::vector<std::string>{"GGA", "RMC", "GSA", "GSV", "VTG", "ZDA", "GLL"}));
  EXPECT_EQ(first.Talkers, (std::vector<std::string>{"GP"}));
  EXPECT_EQ(first.TimeOfDay, std::chrono::hours(9) + std::chrono::minutes(30));
  ASSERT_TRUE(first.Latitude && first.Longitude && first.SpeedMetersPerSecond);
  EXPECT_NEAR(*first.Latitude, 61.0 + 29.8421 / 60, 1e-9);
  EXPECT_NEAR(*first.Longitude, 23.0 + 45.6124 / 60, 1e-9);
  EXPECT_EQ(first.AltitudeMeters, 142.0);
  EXPECT_EQ(first.GeoidSeparationMeters, 18.6);
  EXPECT_EQ(first.Quality, 1);
  EXPECT_EQ(first.Valid, true);
  EXPECT_EQ(first.ModeIndicator, "A");
  EXPECT_EQ(first.FixMode, 3);
  EXPECT_EQ(first.SatellitesUsed, 9);
  EXPECT_EQ(first.SatellitesInView, 11);
  EXPECT_EQ(first.PositionDilution, 1.6);
  EXPECT_EQ(first.HorizontalDilution, 0.8);
  EXPECT_EQ(first.VerticalDilution, 1.4);
  EXPECT_NEAR(*first.SpeedMetersPerSecond, 0.02 * 1852 / 3600, 1e-12);
  EXPECT_EQ(first.TrackDegreesTrue, 341.7);
  EXPECT_EQ(first.MagneticVariationDegrees, 8.9);
  EXPECT_FALSE(first.DifferentialAgeSeconds);

  // 09:30:08 has none: its GGA has a wrong checksum and its RMC none. 09:30:09 is a GGA alone.
  EXPECT_EQ(fixes[8].Sentences, (std::vector<std::string>{"GGA"}));
  EXPECT_EQ(fixes[8].DifferentialStationId, 31);
  EXPECT_FALSE(fixes[8].SpeedMetersPerSecond);
  // South and west are negative. The GGA's date, taken from the stream, is a day and more
  // behind; the RMC of the epoch gives the right one (above).
  ASSERT_TRUE(fixes[9].Latitude && fixes[9].Longitude);
  EXPECT_NEAR(*fixes[9].Latitude, -(33.0 + 2.4417 / 60), 1e-9);
  EXPECT_NEAR(*fixes[9].Longitude, -(71.0 + 37.8265 / 60), 1e-9);
}

// Talkers mixed in one epoch merge: GN for the combined solution, one GNGSA per system, GSV per
// talker; satellites used come from GGA, in view are summed over the talkers' cycles.
TEST(FixEpochTest, MixedTalkersOfOneTimeMakeOneFix) {
  const std::vector<Fix> fixes = FixesOf({
      "$GNRMC,083559.00,A,4717.11437,N,00833.91522,E,0.004,77.52,091202,,,D,V*36",
      "$GNGGA,083559.00,4717.11437,N,00833.91522,E,4,19,0.6,499.6,M,48.0,M,1.0,0000*5A",
      "$GNGGA,083600.00,4717.11440,N,00833.91530,E,5,17,0.7,499.8,M,48.0,M,1.0,0000*56",
      "$GNGSA,A,3,05,07,13,15,18,20,24,29,,,,,1.2,0.6,1.0,1*37",
      "$GNGSA,A,3,65,66,67,76,77,,,,,,,,1.2,0.6,1.0,2*35",
      "$GPGSV,2,1,07,05,62,178,47,07,12,034,36,13,71,246,48,15,33,301,42,1*62",
      "$GPGSV,2,2,07,18,08,322,31,20,27,129,41,24,19,058,39,1*52",
      "$GLGSV,2,1,05,65,09,063,30,66,51,073,27,67,56,224,33,76,15,224,29,1*7B",
      "$GLGSV,2,2,05,77,40,301,38,1*40",
      "$GAGSV,1,1,03,02,12,228,35,03,60,292,44,05,33,051,39,7*48",
  });
  ASSERT_EQ(fixes.size(), 2u);
  EXPECT_EQ(fixes[0].Sentences, (std::vector<std::string>{"RMC", "GGA"}));
  EXPECT_EQ(fixes[0].Quality, 4);
  EXPECT_EQ(Iso(fixes[0].Utc), "2002-12-09T08:35:59Z");
  EXPECT_FALSE(fixes[0].FixMode);

  const Fix& second = fixes[1];
  EXPECT_EQ(second.Talkers, (std::vector<std::string>{"GN", "GP", "GL", "GA"}));
  EXPECT_EQ(second.Sentences, (std::vector<std::string>{"GGA", "GSA", "GSV"}));
  EXPECT_EQ(Iso(second.Utc), "2002-12-09T08:36:00Z");
  EXPECT_EQ(second.Quality, 5);
  EXPECT_EQ(second.SatellitesUsed, 17);
  EXPECT_EQ(second.SatellitesInView, 7 + 5 + 3);
  EXPECT_EQ(second.FixMode, 3);
  EXPECT_EQ(second.PositionDilution, 1.2);
  EXPECT_EQ(second.HorizontalDilution, 0.7);  // GGA's came first
  EXPECT_EQ(second.AltitudeMeters, 499.8);
}

// Without GGA the satellites used are the GSA lists' sum; a GST of the same time adds the
// accuracy; sentences without time and a repeat of one start a new epoch; sentences of no fix
// (HDT, TXT) and refused ones pass.
TEST(FixEpochTest, GstAndGsaMergeAndRepeatsEndAnEpoch) {
  const std::vector<Fix> fixes = FixesOf({
      "$GPGST,172814.0,0.006,0.023,0.020,273.6,0.023,0.020,0.031*6A",
      "$GPGGA,172814.0,3723.46587704,N,12202.26957864,W,2,6,1.2,18.893,M,-25.669,M,2.0,0031*4F",
      "$GPTXT,01,01,02,u-blox ag - www.u-blox.com*50",
      "$GPVTG,77.52,T,,M,0.004,N,0.008,K,A*06",
      "$GNGSA,A,3,05,07,13,15,18,20,24,29,,,,,1.2,0.6,1.0,1*37",
      "$GNGSA,A,3,65,66,67,76,77,,,,,,,,1.2,0.6,1.0,2*35",
      "$GPVTG,77.52,T,,M,0.004,N,0.008,K,A*00",  // a wrong checksum: refused
      "$GPVTG,77.52,T,,M,0.004,N,0.008,K,A*06",
      "$GPVTG,,T,,M,,N,36.0,K,N*37",
  });
  ASSERT_EQ(fixes.size(), 3u);
  EXPECT_EQ(fixes[0].Sentences, (std::vector<std::string>{"GST", "GGA", "VTG", "GSA"}));
  EXPECT_EQ(fixes[0].SatellitesUsed, 6);  // GGA's, not the GSA lists' 13
  EXPECT_EQ(fixes[0].RangeRms, 0.006);
  EXPECT_EQ(fixes[0].SemiMajorOrientationDegrees, 273.6);
  EXPECT_EQ(fixes[0].AltitudeErrorMeters, 0.031);
  EXPECT_EQ(fixes[0].GeoidSeparationMeters, -25.669);
  EXPECT_EQ(fixes[0].TrackDegreesTrue, 77.52);
  EXPECT_FALSE(fixes[0].Utc);  // no sentence gave a date
  EXPECT_EQ(fixes[1].Sentences, (std::vector<std::string>{"VTG"}));
  EXPECT_EQ(fixes[2].Sentences, (std::vector<std::string>{"VTG"}));
  EXPECT_FALSE(fixes[2].TrackDegreesTrue);
  ASSERT_TRUE(fixes[2].SpeedMetersPerSecond);
  EXPECT_NEAR(*fixes[2].SpeedMetersPerSecond, 10.0, 1e-12);  // from km/h when knots are absent

  const std::vector<Fix> gsa_only = FixesOf({
      "$GNGSA,A,3,05,07,13,15,18,20,24,29,,,,,1.2,0.6,1.0,1*37",
      "$GNGSA,A,3,65,66,67,76,77,,,,,,,,1.2,0.6,1.0,2*35",
  });
  ASSERT_EQ(gsa_only.size(), 1u);
  EXPECT_EQ(gsa_only[0].SatellitesUsed, 13);
  EXPECT_FALSE(FixEpoch().Flush());
}

// A line with no data in any field is refused: it neither ends the epoch, as a sentence without
// a time would, nor joins it.
TEST(FixEpochTest, LinesWithNoDataPassWithoutEndingAnEpoch) {
  const std::vector<Fix> fixes = FixesOf({
      "$GPGGA,093000.00,6129.8421,N,02345.6124,E,1,09,0.8,142.0,M,18.6,M,,*6D",
      "$GPRMC,,,,,,,,,,,*67",
      "$GPGSA,,,,,,,,,,,,,,,,,*6E",
      "$GPGLL,6129.8421,N,02345.6124,E,093000.00,A,A*61",
      "$GPGGA,093003.00,6129.8421,N,02345.6124,E,1,10,0.8,142.3,M,18.6,M,,*65",
  });
  ASSERT_EQ(fixes.size(), 2u);
  EXPECT_EQ(fixes[0].Sentences, (std::vector<std::string>{"GGA", "GLL"}));
  EXPECT_EQ(fixes[0].SatellitesUsed, 9);
  EXPECT_FALSE(fixes[0].FixMode);
  EXPECT_EQ(fixes[1].Sentences, (std::vector<std::string>{"GGA"}));
}

// A sentence that calls its data void gives no position to its epoch's fix, which still says
// why (Valid, Quality); an epoch that mixes such a sentence with one that gives a position has
// no usable position either. Between two good fixes: RMC and GLL with status V; GGA quality 0
// with an RMC that still says A; GNS with every mode N, of which a fix takes nothing.
TEST(FixEpochTest, VoidSentencesGiveNoUsablePosition) {
  const std::vector<Fix> fixes = FixesOf({
      "$GPGGA,093000.00,6129.8421,N,02345.6124,E,1,09,0.8,142.0,M,18.6,M,,*6D",
      "$GPRMC,093001.00,V,6130.0000,N,02346.0000,E,0.02,341.7,151226,8.9,E,N*10",
      "$GPGLL,6130.0000,N,02346.0000,E,093001.00,V,N*7D",
      "$GPGGA,093002.00,6130.0000,N,02346.0000,E,0,00,99.9,142.2,M,18.6,M,,*51",
      "$GPRMC,093002.00,A,6130.0000,N,02346.0000,E,0.02,341.7,151226,8.9,E,A*0B",
      "$GNGNS,112257.00,3844.24011,N,00908.43828,W,NNN,03,10.5,,,,*08",
      "$GPGGA,093003.00,6129.8421,N,02345.6124,E,1,10,0.8,142.3,M,18.6,M,,*65",
  });
  struct Expected {
    bool position;  // Latitude and Longitude taken
    std::optional<bool> valid;
    std::optional<int> quality;
    bool usable;  // HasUsablePosition
  };
  const Expected expected[] = {
      {true, std::nullopt, 1, true},
      {false, false, std::nullopt, false},
      {true, true, 0, false},
      {true, std::nullopt, 1, true},
  };
  ASSERT_EQ(fixes.size(), std::size(expected));
  for (std::size_t i = 0; i < fixes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(fixes[i].Latitude.has_value(), expected[i].position);
    EXPECT_EQ(fixes[i].Longitude.has_value(), expected[i].position);
    EXPECT_EQ(fixes[i].Valid, expected[i].valid);
    EXPECT_EQ(fixes[i].Quality, expected[i].quality);
    EXPECT_EQ(tarvo::nmea::HasUsablePosition(fixes[i]), expected[i].usable);
  }
  EXPECT_EQ(fixes[2].Latitude, 61.5);  // RMC's, which says A: only the epoch tells it void
}

}  // namespace
}  // namespace tarvo_test

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/support/finished_program.h"
#include "tools/support/temp_folder_test.h"

namespace {

using test_support::Finished;
using test_support::RunToEnd;

const std::string kSurveyLog = TARVO_SOURCE_DIR "/data/survey_point.nmea";
const std::string kGpxSchema = "/usr/local/share/xml/gpx/1.1/gpx.xsd";

// Epochs of a receiver that loses its fix for a while: one without a position at all, one
// that repeats its old position with quality 0, between two good ones.
const std::string kGapsLog =
    "$GPGGA,093000.00,6129.8421,N,02345.6124,E,1,09,0.8,142.0,M,18.6,M,,*6D\r\n"
    "$GPRMC,093000.00,A,6129.8421,N,02345.6124,E,0.02,341.7,151226,8.9,E,A*0C\r\n"
    "$GPGGA,093001.00,,,,,0,00,99.9,,M,,M,,*54\r\n"
    "$GPRMC,093001.00,V,,,,,,,151226,,,N*75\r\n"
    "$GPGGA,093002.00,6129.8421,N,02345.6124,E,0,00,99.9,142.2,M,18.6,M,,*54\r\n"
    "$GPGGA,093003.00,6129.8421,N,02345.6124,E,1,10,0.8,142.3,M,18.6,M,,*65\r\n";

// Void fixes, at a place of their own (61.5 N, 23.7666... E), between two good ones: RMC and
// GLL with status V, and GGA quality 0 beside an RMC that still says A.
const std::string kVoidLog =
    "$GPGGA,093000.00,6129.8421,N,02345.6124,E,1,09,0.8,142.0,M,18.6,M,,*6D\r\n"
    "$GPRMC,093001.00,V,6130.0000,N,02346.0000,E,0.02,341.7,151226,8.9,E,N*10\r\n"
    "$GPGLL,6130.0000,N,02346.0000,E,093001.00,V,N*7D\r\n"
    "$GPGGA,093002.00,6130.0000,N,02346.0000,E,0,00,99.9,142.2,M,18.6,M,,*51\r\n"
    "$GPRMC,093002.00,A,6130.0000,N,02346.0000,E,0.02,341.7,151226,8.9,E,A*0B\r\n"
    "$GPGGA,093003.00,6129.8421,N,02345.6124,E,1,10,0.8,142.3,M,18.6,M,,*65\r\n";

// Fixes of a receiver that never gives a date (GGA only).
const std::string kUndatedLog =
    "$GPGGA,093002.00,6129.8421,N,02345.6124,E,0,00,99.9,142.2,M,18.6,M,,*54\r\n"
    "$GPGGA,093003.00,6129.8421,N,02345.6124,E,1,10,0.8,142.3,M,18.6,M,,*65\r\n";

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

class TrackTest : public test_support::TempFolderTest {
 protected:
  Finished Track(const std::string& log, const std::string& format) {
    return RunToEnd({TARVO_TOOL, "track", log, "--format", format});
  }
  // Writes the track to a file and checks it against the GPX 1.1 schema.
  void ExpectValidGpx(const std::string& log) {
    ASSERT_TRUE(std::filesystem::exists(kGpxSchema))
        << kGpxSchema << " is missing: scripts/install-dependencies puts it there";
    const std::string gpx = folder_ + "/track.gpx";
    const Finished written = RunToEnd({TARVO_TOOL, "track", log, "--format", "gpx", "-o", gpx});
    ASSERT_EQ(written.status, 0) << written.err;
    const Finished valid = RunToEnd({"/usr/bin/xmllint", "--noout", "--schema", kGpxSchema, gpx});
    EXPECT_EQ(valid.status, 0) << valid.err;
  }
};

TEST_F(TrackTest, GpxFollowsTheSchema) {
  ExpectValidGpx(kSurveyLog);
  ExpectValidGpx(Write("gaps.nmea", kGapsLog));
  ExpectValidGpx(Write("undated & <odd>.nmea", kUndatedLog));

  const Finished gpx = Track(kSurveyLog, "gpx");
  EXPECT_NE(gpx.out.find("<gpx version=\"1.1\" creator=\"tarvo\" "
                         "xmlns=\"http://www.topografix.com/GPX/1/1\">"),
            std::string::npos);
  EXPECT_NE(gpx.out.find("<trkpt lat=\"61.497368333\" lon=\"23.760206667\"><ele>142.000</ele>"
                         "<time>2026-12-15T09:30:00Z</time><fix>3d</fix><sat>9</sat>"
                         "<hdop>0.80</hdop>"),
            std::string::npos)
      << gpx.out;
  EXPECT_NE(gpx.out.find("<trkpt lat=\"-33.040695000\" lon=\"-71.630441667\">"), std::string::npos);
  EXPECT_EQ(Track(Write("undated.nmea", kUndatedLog), "gpx").out.find("<time>"), std::string::npos);
}

// Longitude first: the known point of survey point TP-17, east of Greenwich and north.
TEST_F(TrackTest, GeoJsonIsLongitudeFirst) {
  const Finished run = Track(kSurveyLog, "geojson");
  ASSERT_EQ(run.status, 0) << run.err;
  nlohmann::json collection = nlohmann::json::parse(run.out);
  EXPECT_EQ(collection["type"], "FeatureCollection");
  std::vector<nlohmann::json> points;
  nlohmann::json line;
  for (nlohmann::json& feature : collection["features"]) {
    if (feature["geometry"]["type"] == "Point") points.push_back(feature);
    if (feature["geometry"]["type"] == "LineString") line = feature["geometry"];
  }
  ASSERT_EQ(points.size(), 11u);
  nlohmann::json& first = points[0]["geometry"]["coordinates"];
  ASSERT_EQ(first.size(), 3u);
  EXPECT_NEAR(first[0].get<double>(), 23.760206667, 1e-9);  // longitude
  EXPECT_NEAR(first[1].get<double>(), 61.497368333, 1e-9);  // latitude
  EXPECT_NEAR(first[2].get<double>(), 142.0 + 18.6, 1e-9);  // above the ellipsoid
  EXPECT_EQ(points[0]["properties"]["time"], "2026-12-15T09:30:00Z");
  EXPECT_EQ(points[0]["properties"]["quality"], "gps");
  EXPECT_EQ(points[0]["properties"]["satellites"], 9);
  EXPECT_EQ(points[0]["properties"]["hdop"], 0.8);
  nlohmann::json& chile = points[9]["geometry"]["coordinates"];
  EXPECT_LT(chile[0].get<double>(), -71.0);
  EXPECT_LT(chile[1].get<double>(), -33.0);
  ASSERT_TRUE(line.is_object());
  ASSERT_EQ(line["coordinates"].size(), points.size());
  EXPECT_EQ(line["coordinates"][0], first);
}

// A row per fix with a position; the others are left out and counted.
TEST_F(TrackTest, CsvRowsAndFixesLeftOut) {
  const Finished survey = Track(kSurveyLog, "csv");
  ASSERT_EQ(survey.status, 0) << survey.err;
  const std::vector<std::string> rows = LinesOf(survey.out);
  ASSERT_EQ(rows.size(), 12u);
  EXPECT_EQ(rows[0], "time,lat,lon,ele,quality,satellites,hdop");
  EXPECT_EQ(rows[1], "2026-12-15T09:30:00Z,61.497368333,23.760206667,142.000,gps,9,0.80");
  EXPECT_EQ(survey.err, "");

  const std::string gaps = Write("gaps.nmea", kGapsLog);
  for (const char* format : {"csv", "gpx", "geojson"}) {
    const Finished run = Track(gaps, format);
    EXPECT_EQ(run.status, 0) << format;
    EXPECT_EQ(run.err, "tarvo track: left out 2 fixes without a position\n") << format;
  }
  const std::vector<std::string> gap_rows = LinesOf(Track(gaps, "csv").out);
  ASSERT_EQ(gap_rows.size(), 3u);
  EXPECT_EQ(gap_rows[2].substr(0, 21), "2026-12-15T09:30:03Z,");

  // Without any date, the time of day alone.
  const std::vector<std::string> undated =
      LinesOf(Track(Write("undated.nmea", kUndatedLog), "csv").out);
  ASSERT_EQ(undated.size(), 2u);
  EXPECT_EQ(undated[1].substr(0, 10), "09:30:03Z,");
}

// A void fix is no point of a track in any format, nor of GeoJSON's line.
TEST_F(TrackTest, VoidFixesAreLeftOut) {
  const std::string log = Write("void.nmea", kVoidLog);
  struct Case {
    const char* format;
    const char* point;  // what each point holds once
  };
  for (const Case& c :
       {Case{"csv", ",61.497368333,"}, Case{"gpx", "<trkpt "}, Case{"geojson", "\"Point\""}}) {
    SCOPED_TRACE(c.format);
    const Finished run = Track(log, c.format);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "tarvo track: left out 2 fixes without a position\n");
    std::size_t points = 0;
    for (std::size_t at = run.out.find(c.point); at != std::string::npos;
         at = run.out.find(c.point, at + 1))
      ++points;
    EXPECT_EQ(points, 2u) << run.out;
    EXPECT_EQ(run.out.find("61.5"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("23.766"), std::string::npos) << run.out;
  }
}

TEST_F(TrackTest, OutputFileAndRefusals) {
  const std::string csv = folder_ + "/track.csv";
  const Finished written =
      RunToEnd({TARVO_TOOL, "track", kSurveyLog, "--format", "csv", "--output", csv});
  EXPECT_EQ(written.status, 0) << written.err;
  EXPECT_EQ(written.out, "");
  EXPECT_EQ(LinesOf(Track(kSurveyLog, "csv").out).size(), 12u);
  EXPECT_EQ(Track(kSurveyLog, "kml").status, 2);
  EXPECT_EQ(Track(folder_ + "/missing.nmea", "csv").status, 1);
  EXPECT_EQ(RunToEnd({TARVO_TOOL, "track", kSurveyLog, "--format", "csv", "-o",
                      folder_ + "/no/such/track.csv"})
                .status,
            1);
}

}  // namespace

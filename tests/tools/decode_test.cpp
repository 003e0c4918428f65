#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/support/running_program.h"
#include "tools/support/temp_folder_test.h"
#include "tools/tarvo/decode.h"
#include "tools/tarvo/sentence_report.h"

namespace {

// Objects are looked up without const: a member that is missing reads as null and fails its
// check, where a const look-up would end the whole program.
using Json = nlohmann::json;
using tarvo::tool::DecodeSettings;
using tarvo::tool::ReportOptions;
using tarvo::tool::SentenceReporter;

std::vector<Json> DecodeAsJson(const std::string& input, bool write = false) {
  std::ostringstream out;
  SentenceReporter reporter(out, ReportOptions{.json = true, .write = write});
  std::istringstream lines(input);
  std::string line;
  while (std::getline(lines, line)) reporter.Line(line);
  std::vector<Json> objects;
  std::istringstream printed(out.str());
  while (std::getline(printed, line)) objects.push_back(Json::parse(line));
  return objects;
}

TEST(DecodeCommand, JsonObjectsPerSentence) {
  std::vector<Json> objects = DecodeAsJson(
      "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n"
      "\r\n"
      "not a sentence\n"
      "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*48\n"
      "$GPXYZ,1,2*00\n");
  ASSERT_EQ(objects.size(), 3u);

  Json& gga = objects[0];
  EXPECT_EQ(gga["address"], "GPGGA");
  EXPECT_EQ(gga["mnemonic"], "GGA");
  EXPECT_EQ(gga["status"], "decoded");
  EXPECT_EQ(gga["members"]["UtcText"], "123519");
  EXPECT_EQ(gga["members"]["SatellitesInUse"], 8);
  EXPECT_DOUBLE_EQ(gga["members"]["AltitudeMeters"].get<double>(), 545.4);
  Json& latitude = gga["members"]["Position"]["latitude"];
  EXPECT_DOUBLE_EQ(latitude["nmea"].get<double>(), 4807.038);
  EXPECT_EQ(latitude["hemisphere"], "N");
  EXPECT_NEAR(latitude["degrees"].get<double>(), 48.1173, 1e-9);
  EXPECT_NE(gga["text"].get<std::string>().find("8 satellites are in use."), std::string::npos);

  EXPECT_EQ(objects[1]["status"], "refused");
  EXPECT_EQ(objects[1]["reason"], "Invalid Checksum");
  EXPECT_EQ(objects[2]["status"], "unknown");
  EXPECT_EQ(objects[2]["mnemonic"], "XYZ");
}

// A line with no data in any field is a refusal, said and counted as one; a time field left
// empty is null in the members and gives no "time", while the rest of the line is kept.
TEST(DecodeCommand, NoDataIsRefusedAndAnEmptyTimeIsNull) {
  std::ostringstream out;
  SentenceReporter reporter(out, ReportOptions{.json = true, .stats = true});
  for (const char* line : {"$GPGGA,,,,,,,,,,,,,,*56",
                           "$GNGGA,,4717.11437,N,00833.91522,E,4,19,0.6,499.6,M,48.0,M,1.0,0000*76",
                           "$GPZDA,,15,12,2026,02,00*4B"})
    reporter.Line(line);
  reporter.PrintStatistics(out);
  std::vector<Json> objects;
  std::istringstream printed(out.str());
  for (std::string line; std::getline(printed, line);) objects.push_back(Json::parse(line));
  ASSERT_EQ(objects.size(), 4u);
  EXPECT_EQ(objects[0]["status"], "refused");
  EXPECT_EQ(objects[0]["reason"], "no data in any field");
  EXPECT_FALSE(objects[0].contains("members"));
  for (std::size_t i : {1u, 2u}) {
    Json& decoded = objects[i];
    EXPECT_EQ(decoded["status"], "decoded");
    EXPECT_FALSE(decoded.contains("time"));
    EXPECT_TRUE(decoded["members"]["FixTime"].is_null());
    EXPECT_TRUE(decoded["members"]["UtcText"].is_null());
  }
  EXPECT_EQ(objects[1]["members"]["SatellitesInUse"], 19);
  EXPECT_EQ(objects[2]["members"]["Day"], 15);
  EXPECT_EQ(objects[3]["lines"]["refused"], 1);
  EXPECT_EQ(objects[3]["lines"]["decoded"], 2);

  std::ostringstream text;
  SentenceReporter words(text, ReportOptions{});
  words.Line("$GPRMC,,,,,,,,,,,*67");
  EXPECT_EQ(text.str(), "GPRMC  refused: no data in any field\n");
}

// "degrees" carries the hemisphere as its sign: negative south and west, in every pairing and
// from every decoder with a position.
TEST(DecodeCommand, JsonDegreesAreNegativeSouthAndWest) {
  struct Case {
    const char* line;
    double latitude;
    double longitude;
  } cases[] = {
      {"$GPGGA,154512.00,3302.4417,S,07137.8265,W,1,08,1.1,41.3,M,21.7,M,,*50", -33.040695,
       -71.630441666666667},
      {"$GPRMC,154512.00,A,3302.4417,S,07137.8265,W,0.15,212.4,010125,1.3,E,A*07", -33.040695,
       -71.630441666666667},
      {"$GPGLL,3302.4417,S,07137.8265,W,154512.00,A,A*6F", -33.040695, -71.630441666666667},
      {"$GPGLL,6410.5000,N,05144.5000,W,154512.00,A,A*7A", 64.175, -51.741666666666667},
      {"$GPGLL,3157.5000,S,11551.5000,E,154512.00,A,A*73", -31.958333333333333,
       115.858333333333333},
      {"$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47", 48.1173,
       11.516666666666667},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<Json> objects = DecodeAsJson(std::string(c.line) + "\r\n");
    ASSERT_EQ(objects.size(), 1u);
    Json& position = objects[0]["members"]["Position"];
    EXPECT_NEAR(position["latitude"]["degrees"].get<double>(), c.latitude, 1e-9);
    EXPECT_NEAR(position["longitude"]["degrees"].get<double>(), c.longitude, 1e-9);
    EXPECT_GT(position["latitude"]["nmea"].get<double>(), 0.0);  // the field as it was sent
  }
}

const std::string kGga = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47";
const std::string kRmc = "$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A";

// Files in a temporary folder of the test's own, decoded as `tarvo decode` decodes them.
class DecodeFileTest : public test_support::TempFolderTest {
 protected:
  struct Decoded {
    int status;
    std::string out;
    std::string err;
  };
  Decoded Decode(const std::vector<std::string>& files, ReportOptions options) {
    std::ostringstream out, err;
    const int status = tarvo::tool::RunDecode(DecodeSettings{files, options}, out, err);
    return {status, out.str(), err.str()};
  }
  std::vector<Json> DecodeFileAsJson(const std::string& content) {
    const Decoded decoded = Decode({Write("log.nmea", content)}, ReportOptions{.json = true});
    EXPECT_EQ(decoded.status, 0) << decoded.err;
    return ObjectsOf(decoded.out);
  }
  static std::vector<Json> ObjectsOf(const std::string& out) {
    std::vector<Json> objects;
    std::istringstream printed(out);
    for (std::string line; std::getline(printed, line);) objects.push_back(Json::parse(line));
    return objects;
  }
};

std::vector<std::string> Statuses(std::vector<Json> objects) {
  std::vector<std::string> statuses;
  for (Json& object : objects)
    statuses.push_back(object.value("mnemonic", "") + " " + object["status"].get<std::string>());
  return statuses;
}

// A file is a receiver's stream: lines cut as the receiving port cuts them, and what the
// splitter held to the end of the file comes out.
TEST_F(DecodeFileTest, CutsTheFileAsTheReceiversStream) {
  using namespace std::string_literals;
  struct Case {
    const char* name;
    std::string content;
    std::vector<std::string> statuses;
  } cases[] = {
      // A stray "@" announcing a 256-byte reply takes in the sentences after it; the end of
      // the file gives them back.
      {"false reply start held to the end",
       kGga + "\r\n@\x01\x00\x01"s + kRmc + "\r\n" + kGga + "\r\n",
       {"GGA decoded", "RMC decoded", "GGA decoded"}},
      {"false reply start and a last line without its end",
       "@\x01\x00\x01"s + kRmc + "\r\n" + kGga,
       {"RMC decoded", "GGA decoded"}},
      {"a last line cut short",
       kRmc + "\r\n" + kGga.substr(0, 40),
       {"RMC decoded", " framing error"}},
      {"comments and blank lines are no sentences",
       "# a log\n\n" + kRmc + "\r\n# more\r\n",
       {"RMC decoded"}},
      {"a lost line end cuts the first sentence short",
       kGga.substr(0, 30) + kRmc + "\n",
       {" framing error", "RMC decoded"}},
      {"a reply frame between sentences",
       kRmc + "\r\n\x40\x29\x03\x00\x00\x6c\x00\r\n"s + kGga + "\r\n",
       {"RMC decoded", "GGA decoded"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Statuses(DecodeFileAsJson(c.content)), c.statuses) << c.name;
  }
}

TEST_F(DecodeFileTest, SaysWhichFileItCannotOpen) {
  const std::string missing = folder_ + "/missing.nmea";
  const Decoded decoded = Decode({missing}, ReportOptions{});
  EXPECT_EQ(decoded.status, 1);
  EXPECT_EQ(decoded.err, "tarvo decode: cannot open " + missing + ": No such file or directory\n");
}

// `tarvo decode --stats FILE`, run to its end.
test_support::RunningProgram DecodeWithTheTool(const std::string& file) {
  // The sanitizer's quarantine keeps freed memory for a while: no memory decode holds.
  const char* asan = getenv("ASAN_OPTIONS");
  const std::string options = std::string(asan ? asan : "") + ":quarantine_size_mb=4";
  return test_support::RunningProgram({TARVO_TOOL, "decode", "--stats", file},
                                      {{"ASAN_OPTIONS", options}});
}

TEST_F(DecodeFileTest, AHugeLineCostsNoMoreMemoryThanASmallFile) {
  const std::string small = Write("small.nmea", kGga + "\r\n" + kRmc + "\r\n");
  const std::string huge = folder_ + "/huge.nmea";
  {
    std::ofstream file(huge, std::ios::binary);
    const std::string part(1 << 20, '7');
    file << "$PXXX,";
    for (int i = 0; i < 64; ++i) file << part;  // 64 MiB and no line end
    file << kGga << "\r\n" << kRmc << "\r\n";
  }
  auto small_run = DecodeWithTheTool(small);
  ASSERT_EQ(small_run.EndedWithin(std::chrono::seconds(60)), 0) << small_run.Output();
  auto huge_run = DecodeWithTheTool(huge);
  ASSERT_EQ(huge_run.EndedWithin(std::chrono::seconds(300)), 0) << huge_run.Output();
  EXPECT_LT(huge_run.PeakMemoryKib() - small_run.PeakMemoryKib(), 16 * 1024)
      << "KiB more for the huge line";
  const std::string& out = huge_run.Output();
  const std::string overlong = std::to_string(6 + 64 * (1 << 20));
  EXPECT_NE(out.find("framing error: a line of " + overlong + " bytes"), std::string::npos) << out;
  EXPECT_NE(out.find("GPGGA  At 12:35.19"), std::string::npos) << out;
  EXPECT_NE(out.find("GPRMC  At 12:35.19"), std::string::npos) << out;
  EXPECT_NE(out.find("  framing error 1\n"), std::string::npos) << out;
}

TEST(DecodeCommand, BinaryBytesInALineAreAFramingError) {
  std::vector<Json> objects = DecodeAsJson(std::string("$GPGGA,1\x01\xff,2*00\n"));
  ASSERT_EQ(objects.size(), 1u);
  EXPECT_EQ(objects[0]["status"], "framing error");
}

// Time values built from a time of day carry today's date: a recorded expectation cannot hold
// them.
void DropTimeValues(Json& members) {
  for (const char* name : {"FixTime", "EventTime", "LocalTime"}) members.erase(name);
}

// The survey log decodes to the objects recorded beside it (data/survey_point.expected.jsonl,
// written by `tarvo decode --json`); a change in any decoder shows up here as a diff.
TEST(DecodeCommand, SurveyLogMatchesItsRecordedDecoding) {
  std::ifstream log(TARVO_SOURCE_DIR "/data/survey_point.nmea");
  std::ifstream expected_file(TARVO_SOURCE_DIR "/data/survey_point.expected.jsonl");
  ASSERT_TRUE(log && expected_file);
  std::stringstream content;
  content << log.rdbuf();
  std::vector<Json> decoded = DecodeAsJson(content.str());
  std::vector<Json> expected;
  std::string line;
  while (std::getline(expected_file, line)) expected.push_back(Json::parse(line));
  ASSERT_EQ(decoded.size(), expected.size());
  for (std::size_t i = 0; i < decoded.size(); ++i) {
    if (decoded[i].contains("members")) DropTimeValues(decoded[i]["members"]);
    if (expected[i].contains("members")) DropTimeValues(expected[i]["members"]);
    EXPECT_EQ(decoded[i], expected[i]) << "sentence " << i + 1;
  }
}

std::string FileContent(const char* path) {
  std::ifstream file(path);
  std::stringstream content;
  content << file.rdbuf();
  return content.str();
}

// Today's receivers: every line gets an object, and every line of the newer sentence types
// decodes.
TEST(DecodeCommand, ModernReceiversLogDecodesWhole) {
  const std::string log = FileContent(TARVO_SOURCE_DIR "/data/modern_receivers.nmea");
  int sentence_lines = 0;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && (line[0] == '$' || line[0] == '!')) ++sentence_lines;
  std::vector<Json> objects = DecodeAsJson(log);
  ASSERT_EQ(objects.size(), static_cast<std::size_t>(sentence_lines));
  std::set<std::string> types;
  for (Json& object : objects) {
    EXPECT_EQ(object["status"], "decoded") << object.dump();
    types.insert(object["mnemonic"].get<std::string>());
  }
  for (const char* type :
       {"GNS", "GST", "GBS", "GRS", "DTM", "TXT", "MWD", "THS", "MSS", "VDM", "VDO"}) {
    EXPECT_TRUE(types.count(type)) << type;
  }

  const auto first = [&](const std::string& address) {
    for (Json& object : objects)
      if (object["address"] == address) return object;
    return Json();
  };
  EXPECT_EQ(first("GNGNS")["talker"], "GN");
  EXPECT_EQ(first("AIVDM")["talker"], "AI");
  EXPECT_EQ(first("GPZDA")["utc"], "2002-09-16T08:27:10Z");
  EXPECT_EQ(first("GNRMC")["utc"], "2002-12-09T08:35:59Z");
  EXPECT_TRUE(first("GPVTG")["members"]["TrackDegreesMagnetic"].is_null());  // absent, not 0
  const std::string rtk = first("GNGGA")["text"];
  EXPECT_NE(rtk.find("RTK fixed"), std::string::npos) << rtk;

  // The last GSV of each cycle carries its talker's completed view.
  std::vector<Json> views;
  for (Json& object : objects)
    if (object.contains("satellites")) views.push_back(object);
  ASSERT_EQ(views.size(), 3u);  // GP, GL and GA; the GP cycle that starts at message 3 is none
  EXPECT_EQ(views[1]["address"], "GLGSV");
  ASSERT_EQ(views[1]["satellites"].size(), 5u);
  EXPECT_EQ(views[1]["satellites"][4],
            Json::parse(R"({"system":"GLONASS","prn":77,"elevation":40,"azimuth":301,"snr":38,)"
                        R"("signal":1})"));
  EXPECT_EQ(views[2]["satellites"][0]["signal"], 7);
}

// Beside the raw members, the stable keys of what a sentence says of the fix; enumerations as
// words; GSV's satellites only those its message carried.
TEST(DecodeCommand, StableKeysWordsAndCarriedSatellites) {
  std::vector<Json> objects = DecodeAsJson(
      "$GPRMC,154512.00,A,3302.4417,S,07137.8265,W,0.15,212.4,010125,1.3,E,A*07\r\n"
      "$GPGSV,3,1,11,02,45,093,44,05,62,178,47,07,12,034,36,13,71,246,48*70\r\n"
      "$GPGSV,3,3,11,29,54,210,46,30,03,355,,31,05,272,*41\r\n"
      "$GPGGA,172814.0,3723.46587704,N,12202.26957864,W,2,6,1.2,18.893,M,-25.669,M,2.0,0031*4F"
      "\r\n");
  ASSERT_EQ(objects.size(), 4u);
  Json& rmc = objects[0];
  EXPECT_EQ(rmc["class"], "sentence");
  EXPECT_EQ(rmc["members"]["Status"], true);
  EXPECT_EQ(rmc["members"]["VariationDirection"], "east");
  EXPECT_EQ(rmc["valid"], true);
  EXPECT_EQ(rmc["time"], "15:45:12Z");
  EXPECT_EQ(rmc["utc"], "2025-01-01T15:45:12Z");
  EXPECT_NEAR(rmc["lat"].get<double>(), -(33 + 2.4417 / 60), 1e-9);
  EXPECT_NEAR(rmc["lon"].get<double>(), -(71 + 37.8265 / 60), 1e-9);
  EXPECT_NEAR(rmc["speed"].get<double>(), 0.15 * 1852 / 3600, 1e-12);  // m/s
  EXPECT_EQ(rmc["mode"], "autonomous");
  EXPECT_FALSE(rmc.contains("alt"));  // left out, not null: RMC has none

  EXPECT_EQ(objects[1]["members"]["Satellites"].size(), 4u);
  Json& last = objects[2]["members"]["Satellites"];
  ASSERT_EQ(last.size(), 3u);  // message 3 carried three, not the thirteen slots
  EXPECT_EQ(last[0]["Number"], 29);
  EXPECT_TRUE(last[1]["SignalToNoise"].is_null());
  EXPECT_EQ(objects[2]["satellites_in_view"], 11);

  Json& gga = objects[3];
  EXPECT_EQ(gga["quality"], "dgps");
  EXPECT_EQ(gga["alt"], 18.893);
  EXPECT_EQ(gga["satellites_used"], 6);
  EXPECT_EQ(gga["dgps_station"], 31);
  EXPECT_FALSE(gga.contains("speed"));
}

// A status letter is a JSON boolean, null when the field is empty. A position is valid only
// with both hemispheres in a sentence that does not call its data void (RMC or GLL status V,
// GGA quality 0, GNS modes all N); only a valid one gives the stable keys lat and lon. The
// lines are SiRF's manual examples with the status, quality or mode changed.
TEST(DecodeCommand, StatusBooleansAndVoidPositions) {
  struct Case {
    const char* line;
    const char* status;  // members.Status as JSON text; nullptr for a sentence without one
    bool valid;          // members.Position.valid
    bool lat_lon;        // the stable keys lat and lon
  };
  const Case cases[] = {
      {"$GPRMC,161229.487,A,3723.2475,N,12158.3416,W,0.13,309.62,120598,,*10", "true", true, true},
      {"$GPRMC,161229.487,V,3723.2475,N,12158.3416,W,0.13,309.62,120598,,*07", "false", false,
       false},
      {"$GPRMC,161229.487,,3723.2475,N,12158.3416,W,0.13,309.62,120598,,*51", "null", true, true},
      // No east or west: no position, whatever the status says.
      {"$GPRMC,161229.487,A,3723.2475,N,12158.3416,,0.13,309.62,120598,,*47", "true", false, false},
      {"$GPGLL,3723.2475,N,12158.3416,W,161229.487,V,N*59", "false", false, false},
      {"$GPGGA,161229.487,3723.2475,N,12158.3416,W,1,07,1.0,9.0,M,,,,0000*18", nullptr, true, true},
      {"$GPGGA,161229.487,3723.2475,N,12158.3416,W,0,07,1.0,9.0,M,,,,0000*19", nullptr, false,
       false},
      {"$GNGNS,112257.00,3844.24011,N,00908.43828,W,AAN,10,1.2,12.0,49.9,,*3A", nullptr, true,
       false},
      {"$GNGNS,112257.00,3844.24011,N,00908.43828,W,NNN,03,10.5,,,,*08", nullptr, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::vector<Json> objects = DecodeAsJson(std::string(c.line) + "\r\n");
    ASSERT_EQ(objects.size(), 1u);
    const Json& members = objects[0]["members"];
    if (c.status != nullptr)
      EXPECT_EQ(members["Status"], Json::parse(c.status));
    else
      EXPECT_FALSE(members.contains("Status"));
    EXPECT_EQ(members["Position"]["valid"], c.valid);
    EXPECT_EQ(objects[0].contains("lat"), c.lat_lon);
    EXPECT_EQ(objects[0].contains("lon"), c.lat_lon);
  }
}

// A log whose lines end with a CR alone decodes as its twin with CR LF or LF: the same report,
// the same counts, in text and in JSON.
TEST_F(DecodeFileTest, ALogWithCrLineEndsDecodesAsItsTwin) {
  for (const char* name : {"survey_point.nmea", "modern_receivers.nmea"}) {
    SCOPED_TRACE(name);
    const std::string original = TARVO_SOURCE_DIR "/data/" + std::string(name);
    std::string cr_only;
    for (const char byte : FileContent(original.c_str())) {
      if (byte == '\n') {
        if (cr_only.empty() || cr_only.back() != '\r') cr_only += '\r';
      } else {
        cr_only += byte;
      }
    }
    ASSERT_EQ(cr_only.find('\n'), std::string::npos);
    const std::string twin = Write(name, cr_only);
    for (const bool json : {false, true}) {
      const ReportOptions options{.json = json, .stats = true};
      const Decoded expected = Decode({original}, options);
      const Decoded decoded = Decode({twin}, options);
      EXPECT_EQ(decoded.status, 0);
      EXPECT_EQ(decoded.out, expected.out);
      EXPECT_EQ(decoded.err, expected.err);
      EXPECT_EQ(decoded.out.find("framing error"), std::string::npos);
    }
  }
}

// --fixes: one report per epoch instead of one per sentence, as JSON or a line of text; the
// statistics still count every line.
TEST_F(DecodeFileTest, FixesReportOneEpochEach) {
  const std::string log = TARVO_SOURCE_DIR "/data/survey_point.nmea";
  const Decoded json = Decode({log}, ReportOptions{.json = true, .stats = true, .fixes = true});
  ASSERT_EQ(json.status, 0) << json.err;
  std::vector<Json> objects = ObjectsOf(json.out);
  ASSERT_EQ(objects.size(), 11u + 1);  // eleven epochs (09:30:08 has none), then the counts
  EXPECT_EQ(objects.back()["class"], "stats");
  EXPECT_EQ(objects.back()["lines"]["decoded"], 55);
  Json& first = objects.front();
  EXPECT_EQ(first["class"], "fix");
  EXPECT_EQ(first["sentences"], Json::parse(R"(["GGA","RMC","GSA","GSV","VTG","ZDA","GLL"])"));
  EXPECT_EQ(first["utc"], "2026-12-15T09:30:00Z");
  EXPECT_EQ(first["quality"], "gps");
  EXPECT_EQ(first["fix_mode"], "3d");
  EXPECT_EQ(first["satellites_used"], 9);
  EXPECT_EQ(first["satellites_in_view"], 11);
  EXPECT_EQ(first["vdop"], 1.4);
  EXPECT_EQ(objects[10]["utc"], "2024-02-29T23:59:59Z");  // the RMC's date, not the stream's

  const Decoded text = Decode({log}, ReportOptions{.fixes = true});
  ASSERT_EQ(text.status, 0) << text.err;
  std::istringstream lines(text.out);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line,
            "2026-12-15T09:30:00Z 61.4973683 23.7602067, alt 142.0 m, gps, 3d, 9 used of 11 in "
            "view, hdop 0.8, 0.01 m/s, track 341.7");
  int count = 1;
  while (std::getline(lines, line)) ++count;
  EXPECT_EQ(count, 11);
}

// What --write prints decodes again to the same members.
TEST(DecodeCommand, WrittenSentencesDecodeToTheSameMembers) {
  std::ifstream log(TARVO_SOURCE_DIR "/data/survey_point.nmea");
  ASSERT_TRUE(log);
  std::stringstream content;
  content << log.rdbuf();

  std::vector<Json> first = DecodeAsJson(content.str(), /*write=*/true);
  std::string rewritten;
  int decoded = 0;
  for (Json& object : first) {
    if (object["status"] != "decoded") continue;
    ++decoded;
    rewritten += object["written"].get<std::string>() + "\n";
  }
  ASSERT_GT(decoded, 0);
  std::vector<Json> second = DecodeAsJson(rewritten);
  ASSERT_EQ(second.size(), static_cast<std::size_t>(decoded));
  std::size_t index = 0;
  for (Json& object : first) {
    if (object["status"] != "decoded") continue;
    Json& again = second[index++];
    EXPECT_EQ(again["status"], "decoded") << object["written"];
    EXPECT_EQ(again["mnemonic"], object["mnemonic"]);
    EXPECT_EQ(again["members"], object["members"]) << object["written"];
  }
}

}  // namespace

// The line that completes an AIS message carries the message, named as AIS tools name its
// fields; the fragment before it carries none, and a payload that cannot be a message says why.
TEST(DecodeCommand, AisMessageOnTheLineThatCompletesIt) {
  std::vector<Json> objects = DecodeAsJson(
      "!AIVDM,2,1,1,A,55?MbV02;H;s<HtKR20EHE:0@T4@Dn2222222216L961O5Gf0NSQEp6ClRp8,0*1C\n"
      "!AIVDM,2,2,1,A,88888888880,2*25\n"
      "!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*4A\n"
      "!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g2,0*50\n");
  ASSERT_EQ(objects.size(), 4u);
  EXPECT_FALSE(objects[0].contains("ais"));

  Json& voyage = objects[1]["ais"];
  EXPECT_EQ(voyage["type"], 5);
  EXPECT_EQ(voyage["mmsi"], 351759000);
  EXPECT_EQ(voyage["shipname"], "EVER DIADEM");
  EXPECT_EQ(voyage["callsign"], "3FOF8");
  EXPECT_EQ(voyage["destination"], "NEW YORK");
  EXPECT_DOUBLE_EQ(voyage["draught"].get<double>(), 12.2);
  EXPECT_EQ(voyage["to_bow"].get<int>() + voyage["to_stern"].get<int>(), 295);

  Json& position = objects[2]["ais"];
  EXPECT_EQ(position["status"], 0);
  EXPECT_NEAR(position["lat"].get<double>(), 48.381633, 1e-6);
  EXPECT_NEAR(position["lon"].get<double>(), -123.395383, 1e-6);
  EXPECT_TRUE(position["turn"].is_null());  // -127: turning left faster than the scale
  EXPECT_EQ(position["turn_indicator"], -127);
  EXPECT_EQ(position["text"],
            "Class A vessel 371798000 under way using engine at 48.38163 N 123.39538 W, "
            "12.3 knots, course 224.0, heading 215");

  EXPECT_EQ(objects[3]["status"], "decoded");
  EXPECT_FALSE(objects[3].contains("ais"));
  EXPECT_EQ(objects[3]["ais_refused"], "a payload of the wrong length for its message type");
}

TEST(DecodeCommand, AisMessageInOneLineOfText) {
  std::ostringstream out;
  SentenceReporter reporter(out, ReportOptions{});
  reporter.Line("!AIVDM,1,1,,A,15RTgt0PAso;90TKcjM8h6g208CQ,0*4A");
  EXPECT_EQ(out.str(),
            "AIVDM  Class A vessel 371798000 under way using engine at 48.38163 N 123.39538 W, "
            "12.3 knots, course 224.0, heading 215\n");
}

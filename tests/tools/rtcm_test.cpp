/*
 * Checks the RTCM listing command on recorded logs and on streams the tests build themselves. Most
 * tests call the command inside the test process and get its status and both output streams back
 * as strings, which they search as text or parse as one JSON object per line. Tests that need
 * their own stream write it into a temporary folder made for each test, and must close the file
 * before the command reads it. The memory test instead starts the built tool as a separate
 * process, because peak memory is measured for a whole process.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tarvo/rtcm/frame.h"
#include "tarvo/rtcm/text_message.h"
#include "tools/support/running_program.h"
#include "tools/tarvo/rtcm.h"

namespace {

// Objects are looked up without const: a member that is missing reads as null and fails its
// check, where a const look-up would end the whole program.
using Json = nlohmann::json;
using tarvo::tool::RtcmSettings;

std::string DataFile(const std::string& name) {
  return std::string(TARVO_SOURCE_DIR) + "/data/rtcm/" + name;
}

struct Listed {
  int status = 0;
  std::string out;
  std::string err;
};

// Runs the command in this process with string streams in place of standard output and standard
// error, so a test can tell which of the two a line went to.
Listed List(const std::string& file, bool json, bool stats) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = tarvo::tool::RunRtcm(RtcmSettings{file, json, stats}, out, err);
  return {status, out.str(), err.str()};
}

// Each line must be a complete JSON document: parse throws on anything else, an empty line
// included, which fails the calling test. Empty text gives no objects.
std::vector<Json> Objects(const std::string& text) {
  std::vector<Json> objects;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) objects.push_back(Json::parse(line));
  return objects;
}

TEST(RtcmCommand, JsonNamesTheFieldsAsRtcmToolsDo) {
  const Listed listed = List(DataFile("gpsd-rtcm3.log"), true, false);
  ASSERT_EQ(listed.status, 0) << listed.err;
  std::vector<Json> objects = Objects(listed.out);
  // Fatal, because the code below indexes both objects.
  ASSERT_EQ(objects.size(), 2u);

  Json& text = objects[0];
  EXPECT_EQ(text["type"], 1029);
  EXPECT_EQ(text["length"], 39);
  EXPECT_EQ(text["station_id"], 23);
  EXPECT_EQ(text["mjd"], 132);
  EXPECT_EQ(text["sec"], 59100);
  // Characters, where "units" counts UTF-8 bytes. The eight Cyrillic letters and the ö take two
  // bytes each, so 21 characters make 30 bytes; with 9 bytes of fields before the text, that gives
  // the payload length of 39.
  EXPECT_EQ(text["len"], 21);
  EXPECT_EQ(text["units"], 30);
  EXPECT_EQ(text["msg"],
            "UTF-8 \xD0\xBF\xD1\x80\xD0\xBE\xD0\xB2\xD0\xB5\xD1\x80\xD0\xBA\xD0\xB0 w\xC3\xB6rter");

  Json& station = objects[1];
  EXPECT_EQ(station["type"], 1005);
  EXPECT_EQ(station["length"], 19);
  EXPECT_EQ(station["station_id"], 2003);
  EXPECT_EQ(station["system"], Json::array({"GPS"}));
  EXPECT_EQ(station["refstation"], false);
  EXPECT_EQ(station["sro"], false);
  EXPECT_DOUBLE_EQ(station["x"].get<double>(), 1114104.5999);
  EXPECT_DOUBLE_EQ(station["y"].get<double>(), -4850729.7108);
  EXPECT_DOUBLE_EQ(station["z"].get<double>(), 3975521.4643);
  // Latitude, longitude and height are computed from x, y and z, so they are compared within a
  // tolerance; 1e-8 degrees is about a millimetre on the ground.
  EXPECT_NEAR(station["lat"].get<double>(), 38.80475943, 1e-8);
  EXPECT_NEAR(station["lon"].get<double>(), -77.0647736, 1e-8);
  EXPECT_NEAR(station["height"].get<double>(), 114.561, 1e-3);
  EXPECT_FALSE(station["text"].get<std::string>().empty());

  std::vector<Json> bndm = Objects(List(DataFile("gpsd-rtcm3.bndm.log"), true, false).out);
  // Without this flag the loop would pass even if the log gave no 1033 message at all.
  bool saw_receiver = false;
  for (Json& object : bndm) {
    if (object["type"] == 1006) {
      EXPECT_EQ(object["h"], 0.0);
    }
    if (object["type"] == 1004) {
      EXPECT_EQ(object["station_id"], 278);
    }
    if (object["type"] != 1033) continue;
    saw_receiver = true;
    EXPECT_EQ(object["desc"], "GPPNULLANTENNA");
    EXPECT_EQ(object["setup_id"], 0);
    EXPECT_EQ(object["serial"], "");
    EXPECT_EQ(object["receiver"], "LEICA GRX1200+GNSS");
    EXPECT_EQ(object["firmware"], "9.20");
  }
  EXPECT_TRUE(saw_receiver);
}

TEST(RtcmCommand, TextListsEveryFrameAndStatisticsGoToStandardError) {
  const Listed listed = List(DataFile("gpsd-ublox-zed-f9t-rtcm3.log"), false, true);
  ASSERT_EQ(listed.status, 0);
  int lines = 0;
  std::istringstream out(listed.out);
  for (std::string line; std::getline(out, line);) ++lines;
  EXPECT_EQ(lines, 182);
  EXPECT_NE(listed.out.find("4072  134 bytes  station -  Message 4072 (proprietary)"),
            std::string::npos);
  EXPECT_NE(listed.out.find("1077  244 bytes  station 0  GPS MSM7 observations"),
            std::string::npos);
  EXPECT_NE(listed.err.find("  1230 26\n"), std::string::npos) << listed.err;
  // The receiver's NMEA sentences and UBX messages between the frames are noise, and three
  // 0xD3 bytes among them start no frame whose CRC holds.
  EXPECT_NE(listed.err.find("bad frames: 3\nnoise bytes: 8501\n"), std::string::npos) << listed.err;
}

class RtcmFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X characters in place, so folder_ holds the real name afterwards.
    folder_ = testing::TempDir() + "tarvo-rtcm-XXXXXX";
    ASSERT_NE(mkdtemp(folder_.data()), nullptr);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string folder_;
};

TEST_F(RtcmFileTest, CountsBadFramesAndRefusalsAndReportsAMissingFile) {
  const std::vector<std::uint8_t> good = tarvo::rtcm::EncodeFrame(
      std::vector<std::uint8_t>{0x3E, 0xD0, 0x17, 0x00, 0x84});  // a 1005 cut short
  std::vector<std::uint8_t> broken = good;
  // Byte 4 is the second payload byte, after the three-byte header. Changing it once the CRC is
  // computed leaves the preamble and length intact, so the frame is recognised but its CRC fails.
  broken[4] ^= 0xFF;
  const std::string path = folder_ + "/noisy.rtcm3";
  {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(broken.data()),
               static_cast<std::streamsize>(broken.size()));
    file.write(reinterpret_cast<const char*>(good.data()),
               static_cast<std::streamsize>(good.size()));
  }
  const Listed text = List(path, false, true);
  EXPECT_EQ(text.status, 0);
  EXPECT_NE(text.out.find("Refused: the payload ends before the message's fields do."),
            std::string::npos)
      << text.out;
  // The whole broken frame counts as noise: 3 header bytes, 5 of payload and 3 of CRC make 11. The
  // good frame passes its CRC, and only its message is refused.
  EXPECT_NE(text.err.find("refused messages: 1\nbad frames: 1\nnoise bytes: 11\n"),
            std::string::npos)
      << text.err;

  std::vector<Json> json = Objects(List(path, true, true).out);
  // One object for the refused message and one for the statistics; the broken frame gets none.
  ASSERT_EQ(json.size(), 2u);
  EXPECT_EQ(json[0]["type"], 1005);
  EXPECT_EQ(json[0]["refused"], "the payload ends before the message's fields do");
  EXPECT_EQ(json[1]["statistics"]["bad_frames"], 1);
  // A refused message still counts under its type.
  EXPECT_EQ(json[1]["statistics"]["types"]["1005"], 1);

  const std::string missing = folder_ + "/missing.rtcm3";
  const Listed absent = List(missing, false, false);
  EXPECT_EQ(absent.status, 1);
  EXPECT_EQ(absent.err, "tarvo rtcm: cannot open " + missing + ": No such file or directory\n");
}

TEST_F(RtcmFileTest, AStationsTextCannotSteerTheTerminal) {
  // A text that would retitle the window and clear the screen if printed as sent.
  const std::string hostile = "\x1B]0;x\x07\x1B[2J base moved";
  tarvo::rtcm::TextMessage message;
  message.MessageNumber = 1029;
  message.StationId = 23;
  message.SetText(hostile);
  const std::vector<std::uint8_t> frame = tarvo::rtcm::EncodeFrame(message.Encode());
  const std::string path = folder_ + "/text.rtcm3";
  // The temporary stream is destroyed at the end of this statement, which flushes the file before
  // the command opens it.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(frame.data()),
             static_cast<std::streamsize>(frame.size()));

  const Listed text = List(path, false, false);
  EXPECT_EQ(text.status, 0) << text.err;
  // A raw string, so the backslashes are literal: the listing must spell each control byte out as
  // four visible characters.
  EXPECT_NE(text.out.find(R"(: "\x1B]0;x\x07\x1B[2J base moved")"), std::string::npos) << text.out;
  EXPECT_EQ(text.out.find('\x1B'), std::string::npos);
  EXPECT_EQ(text.out.find('\x07'), std::string::npos);

  // JSON escapes on its own: the member keeps the station's text as sent.
  std::vector<Json> json = Objects(List(path, true, false).out);
  ASSERT_EQ(json.size(), 1u);
  EXPECT_EQ(json[0]["msg"], hostile);
}

// `tarvo rtcm --stats FILE`, run to its end.
test_support::RunningProgram ListWithTheTool(const std::string& file) {
  const char* asan = getenv("ASAN_OPTIONS");
  // The option goes last so that it overrides an earlier setting of the same name.
  // AddressSanitizer holds freed memory in a quarantine, which would otherwise grow with the input
  // and swamp the peak being compared.
  const std::string options = std::string(asan ? asan : "") + ":quarantine_size_mb=4";
  return test_support::RunningProgram({TARVO_TOOL, "rtcm", "--stats", file},
                                      {{"ASAN_OPTIONS", options}});
}

TEST_F(RtcmFileTest, NoiseAndFalsePreamblesCostNoMoreMemoryThanASmallFile) {
  const std::string small = DataFile("gpsd-rtcm3.log");
  const std::string noisy = folder_ + "/noisy.rtcm3";
  {
    std::ofstream file(noisy, std::ios::binary);
    // 32 MiB of false preambles, each announcing a longest frame, with a real stream at the end.
    std::string block(1024, '\x55');
    // The preamble, then a ten-bit length of 0x3FF, or 1023 bytes. With header and CRC such a
    // frame takes 1029 bytes, five more than the block, so it covers the next block's preamble.
    // Finding all 32768 therefore requires the search to resume inside a failed frame, not after
    // it.
    block[0] = '\xD3';
    block[1] = '\x03';
    block[2] = '\xFF';
    for (int i = 0; i < 32 * 1024; ++i) file << block;
    std::ifstream real(small, std::ios::binary);
    file << real.rdbuf();
  }
  auto small_run = ListWithTheTool(small);
  ASSERT_EQ(small_run.EndedWithin(std::chrono::seconds(60)), 0) << small_run.Output();
  auto noisy_run = ListWithTheTool(noisy);
  ASSERT_EQ(noisy_run.EndedWithin(std::chrono::seconds(300)), 0) << noisy_run.Output();
  // Subtracting the small run removes what the program needs for any file. The 4 MiB left is far
  // below the 32 MiB of noise, so holding the whole input in memory would fail here.
  EXPECT_LT(noisy_run.PeakMemoryKib() - small_run.PeakMemoryKib(), 4 * 1024)
      << "KiB more for the noise";
  const std::string& out = noisy_run.Output();
  EXPECT_NE(out.find("bad frames: 32768\n"), std::string::npos) << out;
  // The real messages after the noise must still be listed, although the last false frame reaches
  // into their stream.
  EXPECT_NE(out.find("1005  19 bytes  station 2003"), std::string::npos) << out;
  EXPECT_NE(out.find("1029  39 bytes  station 23"), std::string::npos) << out;
}

}  // namespace

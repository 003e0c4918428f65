// The tarvo program as a command-line tool: exit statuses, one line on standard error for each
// failure, standard input, statistics apart from the report, and text that is words.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tarvo/version.h"
#include "tools/support/finished_program.h"
#include "tools/support/temp_folder_test.h"

namespace {

using Json = nlohmann::json;

const std::string kSurveyLog = TARVO_SOURCE_DIR "/data/survey_point.nmea";
const std::string kMixedLog = TARVO_SOURCE_DIR "/data/bench/mixed.nmea";
const std::string kGga = "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47";

using test_support::Finished;

// Runs `tarvo ARGUMENTS` to its end, standard input read from `input` (empty: /dev/null).
Finished RunTarvo(const std::vector<std::string>& arguments, const std::string& input = "") {
  std::vector<std::string> command{TARVO_TOOL};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return test_support::RunToEnd(command, input);
}

std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

using ToolTest = test_support::TempFolderTest;

// Each failure: its exit status (2 for the command line, 1 for what went wrong running it),
// exactly one line on standard error saying what, and nothing on standard output.
TEST_F(ToolTest, EachFailureHasItsStatusAndOneLineOnStandardError) {
  const std::string log = Write("log.nmea", kGga + "\r\n");
  const std::string missing = folder_ + "/missing.nmea";
  const std::string absent_device = "/dev/tarvo-no-such-device";
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string err;
  } cases[] = {
      {{},
       2,
       "tarvo: no command given: decode, monitor, ntrip, ports, radio, record, replay, rtcm, "
       "simulate, sky, status or track (run 'tarvo --help')"},
      {{"frobnicate"}, 2, "tarvo: unknown command 'frobnicate' (run 'tarvo --help')"},
      {{"--bogus"},
       2,
       "tarvo: no command given: decode, monitor, ntrip, ports, radio, record, replay, rtcm, "
       "simulate, sky, status or track (run 'tarvo --help')"},
      {{"decode", "--bogus", log},
       2,
       "tarvo decode: the following argument was not expected: --bogus (run 'tarvo decode "
       "--help')"},
      {{"decode", folder_}, 1, "tarvo decode: " + folder_ + " is a directory"},
      {{"decode", missing},
       1,
       "tarvo decode: cannot open " + missing + ": No such file or directory"},
      {{"decode", log + "/inside"},
       1,
       "tarvo decode: cannot open " + log + "/inside: Not a directory"},
      {{"radio"}, 2, "tarvo radio: --port is required (run 'tarvo radio --help')"},
      {{"radio", "--port", absent_device},
       2,
       "tarvo radio: nothing to do: give --text, --query, --program or --firmware"},
      {{"radio", "--port", absent_device, "--query"},
       1,
       "tarvo radio: cannot open " + absent_device + ": no such device"},
      {{"radio", "--port", absent_device, "--program", "erase"},
       2,
       "tarvo radio: unknown programming sequence \"erase\" (write, write-f, end or gps)"},
      {{"monitor", "--port", absent_device, "--duration", "-1"},
       2,
       "tarvo monitor: --duration: must not be negative, not -1 (run 'tarvo monitor --help')"},
      {{"monitor", "--port", absent_device, "--send", "300"},
       2,
       "tarvo monitor: --send wants a command code 0 to 255 and its arguments, not \"300\""},
      {{"monitor", "--port", absent_device, "--duration", "1"},
       1,
       "tarvo monitor: cannot open " + absent_device + ": no such device"},
      {{"replay", missing},
       1,
       "tarvo replay: cannot open " + missing + ": No such file or directory"},
      {{"record", "--port", absent_device, "--output", folder_ + "/out.nmea"},
       1,
       "tarvo record: cannot open " + absent_device + ": no such device"},
      {{"simulate", "--rate", "99"},
       2,
       "tarvo simulate: --rate: Value 99 not in range 1 to 10 (run 'tarvo simulate --help')"},
  };
  for (const Case& c : cases) {
    std::string command = "tarvo";
    for (const std::string& argument : c.arguments) command += " " + argument;
    SCOPED_TRACE(command);
    const Finished run = RunTarvo(c.arguments);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.err + "\n");
    EXPECT_EQ(run.out, "");
  }
}

// A failing input among others is reported and the others are still decoded.
TEST_F(ToolTest, AFailingInputDoesNotStopTheOthers) {
  const std::string log = Write("log.nmea", kGga + "\r\n");
  const Finished run = RunTarvo({"decode", folder_, log});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "tarvo decode: " + folder_ + " is a directory\n");
  EXPECT_EQ(LinesOf(run.out).size(), 1u) << run.out;
}

TEST(Tool, VersionAndHelpGoToStandardOutput) {
  const Finished version = RunTarvo({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("tarvo ") + TARVO_VERSION_STRING + "\n");
  EXPECT_EQ(version.err, "");
  EXPECT_EQ(std::to_string(TARVO_VERSION_MAJOR) + "." + std::to_string(TARVO_VERSION_MINOR) + "." +
                std::to_string(TARVO_VERSION_PATCH),
            TARVO_VERSION_STRING);

  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--help"}, {"decode", "--help"}, {"radio", "--help"}}) {
    const Finished help = RunTarvo(arguments);
    EXPECT_EQ(help.status, 0) << arguments.front();
    EXPECT_NE(help.out.find("Usage:"), std::string::npos) << help.out;
    EXPECT_EQ(help.err, "");
  }
}

// "-" and no file at all both read standard input, and decode it as the file itself.
TEST(Tool, DashAndNoFileReadStandardInput) {
  const Finished from_file = RunTarvo({"decode", "--json", kSurveyLog});
  ASSERT_EQ(from_file.status, 0) << from_file.err;
  ASSERT_FALSE(from_file.out.empty());
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"decode", "--json", "-"}, {"decode", "--json"}}) {
    const Finished from_input = RunTarvo(arguments, kSurveyLog);
    EXPECT_EQ(from_input.status, 0) << from_input.err;
    EXPECT_EQ(from_input.out, from_file.out) << arguments.back();
    EXPECT_EQ(from_input.err, "");
  }
}

// With --json the output is one JSON object per line, the statistics the last of them; every
// line of the input is counted once, blank lines and comments among them, whatever its length.
TEST_F(ToolTest, JsonStatisticsEndTheStreamAndCountEveryLine) {
  std::ifstream survey(kSurveyLog);
  std::stringstream content;
  content << survey.rdbuf() << "\n# a note at the end\n\r\n# " << std::string(100000, 'x')
          << "\nnot a sentence\n"
          << kGga << "\r\n";
  const std::string log = Write("log.nmea", content.str());
  int lines = 0;
  int comments = 0;
  int blanks = 0;
  for (const std::string& line : LinesOf(content.str())) {
    ++lines;
    if (line.empty() || line == "\r") ++blanks;
    if (!line.empty() && line[0] == '#') ++comments;
  }
  ASSERT_GT(comments, 2);
  ASSERT_EQ(blanks, 2);

  const Finished run = RunTarvo({"decode", "--json", "--stats", log});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  std::vector<Json> objects;
  for (const std::string& line : LinesOf(run.out)) {
    ASSERT_NO_THROW(objects.push_back(Json::parse(line))) << line;
    EXPECT_TRUE(objects.back().is_object()) << line;
  }
  ASSERT_FALSE(objects.empty());
  Json& stats = objects.back();
  EXPECT_EQ(stats["class"], "stats");
  EXPECT_EQ(stats["lines"]["comment"], comments);
  EXPECT_EQ(stats["lines"]["blank"], blanks);
  EXPECT_EQ(stats["lines"]["not NMEA"], 1);
  int counted = 0;
  for (const auto& [status, count] : stats["lines"].items()) counted += count.get<int>();
  EXPECT_EQ(counted, lines);
  int sentences = 0;
  for (const auto& [mnemonic, count] : stats["sentences"].items()) sentences += count.get<int>();
  EXPECT_EQ(sentences, static_cast<int>(objects.size()) - 1);  // one object per sentence
}

// In text mode the statistics go to standard error: the report on standard output stays the
// same as without them.
TEST(Tool, TextStatisticsGoToStandardError) {
  const Finished plain = RunTarvo({"decode", kSurveyLog});
  const Finished with_stats = RunTarvo({"decode", "--stats", kSurveyLog});
  ASSERT_EQ(with_stats.status, 0) << with_stats.err;
  EXPECT_EQ(with_stats.out, plain.out);
  EXPECT_EQ(plain.err, "");
  EXPECT_EQ(with_stats.err.rfind("sentences by type:\n", 0), 0u) << with_stats.err;
  EXPECT_NE(with_stats.err.find("lines by status:\n  comment 5\n"), std::string::npos)
      << with_stats.err;
}

// Real logs of many receivers read as text: no JSON anywhere, and every sentence type in words,
// those without a description of their own from their members.
TEST(Tool, TextModeDescribesEverySentenceInWords) {
  std::map<std::string, std::string> first_of;  // mnemonic -> its first report line
  for (const std::string& log : {kSurveyLog, kMixedLog}) {
    const Finished run = RunTarvo({"decode", log});
    ASSERT_EQ(run.status, 0) << run.err;
    for (const std::string& line : LinesOf(run.out)) {
      ASSERT_FALSE(line.empty());
      EXPECT_NE(line[0], '{') << line;
      const std::size_t gap = line.find("  ");
      if (gap == std::string::npos || gap < 3) continue;
      const std::string address = line.substr(0, gap);
      const std::string mnemonic = address[0] == 'P' ? "P" : address.substr(address.size() - 3);
      first_of.emplace(mnemonic, line);
    }
  }
  const std::pair<const char*, const char*> expected[] = {
      {"GSA", "-D fix, dilution of precision"},
      {"GSV", " satellites in view."},
      {"VTG", "Track made good "},
      {"ZDA", ", day "},
      {"ZDA", ", UTC 20"},
      {"DBT", "  Feet 18, metres 5.4, fathoms 3."},
      {"VHW", ", speed 6.6 kn, speed 12.3 km/h."},
      {"XDR",
       "  Reading list [(kind temperature, units C, sensor ID AIRTEMP), "},  // no measurement
  };
  for (const auto& [mnemonic, words] : expected) {
    ASSERT_TRUE(first_of.count(mnemonic)) << mnemonic;
    EXPECT_NE(first_of[mnemonic].find(words), std::string::npos) << first_of[mnemonic];
  }
}

}  // namespace

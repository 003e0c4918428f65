#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include "tools/support/command_run.h"
#include "tools/support/running_simulator.h"
#include "tools/support/temp_folder_test.h"
#include "tools/support/watched_output.h"
#include "tools/tarvo/decode.h"
#include "tools/tarvo/record.h"
#include "tools/tarvo/replay.h"

namespace {

using namespace std::chrono_literals;
using tarvo::tool::ReplaySettings;

const std::string kSurveyLog = TARVO_SOURCE_DIR "/data/survey_point.nmea";

std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The log without the comment lines it starts with.
std::string WithoutHeader(const std::string& log) {
  std::size_t start = 0;
  while (start < log.size() && log[start] == '#') {
    const std::size_t end = log.find('\n', start);
    start = end == std::string::npos ? log.size() : end + 1;
  }
  return log.substr(start);
}

// RunReplay on a thread of its own, ended within a deadline.
class ReplayRun : public test_support::CommandRun {
 public:
  explicit ReplayRun(const ReplaySettings& settings)
      : CommandRun([settings](std::ostream& out, std::ostream& err, const std::atomic<bool>& stop) {
          return tarvo::tool::RunReplay(settings, out, err, stop);
        }) {}

  // The pseudo-terminal's path, the first line printed; empty when none came in time.
  std::string DevicePath() {
    out.WaitFor([](const std::string& text) { return text.find('\n') != std::string::npos; }, 30s);
    const std::string text = out.Text();
    const std::size_t end = text.find('\n');
    return end == std::string::npos ? "" : text.substr(0, end);
  }
};

// Reads a pseudo-terminal as a program using the port would: until the far end goes away, the
// wanted count of bytes has come, or the deadline passes.
std::string ReadPort(const std::string& device, std::size_t wanted,
                     std::chrono::seconds deadline = 60s) {
  const int port = open(device.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (port < 0) return "";
  const auto until = std::chrono::steady_clock::now() + deadline;
  std::string received;
  while (received.size() < wanted && std::chrono::steady_clock::now() < until) {
    pollfd readable{port, POLLIN, 0};
    if (poll(&readable, 1, 100) <= 0) continue;
    char buffer[4096];
    const ssize_t count = read(port, buffer, sizeof buffer);
    if (count <= 0) break;  // the far end closed
    received.append(buffer, static_cast<std::size_t>(count));
  }
  close(port);
  return received;
}

class ReplayTest : public test_support::TempFolderTest {
 protected:
  // What `tarvo decode --json --stats` prints for the file.
  std::string Decoded(const std::string& path, bool stats = false) {
    tarvo::tool::DecodeSettings settings;
    settings.files = {path};
    settings.report.json = true;
    settings.report.stats = stats;
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(tarvo::tool::RunDecode(settings, out, err), 0) << err.str();
    return out.str();
  }

  // Replays the file to its end and returns what a reader of the port got.
  std::string ReplayedBytes(const ReplaySettings& settings, std::size_t expected_size) {
    ReplayRun replay(settings);
    const std::string device = replay.DevicePath();
    EXPECT_FALSE(device.empty()) << replay.err.Text();
    // One byte more than the log holds: the read ends at the replay's hang-up instead.
    const std::string received = ReadPort(device, expected_size + 1);
    EXPECT_EQ(replay.EndedWithin(30s), 0) << replay.err.Text();
    return received;
  }
};

TEST_F(ReplayTest, EveryByteOfTheLogArrivesInOrderAndDecodesAlike) {
  // A recorded log with its comment header, and one without times that holds a reply frame,
  // binary noise, a blank line, a comment further on and a last line without its end.
  const std::string mixed = "# recorded for the test\n" + std::string("$GPHDT,274.07,T*03\r\n") +
                            std::string("@\x29\x03\n\x00\xff\x25\r\n", 9) +
                            std::string(600, '\x81') + "\r\n\r\n# later\n$GPHDT,274.07,T*03";
  struct Case {
    std::string path;
    double speed;
  };
  const Case cases[] = {{kSurveyLog, 100000}, {Write("mixed.nmea", mixed), 1}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.path);
    const std::string played = WithoutHeader(FileText(test.path));
    ASSERT_FALSE(played.empty());
    ReplaySettings settings;
    settings.file = test.path;
    settings.speed = test.speed;
    settings.lines_per_second = 1000;
    const std::string received = ReplayedBytes(settings, played.size());
    EXPECT_EQ(received, played);
    const std::string arrived = Write("arrived.nmea", received);
    EXPECT_EQ(Decoded(arrived), Decoded(test.path));
  }
}

TEST_F(ReplayTest, LoopPlaysTheLogAgainUntilStopped) {
  const std::string log = "# header\n$GPHDT,274.07,T*03\r\n$GPHDT,1.0,T*06\r\n";
  ReplaySettings settings;
  settings.file = Write("short.nmea", log);
  settings.lines_per_second = 1000;
  settings.loop = true;
  ReplayRun replay(settings);
  const std::string copy = WithoutHeader(log);
  const std::string received = ReadPort(replay.DevicePath(), 3 * copy.size());
  // The read may take part of a fourth copy with the third.
  EXPECT_EQ(received.substr(0, 3 * copy.size()), copy + copy + copy);
  EXPECT_EQ(replay.Stop(), 0);
}

TEST_F(ReplayTest, ALogWithNothingToSendEndsEvenWithLoop) {
  ReplaySettings settings;
  settings.file = Write("header_only.nmea", "# tarvo record: /dev/ttyUSB0 115200 8N1\n");
  settings.loop = true;
  ReplayRun replay(settings);
  EXPECT_FALSE(replay.DevicePath().empty());
  EXPECT_EQ(replay.EndedWithin(30s), 0) << replay.err.Text();
}

TEST_F(ReplayTest, RecordingTheSimulatorThenReplayingItGivesTheSameBytes) {
  test_support::RunningSimulator running(0);
  ASSERT_TRUE(running.Opened());
  tarvo::tool::RecordSettings record;
  record.port.device = running.simulator.DevicePath();
  record.port.baud = 115200;
  record.output = folder_ + "/recorded.nmea";
  record.duration_seconds = 2;
  std::ostringstream record_errors;
  const std::atomic<bool> never{false};
  ASSERT_EQ(tarvo::tool::RunRecord(record, record_errors, never), 0) << record_errors.str();
  running.Stop();

  const std::string recorded = FileText(record.output);
  const std::regex header(
      "# tarvo record: " + record.port.device +
      " 115200 8N1, started 20[0-9]{2}-[01][0-9]-[0-3][0-9]T[0-2][0-9]:[0-5][0-9]:[0-6][0-9]Z\n");
  const std::size_t header_end = recorded.find('\n') + 1;
  EXPECT_TRUE(std::regex_match(recorded.substr(0, header_end), header)) << recorded.substr(0, 100);
  const std::string body = recorded.substr(header_end);
  EXPECT_NE(body.find("$GPGGA,"), std::string::npos);
  EXPECT_NE(record_errors.str().find("wrote " + std::to_string(body.size()) + " bytes"),
            std::string::npos)
      << record_errors.str();

  // Decode counts the header as a comment and decodes the rest.
  const std::string stats = Decoded(record.output, true);
  EXPECT_NE(stats.find(R"("comment":1)"), std::string::npos) << stats.substr(stats.rfind('{'));

  ReplaySettings replay;
  replay.file = record.output;
  replay.speed = 20;
  EXPECT_EQ(ReplayedBytes(replay, body.size()), body);
}

TEST_F(ReplayTest, ARecordingEndsWhenThePortGoesAwayWithEverythingWritten) {
  auto running = std::make_unique<test_support::RunningSimulator>(0);
  ASSERT_TRUE(running->Opened());
  tarvo::tool::RecordSettings settings;
  settings.port.device = running->simulator.DevicePath();
  settings.output = folder_ + "/cut.nmea";
  test_support::CommandRun record(
      [settings](std::ostream&, std::ostream& err, const std::atomic<bool>& stop) {
        return tarvo::tool::RunRecord(settings, err, stop);
      });
  // Until the first fix is in the file, within a deadline.
  const auto until = std::chrono::steady_clock::now() + 60s;
  while (FileText(settings.output).find("$GPGGA,") == std::string::npos &&
         std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(20ms);
  running.reset();  // the simulator ends and closes its side of the terminal

  const std::optional<int> status = record.EndedWithin(60s);
  ASSERT_TRUE(status) << "the recording did not notice the device going away within a minute";
  EXPECT_EQ(*status, 1);
  const std::string recorded = FileText(settings.output);
  const std::string body = recorded.substr(recorded.find('\n') + 1);
  EXPECT_NE(body.find("$GPGGA,"), std::string::npos);
  EXPECT_NE(record.err.Text().find("went away"), std::string::npos) << record.err.Text();
  EXPECT_NE(record.err.Text().find("wrote " + std::to_string(body.size()) + " bytes"),
            std::string::npos)
      << record.err.Text();
}

}  // namespace

// The tool's output on a full disk or a closed pipe: a failure with its reason, never a success,
// and the work stops there.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "tools/support/running_program.h"
#include "tools/support/running_simulator.h"

namespace {

using test_support::ProgramSetup;
using test_support::RunningProgram;

const std::string kData = std::string(TARVO_SOURCE_DIR) + "/data/";

struct Ended {
  std::optional<int> status;
  std::string err;
};

// Runs the tool with its standard output on `output_file`, to its end within a deadline.
Ended RunWithOutputOn(const std::string& output_file, std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), TARVO_TOOL);
  ProgramSetup setup;
  setup.input_file = "/dev/null";
  setup.separate_errors = true;
  setup.output_file = output_file;
  RunningProgram program(arguments, setup);
  const std::optional<int> status = program.EndedWithin(std::chrono::seconds(60));
  return {status, program.Errors()};
}

TEST(OutputErrors, EveryWritingCommandFailsWithTheReasonOnAFullDisk) {
  // A live receiver for the commands that read a port; each of them would run for the whole
  // duration given if the failed output went unnoticed.
  test_support::RunningSimulator receiver(120);
  ASSERT_TRUE(receiver.Opened());
  const std::string port = receiver.simulator.DevicePath();
  const std::string survey = kData + "survey_point.nmea";
  const std::string no_space = "No space left on device\n";
  struct Case {
    std::vector<std::string> arguments;
    std::string said;  // on standard error
  };
  const std::vector<Case> cases = {
      {{"decode", survey}, "tarvo decode: cannot write standard output: "},
      {{"decode", "--json", survey}, "tarvo decode: cannot write standard output: "},
      {{"decode", "--fixes", survey}, "tarvo decode: cannot write standard output: "},
      {{"decode", "--json", "--stats", "--write", survey},
       "tarvo decode: cannot write standard output: "},
      {{"rtcm", kData + "rtcm/gpsd-ublox-zed-f9t-rtcm3.log"},
       "tarvo rtcm: cannot write standard output: "},
      {{"rtcm", "--json", kData + "rtcm/gpsd-rtcm3.log"},
       "tarvo rtcm: cannot write standard output: "},
      {{"track", survey, "--format", "csv"}, "tarvo track: cannot write standard output: "},
      {{"sky", kData + "sky_walk.nmea", "-o", "-"}, "tarvo sky: cannot write standard output: "},
      {{"sky", survey, "-o", "/dev/full"}, "tarvo sky: cannot write /dev/full: "},
      {{"replay", survey}, "tarvo replay: cannot write standard output: "},
      {{"simulate"}, "tarvo simulate: cannot write standard output: "},
      {{"monitor", "--port", port, "--duration", "60"},
       "tarvo monitor: cannot write standard output: "},
      {{"record", "--port", port, "--output", "/dev/full", "--duration", "60"},
       "tarvo record: cannot write /dev/full: "},
      {{"decode", "--help"}, "tarvo decode: cannot write standard output: "},
      {{"--version"}, "tarvo: cannot write standard output: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.front() + " " + c.arguments.back());
    const Ended ended = RunWithOutputOn("/dev/full", c.arguments);
    ASSERT_TRUE(ended.status.has_value()) << "did not end: " << ended.err;
    EXPECT_EQ(*ended.status, 1) << ended.err;
    EXPECT_NE(ended.err.find(c.said + no_space), std::string::npos) << ended.err;
  }
}

// Writes the log into `fd` again and again until the pipe's reader is gone. SIGPIPE is blocked
// on this thread alone, so the write fails with EPIPE instead of ending the test program.
void FeedUntilTheReaderGoes(int fd, const std::string& log) {
  sigset_t broken_pipe;
  sigemptyset(&broken_pipe);
  sigaddset(&broken_pipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &broken_pipe, nullptr);
  for (;;) {
    for (std::size_t at = 0; at < log.size();) {
      const ssize_t written = write(fd, log.data() + at, log.size() - at);
      if (written <= 0) return;
      at += static_cast<std::size_t>(written);
    }
  }
}

TEST(OutputErrors, DecodeIntoAClosedPipeWithSigpipeIgnoredStopsReading) {
  std::ifstream file(kData + "survey_point.nmea", std::ios::binary);
  const std::string log{std::istreambuf_iterator<char>(file), {}};
  ASSERT_FALSE(log.empty());
  // An input that never ends: decode only ends if it stops reading once its output is gone.
  int input[2];
  ASSERT_EQ(pipe2(input, O_CLOEXEC), 0);
  std::thread feeder(FeedUntilTheReaderGoes, input[1], log);

  ProgramSetup setup;
  setup.input_file = "/proc/self/fd/" + std::to_string(input[0]);
  setup.separate_errors = true;
  setup.broken_pipe_ignored = true;
  RunningProgram decode({TARVO_TOOL, "decode"}, setup);
  close(input[0]);
  const bool first_line =
      decode.WaitFor([](const std::string& out) { return out.find('\n') != std::string::npos; });
  decode.CloseOutput();
  const std::optional<int> status = decode.EndedWithin(std::chrono::seconds(60));
  feeder.join();  // the program is gone (or killed at the deadline): its input has no reader
  close(input[1]);

  EXPECT_TRUE(first_line);
  ASSERT_TRUE(status.has_value()) << "decode went on reading into a closed pipe";
  EXPECT_EQ(*status, 1);
  EXPECT_EQ(decode.Errors(), "tarvo decode: cannot write standard output: Broken pipe\n");
}

}  // namespace

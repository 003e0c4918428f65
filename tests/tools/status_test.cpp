// tarvo status: the full-screen view in a real terminal (tmux), live on the simulator and on a
// recorded log; its picture in the README is made here.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tools/support/linked_simulator.h"
#include "tools/support/running_program.h"
#include "tools/support/running_simulator.h"
#include "tools/support/temp_folder_test.h"
#include "tools/support/tmux_session.h"

namespace {

using namespace std::chrono_literals;
using test_support::ProgramOnPath;
using test_support::RunningProgram;
using test_support::RunningSimulator;
using test_support::TmuxSession;

// At 40 columns the message takes two lines.
const char* const kTooSmall = "terminal too small:";
const char* const kNeeds = "needs at least 80x24, have 40x10";

std::string FileText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Every piece of text is on the screen.
auto Shows(std::vector<std::string> texts) {
  return [texts](const std::string& screen) {
    for (const std::string& text : texts)
      if (screen.find(text) == std::string::npos) return false;
    return true;
  };
}

// Too small a terminal gets one message in place of the view, and the view comes back when
// the terminal grows; q ends the program with status 0 and the terminal as it was.
void ResizeAndQuit(TmuxSession& session, const std::string& view_text) {
  session.Resize(40, 10);
  ASSERT_TRUE(session.WaitForScreen(Shows({kTooSmall, kNeeds}))) << session.Screen();
  EXPECT_EQ(session.Screen().find(view_text), std::string::npos) << session.Screen();
  session.Resize(100, 30);
  ASSERT_TRUE(session.WaitForText(view_text)) << session.Screen();
  EXPECT_EQ(session.Screen().find("terminal too small"), std::string::npos);
  session.Keys("q");
  const std::optional<int> status = session.EndedWithin(30s);
  ASSERT_TRUE(status) << "q did not end the program:\n" << session.Screen();
  EXPECT_EQ(*status, 0) << session.Screen();
  // Curses left the alternate screen: the terminal shows what it did before the program.
  EXPECT_TRUE(session.WaitForScreen([&](const std::string& screen) {
    return screen.find(view_text) == std::string::npos;
  })) << session.Screen();
  EXPECT_EQ(session.PaneValue("alternate_on"), "0");
}

TEST(Status, ShowsTheLiveReceiver) {
  RunningSimulator running(0);
  ASSERT_TRUE(running.Opened()) << running.simulator.Error();
  TmuxSession session(
      {TARVO_TOOL, "status", "--port", running.simulator.DevicePath(), "--baud", "115200"},
      TARVO_SOURCE_DIR, 100, 30);
  ASSERT_TRUE(session.Started());
  // The simulator's fix and sky, and bars for the satellites it tracks.
  ASSERT_TRUE(session.WaitForScreen(
      Shows({"Time", "Z", "61.49", "61 29.", "' N", "023 45.", "' E", "Quality", "3d", "GPS",
             "used, ", " in view", "####", "Last line    $G"})))
      << session.Screen();
  ResizeAndQuit(session, "Quality");
}

TEST(Status, ShowsTheEndOfALog) {
  TmuxSession session({TARVO_TOOL, "status", "--log", "data/survey_point.nmea"}, TARVO_SOURCE_DIR,
                      100, 30);
  ASSERT_TRUE(session.Started());
  // The last fix of the log, south and west, and the sky its GSV and GSA messages left.
  ASSERT_TRUE(session.WaitForScreen(
      Shows({"2024-02-29T23:59:59", "-33.0407000", "33 02.44200' S", "-71.6304500",
             "071 37.82700' W", "Quality      gps", "7 used", "GPS", "11 in view",
             "29* 46 #########", "$GPZDA,235959.00,29,02,2024"})))
      << session.Screen();
  ResizeAndQuit(session, "2024-02-29T23:59:59");
}

class StatusReconnectTest : public test_support::TempFolderTest {};

// With --reconnect the view says the device went away, and after how long it came back.
TEST_F(StatusReconnectTest, ShowsTheDeviceGoingAndComingBack) {
  test_support::LinkedSimulator receiver(folder_ + "/receiver");
  TmuxSession session({TARVO_TOOL, "status", "--port", receiver.Link(), "--reconnect"},
                      TARVO_SOURCE_DIR, 100, 30);
  ASSERT_TRUE(session.Started());
  ASSERT_TRUE(session.WaitForText(receiver.Link() + ": open")) << session.Screen();
  receiver.Unplug();
  ASSERT_TRUE(session.WaitForText(": went away; waiting for it to come back ("))
      << session.Screen();
  receiver.PlugIn();
  ASSERT_TRUE(session.WaitForText(": open; it was away, back after ")) << session.Screen();
  session.Keys("q");
  EXPECT_EQ(session.EndedWithin(30s), 0) << session.Screen();
}

// Without --reconnect the loss ends the view with status 1.
TEST_F(StatusReconnectTest, WithoutReconnectTheLossEndsIt) {
  test_support::LinkedSimulator receiver(folder_ + "/receiver");
  TmuxSession session({TARVO_TOOL, "status", "--port", receiver.Link()}, TARVO_SOURCE_DIR, 100, 30);
  ASSERT_TRUE(session.Started());
  ASSERT_TRUE(session.WaitForText(receiver.Link() + ": open")) << session.Screen();
  receiver.Unplug();
  EXPECT_EQ(session.EndedWithin(60s), 1) << session.Screen();
}

TEST(Status, NeedsAPortOrALog) {
  RunningProgram neither({TARVO_TOOL, "status"});
  EXPECT_EQ(neither.EndedWithin(30s), 2);
  EXPECT_NE(neither.Output().find("--port or --log"), std::string::npos) << neither.Output();
  RunningProgram missing({TARVO_TOOL, "status", "--log", "/tarvo/no/such/log.nmea"});
  EXPECT_EQ(missing.EndedWithin(30s), 1);
  EXPECT_NE(missing.Output().find("cannot open /tarvo/no/such/log.nmea"), std::string::npos)
      << missing.Output();
}

// The processor time (user and system) the process has used so far, in clock ticks.
long ProcessorTicks(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  // Fields after the command's closing parenthesis: state is the 3rd; utime, stime the 14th, 15th.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  long user = 0, system = 0;
  for (int number = 3; fields >> field; ++number) {
    if (number == 14) user = std::stol(field);
    if (number == 15) {
      system = std::stol(field);
      break;
    }
  }
  return user + system;
}

// How many read calls the process has made so far; -1 when the system does not say.
long ReadCalls(pid_t pid) {
  std::ifstream io("/proc/" + std::to_string(pid) + "/io");
  for (std::string name; io >> name;) {
    long count = 0;
    io >> count;
    if (name == "syscr:") return count;
  }
  return -1;
}

// With no terminal on standard input to read the quit key from (at its end, or closed: then
// the log itself takes its place), the view of a log is drawn and waits for a signal without
// reading or spinning: over two seconds, next to no read calls and processor time.
TEST(Status, ALogViewWithoutKeysWaitsIdle) {
  for (const bool closed : {false, true}) {
    SCOPED_TRACE(closed ? "standard input closed" : "standard input /dev/null");
    test_support::ProgramSetup setup;
    setup.variables = {{"TERM", "xterm"}, {"LINES", "30"}, {"COLUMNS", "100"}};
    setup.input_file = "/dev/null";
    setup.input_closed = closed;
    RunningProgram status(
        {TARVO_TOOL, "status", "--log", TARVO_SOURCE_DIR "/data/survey_point.nmea"}, setup);
    ASSERT_TRUE(status.WaitFor([](const std::string& screen) {
      return screen.find("log read to its end") != std::string::npos;
    })) << status.Output();
    const long reads_before = ReadCalls(status.Pid());
    ASSERT_GE(reads_before, 0) << "/proc gives no count of read calls";
    const auto cpu_before = ProcessorTicks(status.Pid());
    // Runs on for two seconds, its output read meanwhile so that it never waits on it.
    EXPECT_FALSE(status.WaitFor([](const std::string&) { return false; }, 2s));
    const long reads = ReadCalls(status.Pid()) - reads_before;
    const long ticks = ProcessorTicks(status.Pid()) - cpu_before;
    status.Signal(SIGTERM);
    EXPECT_EQ(status.EndedWithin(30s), 0) << "it did not wait for the signal";
    EXPECT_LT(reads, 50) << "read calls while it should have been waiting";
    EXPECT_LT(ticks, sysconf(_SC_CLK_TCK) / 4) << "processor time spent waiting, in ticks";
  }
}

// The README's picture of the view: the screen with its colours, at the least size, of a log
// of today's multi-system receivers, made into SVG and checked by a real SVG reader.
class StatusPicture : public test_support::TempFolderTest {};

TEST_F(StatusPicture, MatchesTheOneInTheReadme) {
  TmuxSession session({TARVO_TOOL, "status", "--log", "data/modern_receivers.nmea"},
                      TARVO_SOURCE_DIR, 80, 24);
  ASSERT_TRUE(session.Started());
  ASSERT_TRUE(session.WaitForScreen(Shows({"rtk float", "Galileo", "!AIVDO"}))) << session.Screen();
  const std::string screen = Write("screen.txt", session.Screen(true));
  session.Keys("q");
  EXPECT_EQ(session.EndedWithin(30s), 0);

  const std::string made = std::string(TARVO_BUILD_DIR) + "/status.svg";
  RunningProgram convert(
      {ProgramOnPath("python3"), TARVO_SOURCE_DIR "/tests/tools/screen_to_svg.py", screen, made});
  ASSERT_EQ(convert.EndedWithin(60s), 0) << convert.Output();
  const std::string rsvg = ProgramOnPath("rsvg-convert");
  ASSERT_FALSE(rsvg.empty()) << "rsvg-convert is missing: scripts/install-dependencies installs it";
  RunningProgram render({rsvg, "-o", folder_ + "/status.png", made});
  ASSERT_EQ(render.EndedWithin(60s), 0) << "rsvg-convert refused " << made << ":\n"
                                        << render.Output();

  const std::string committed = TARVO_SOURCE_DIR "/docs/pictures/status.svg";
  EXPECT_EQ(FileText(made), FileText(committed))
      << "the status view no longer looks like " << committed << ": look at " << made
      << " and, if it is right, refresh the picture with\n  cp " << made << " " << committed;
}

}  // namespace

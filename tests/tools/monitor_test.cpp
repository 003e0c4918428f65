#include <gtest/gtest.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/support/pseudo_terminal.h"
#include "receiver/support/receiver_pieces.h"
#include "tools/support/command_run.h"
#include "tools/support/linked_simulator.h"
#include "tools/support/running_program.h"
#include "tools/support/running_simulator.h"
#include "tools/support/temp_folder_test.h"
#include "tools/support/watched_output.h"
#include "tools/tarvo/monitor.h"

namespace {

using namespace std::chrono_literals;
using tarvo::tool::MonitorSettings;
using test_support::Occurrences;
using test_support::RunningSimulator;

// RunMonitor on a thread of its own, ended within a deadline.
class MonitorRun : public test_support::CommandRun {
 public:
  explicit MonitorRun(const MonitorSettings& settings)
      : CommandRun([settings](std::ostream& out, std::ostream& err, const std::atomic<bool>& stop) {
          return tarvo::tool::RunMonitor(settings, out, err, stop);
        }) {}
};

// The monitor has the port open and prints what arrives.
bool Decoding(const std::string& text) {
  return text.find("GPGGA  ") != std::string::npos;
}

TEST(Monitor, DecodesTheSimulatedStreamAndGetsReplies) {
  RunningSimulator running(0);
  ASSERT_TRUE(running.Opened()) << running.simulator.Error();
  MonitorSettings settings;
  settings.port.device = running.simulator.DevicePath();
  settings.port.baud = 115200;
  settings.sends = {"41", "30 C1 C2", "15"};
  settings.report.json = true;
  const char* mnemonics[] = {"GGA", "RMC", "GSA", "GSV", "VTG", "ZDA", "GLL", "P"};
  MonitorRun monitor(settings);
  // Five fixes, and the replies to the three commands.
  const bool enough = monitor.out.WaitFor([&](const std::string& text) {
    for (const char* mnemonic : mnemonics) {
      const std::string decoded =
          "\"mnemonic\":\"" + std::string(mnemonic) + "\",\"status\":\"decoded\"";
      if (Occurrences(text, decoded) < 5) return false;
    }
    return Occurrences(text, "\"status\":\"reply\"") >= 3;
  });
  EXPECT_EQ(monitor.Stop(), 0) << monitor.err.Text();
  ASSERT_TRUE(enough) << "five fixes and three replies did not come within a minute:\n"
                      << monitor.out.Text();

  std::map<std::string, int> decoded;
  std::map<std::string, int> statuses;
  int replies = 0;
  std::istringstream lines(monitor.out.Text());
  std::string line;
  while (std::getline(lines, line)) {
    auto json = nlohmann::json::parse(line);
    const std::string status = json["status"];
    // Only the line the monitor opened in the middle of may come as noise.
    if (status != "framing error" || !statuses.empty()) ++statuses[status];
    if (status == "reply") ++replies;
    if (status == "decoded") ++decoded[json["mnemonic"].get<std::string>()];
  }
  EXPECT_EQ(replies, 3);
  EXPECT_EQ(statuses["refused"], 0) << monitor.out.Text();
  EXPECT_EQ(statuses["unknown"], 0) << monitor.out.Text();
  EXPECT_EQ(statuses["framing error"], 0) << monitor.out.Text();
  for (const char* mnemonic : mnemonics) EXPECT_GE(decoded[mnemonic], 5) << mnemonic;
  EXPECT_GT(decoded["GSV"], decoded["GGA"]);  // the sky takes several GSV messages
}

// A receiver that answers 41 after its reply time, sends a reply nobody asked for, then
// answers 15 in time: each is printed as what it is, and the run fails for the late one.
TEST(Monitor, TellsLateAndUnsolicitedRepliesFromReplies) {
  for (const bool json : {false, true}) {
    SCOPED_TRACE(json ? "json" : "text");
    test_support::PseudoTerminal receiver;
    MonitorSettings settings;
    settings.port.device = receiver.Name();
    settings.sends = {"41", "15"};
    settings.report.json = json;
    MonitorRun monitor(settings);
    ASSERT_EQ(receiver.Receive(8, 30000).size(), 8u) << "command 41 did not come";
    ASSERT_TRUE(monitor.err.WaitFor([](const std::string& text) {
      return text.find("tarvo monitor: no reply to command 41 within 1.5 s\n") != std::string::npos;
    })) << monitor.err.Text();
    ASSERT_EQ(receiver.Receive(8, 30000).size(), 8u) << "command 15 did not come";
    receiver.Send(test_support::kReply41 + test_support::ReplyTo(30) + test_support::ReplyTo(15));
    const std::string expected =
        json ? R"({"class":"reply","status":"late reply","code":41,"length":3})"
               "\n"
               R"({"class":"reply","status":"unsolicited reply","code":30,"length":3})"
               "\n"
               R"({"class":"reply","status":"reply","code":15,"length":3})"
               "\n"
             : "late reply to command 41, after its reply time: 3 bytes, sum good\n"
               "unsolicited reply, code 30: 3 bytes, sum good\n"
               "reply to command 15: 3 bytes, sum good\n";
    EXPECT_TRUE(monitor.out.WaitFor([&](const std::string& text) {
      return text.find(expected) != std::string::npos;
    })) << monitor.out.Text();
    EXPECT_EQ(monitor.Stop(), 1) << "a command went without its reply in time";
  }
}

TEST(Monitor, StopsWhenTheDeviceGoesAway) {
  auto running = std::make_unique<RunningSimulator>(0);
  ASSERT_TRUE(running->Opened());
  MonitorSettings settings;
  settings.port.device = running->simulator.DevicePath();
  MonitorRun monitor(settings);
  ASSERT_TRUE(monitor.out.WaitFor(Decoding)) << monitor.err.Text();
  running.reset();  // the simulator ends and closes its side of the terminal

  const std::optional<int> status = monitor.EndedWithin(60s);
  ASSERT_TRUE(status) << "the monitor did not notice the device going away within a minute";
  EXPECT_EQ(*status, 1);
  EXPECT_NE(monitor.err.Text().find("went away"), std::string::npos) << monitor.err.Text();
}

TEST(Monitor, NamesADeviceItCannotOpen) {
  MonitorSettings settings;
  settings.port.device = "/dev/tarvo-no-such-device";
  std::ostringstream out, err;
  const std::atomic<bool> stop{false};
  EXPECT_EQ(tarvo::tool::RunMonitor(settings, out, err, stop), 1);
  EXPECT_EQ(err.str(), "tarvo monitor: cannot open /dev/tarvo-no-such-device: no such device\n");

  RunningSimulator running(0);
  ASSERT_TRUE(running.Opened());
  MonitorSettings first;
  first.port.device = running.simulator.DevicePath();
  MonitorRun holder(first);
  ASSERT_TRUE(holder.out.WaitFor(Decoding)) << holder.err.Text();
  MonitorSettings second = first;
  second.duration_seconds = 5;  // should it open after all, it ends and the test fails
  std::ostringstream busy;
  EXPECT_EQ(tarvo::tool::RunMonitor(second, out, busy, stop), 1);
  EXPECT_NE(busy.str().find("in use by another program"), std::string::npos) << busy.str();
  EXPECT_EQ(holder.Stop(), 0) << holder.err.Text();
}

// The count after "label" in the text: "  decoded 12" gives 12; -1 when it is not there.
long CountAfter(const std::string& text, const std::string& label) {
  const std::size_t at = text.find(label);
  return at == std::string::npos ? -1 : std::stol(text.substr(at + label.size()));
}

// A burst the monitor cannot keep up with, its output not read meanwhile so that it waits on
// it: the port drops the oldest pieces, the monitor says so once and counts them in --stats, so
// that every sentence sent is either reported or counted.
TEST(Monitor, SaysAndCountsWhatItCouldNotKeepUpWith) {
  const std::string zda = "$GPZDA,201530.00,04,07,2002,00,00*60\r\n";
  constexpr long kBurst = 20000;
  std::string burst;
  for (long i = 0; i < kBurst; ++i) burst += test_support::kGga;
  for (const bool json : {false, true}) {
    SCOPED_TRACE(json ? "json" : "text");
    test_support::PseudoTerminal receiver;
    std::vector<std::string> arguments = {TARVO_TOOL, "monitor", "--port", receiver.Name(),
                                          "--stats"};
    if (json) arguments.push_back("--json");
    test_support::ProgramSetup setup;
    setup.separate_errors = true;
    test_support::RunningProgram monitor(arguments, setup);
    const auto decoding = [](const std::string& out) {
      return out.find("GPGGA") != std::string::npos;
    };
    long sent = 0;  // until the monitor is seen decoding: it may open the port after the first
    while (sent < 60 && !monitor.WaitFor(decoding, 1s)) {
      receiver.Send(test_support::kGga);
      ++sent;
    }
    ASSERT_TRUE(decoding(monitor.Output())) << monitor.Errors();
    receiver.Send(burst);
    receiver.Send(zda);  // the newest piece: never dropped
    ASSERT_TRUE(monitor.WaitFor([](const std::string& out) {
      return out.find("GPZDA") != std::string::npos;
    })) << monitor.Errors();
    monitor.Signal(SIGTERM);
    ASSERT_EQ(monitor.EndedWithin(60s), 0) << monitor.Errors();

    EXPECT_EQ(Occurrences(monitor.Errors(),
                          "tarvo monitor: falling behind the receiver: dropping "
                          "what it sends faster than it can be decoded "
                          "(--stats counts it)\n"),
              1)
        << monitor.Errors();
    long decoded = 0;
    long dropped = 0;
    if (json) {
      const std::string& out = monitor.Output();
      const auto stats = nlohmann::json::parse(out.substr(out.rfind('\n', out.size() - 2) + 1));
      ASSERT_EQ(stats["class"], "stats");
      decoded = stats["lines"]["decoded"].get<long>();
      dropped = stats["dropped"].get<long>();
    } else {
      decoded = CountAfter(monitor.Errors(), "\n  decoded ");
      dropped = CountAfter(monitor.Errors(), "\npieces dropped, received faster than decoded: ");
    }
    EXPECT_GT(dropped, 0);
    // Lines sent before the monitor opened the port may be gone; none after.
    EXPECT_GE(decoded + dropped, kBurst + 2);
    EXPECT_LE(decoded + dropped, sent + kBurst + 1);
  }
}

// The receiver is a link in a folder of the test's own that comes and goes.
class MonitorReconnectTest : public test_support::TempFolderTest {};

TEST_F(MonitorReconnectTest, ReportsTheGapAndDecodesAgain) {
  test_support::LinkedSimulator receiver(folder_ + "/receiver");
  const std::string link = receiver.Link();
  MonitorSettings settings;
  settings.port.device = link;
  settings.port.reconnect = true;
  MonitorRun monitor(settings);
  ASSERT_TRUE(monitor.out.WaitFor(Decoding)) << monitor.err.Text();
  receiver.Unplug();
  const std::string went_away = "tarvo monitor: " + link + " went away\n";
  ASSERT_TRUE(monitor.err.WaitFor([&](const std::string& text) {
    return text.find(went_away) != std::string::npos;
  })) << monitor.err.Text();
  const int decoded_before = Occurrences(monitor.out.Text(), "GPGGA  ");

  receiver.PlugIn();
  const std::regex back("tarvo monitor: " + link + " is back after [0-9]+\\.[0-9] s\n");
  ASSERT_TRUE(monitor.err.WaitFor([&](const std::string& text) {
    return std::regex_search(text, back);
  })) << monitor.err.Text();
  EXPECT_TRUE(monitor.out.WaitFor([&](const std::string& text) {
    return Occurrences(text, "GPGGA  ") > decoded_before + 2;
  })) << "nothing decoded from the device that came back";
  EXPECT_EQ(monitor.Stop(), 0) << monitor.err.Text();
  EXPECT_EQ(Occurrences(monitor.err.Text(), "went away"), 1) << monitor.err.Text();
}

TEST_F(MonitorReconnectTest, TerminatedWhileWaitingEndsAtOnce) {
  test_support::LinkedSimulator receiver(folder_ + "/receiver");
  const std::string link = receiver.Link();
  test_support::RunningProgram monitor({TARVO_TOOL, "monitor", "--port", link, "--reconnect"});
  ASSERT_TRUE(monitor.WaitFor(Decoding)) << monitor.Output();
  receiver.Unplug();
  ASSERT_TRUE(monitor.WaitFor([](const std::string& text) {
    return text.find(" went away\n") != std::string::npos;
  })) << monitor.Output();
  monitor.Signal(SIGTERM);
  const std::optional<int> status = monitor.EndedWithin(10s);
  ASSERT_TRUE(status) << "the monitor waiting for its device did not end on SIGTERM";
  EXPECT_EQ(*status, 0) << monitor.Output();
}

}  // namespace

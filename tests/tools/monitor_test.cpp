#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "tools/support/running_simulator.h"
#include "tools/tarvo/monitor.h"

namespace {

using tarvo::tool::MonitorSettings;
using test_support::RunningSimulator;

TEST(Monitor, DecodesTheSimulatedStreamAndGetsReplies) {
  RunningSimulator running(10);
  ASSERT_TRUE(running.Opened()) << running.simulator.Error();
  MonitorSettings settings;
  settings.port.device = running.simulator.DevicePath();
  settings.port.baud = 115200;
  settings.sends = {"41", "30 C1 C2", "15"};
  settings.duration_seconds = 1.5;
  settings.report.json = true;
  std::ostringstream out, err;
  const std::atomic<bool> stop{false};
  EXPECT_EQ(tarvo::tool::RunMonitor(settings, out, err, stop), 0) << err.str();

  std::map<std::string, int> decoded;
  std::map<std::string, int> statuses;
  int replies = 0;
  std::istringstream lines(out.str());
  std::string line;
  while (std::getline(lines, line)) {
    const auto json = nlohmann::json::parse(line);
    const std::string status = json["status"];
    // Only the line the monitor opened in the middle of may come as noise.
    if (status != "framing error" || !statuses.empty()) ++statuses[status];
    if (status == "reply") ++replies;
    if (status == "decoded") ++decoded[json["mnemonic"].get<std::string>()];
  }
  EXPECT_EQ(replies, 3);
  EXPECT_EQ(statuses["refused"], 0) << out.str();
  EXPECT_EQ(statuses["unknown"], 0) << out.str();
  EXPECT_EQ(statuses["framing error"], 0) << out.str();
  for (const char* mnemonic : {"GGA", "RMC", "GSA", "GSV", "VTG", "ZDA", "GLL", "P"}) {
    EXPECT_GE(decoded[mnemonic], 5) << mnemonic;
  }
  EXPECT_GT(decoded["GSV"], decoded["GGA"]);  // the sky takes several GSV messages
}

TEST(Monitor, StopsWhenTheDeviceGoesAway) {
  auto running = std::make_unique<RunningSimulator>(0.5);
  ASSERT_TRUE(running->Opened());
  MonitorSettings settings;
  settings.port.device = running->simulator.DevicePath();
  std::ostringstream out, err;
  const std::atomic<bool> stop{false};
  std::thread closer([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    running.reset();  // the simulator ends and closes its side of the terminal
  });
  const int status = tarvo::tool::RunMonitor(settings, out, err, stop);
  closer.join();
  EXPECT_EQ(status, 1);
  EXPECT_NE(err.str().find("went away"), std::string::npos) << err.str();
}

TEST(Monitor, NamesADeviceItCannotOpen) {
  MonitorSettings settings;
  settings.port.device = "/dev/tarvo-no-such-device";
  std::ostringstream out, err;
  const std::atomic<bool> stop{false};
  EXPECT_EQ(tarvo::tool::RunMonitor(settings, out, err, stop), 1);
  EXPECT_EQ(err.str(), "tarvo monitor: cannot open /dev/tarvo-no-such-device: no such device\n");

  RunningSimulator running(2);
  ASSERT_TRUE(running.Opened());
  MonitorSettings first;
  first.port.device = running.simulator.DevicePath();
  first.duration_seconds = 1;
  std::ostringstream first_out, first_err;
  std::thread holder([&] { tarvo::tool::RunMonitor(first, first_out, first_err, stop); });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  std::ostringstream busy;
  EXPECT_EQ(tarvo::tool::RunMonitor(first, out, busy, stop), 1);
  holder.join();
  EXPECT_NE(busy.str().find("in use by another program"), std::string::npos) << busy.str();
}

}  // namespace

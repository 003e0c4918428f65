#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <memory>
#include <string>
#include <thread>

#include "tools/support/running_simulator.h"

namespace {

using test_support::RunningSimulator;

struct Finished {
  int status;
  std::string output;  // stdout and stderr together
};

Finished RunSurveyApp(const std::string& arguments) {
  const std::string command = std::string(TARVO_SURVEY_APP) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {-1, "popen failed"};
  std::string output;
  char buffer[4096];
  while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, pipe))
    output.append(buffer, got);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(SurveyApp, PrintsFixesAndTheReplyThenEndsOnTime) {
  RunningSimulator running(10);
  ASSERT_TRUE(running.Opened());
  const Finished run = RunSurveyApp(running.simulator.DevicePath() + " 1.5");
  EXPECT_EQ(run.status, 0) << run.output;
  // The simulator stands near Tampere, sends ten fixes a second and answers every command.
  EXPECT_GE(Count(run.output, "fix 61.49"), 5) << run.output;
  EXPECT_NE(run.output.find(" 23.76"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("satellites, UTC "), std::string::npos) << run.output;
  EXPECT_EQ(Count(run.output, "command 41 answered"), 1) << run.output;
}

TEST(SurveyApp, EndsWithStatusOneOnDeviceLossOrAFailedOpen) {
  auto running = std::make_unique<RunningSimulator>(30);
  ASSERT_TRUE(running->Opened());
  const std::string device = running->simulator.DevicePath();
  std::thread closer([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    running.reset();  // the receiver is unplugged
  });
  const Finished lost = RunSurveyApp(device);
  closer.join();
  EXPECT_EQ(lost.status, 1);
  EXPECT_NE(lost.output.find("survey_app: " + device + " went away\n"), std::string::npos)
      << lost.output;

  const Finished missing = RunSurveyApp("/dev/tarvo-no-such-device 1");
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.output, "survey_app: cannot open /dev/tarvo-no-such-device: no such device\n");
}

}  // namespace

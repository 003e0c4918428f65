/*
 * Runs the survey app as a child process against a simulated receiver and checks its text and exit
 * status. One test waits for fixes and a reply, then destroys the simulator under the running app.
 * The other covers a run with a time argument and a device that cannot be opened.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "tools/support/running_program.h"
#include "tools/support/running_simulator.h"
#include "tools/support/watched_output.h"

namespace {

using namespace std::chrono_literals;
using test_support::Occurrences;
using test_support::RunningProgram;
using test_support::RunningSimulator;

// Five fixes, and the reply to the app's one command.
bool FixesAndReply(const std::string& output) {
  // At least five, not exactly: one read may bring several fixes before the condition is checked
  // again.
  return Occurrences(output, "fix 61.49") >= 5 &&
         output.find("command 41 answered") != std::string::npos;
}

TEST(SurveyApp, PrintsFixesAndTheReplyThenEndsOnDeviceLoss) {
  auto running = std::make_unique<RunningSimulator>(0);
  ASSERT_TRUE(running->Opened());
  const std::string device = running->simulator.DevicePath();
  RunningProgram app({TARVO_SURVEY_APP, device});
  ASSERT_TRUE(app.Started());
  ASSERT_TRUE(app.WaitFor(FixesAndReply)) << "no five fixes and reply within a minute:\n"
                                          << app.Output();
  // The simulator stands near Tampere and answers every command.
  EXPECT_NE(app.Output().find(" 23.76"), std::string::npos) << app.Output();
  EXPECT_NE(app.Output().find("satellites, UTC "), std::string::npos) << app.Output();
  EXPECT_EQ(Occurrences(app.Output(), "command 41 answered"), 1) << app.Output();

  // Joins the simulator's thread and destroys it while the app still runs; the path was copied
  // earlier for the message below.
  running.reset();  // the receiver is unplugged
  const std::optional<int> status = app.EndedWithin(60s);
  ASSERT_TRUE(status) << "the device went away and the app did not end within a minute:\n"
                      << app.Output();
  EXPECT_EQ(*status, 1);
  EXPECT_NE(app.Output().find("survey_app: " + device + " went away\n"), std::string::npos)
      << app.Output();
}

TEST(SurveyApp, EndsAfterItsTimeOrOnAFailedOpen) {
  RunningSimulator running(0);
  ASSERT_TRUE(running.Opened());
  RunningProgram timed({TARVO_SURVEY_APP, running.simulator.DevicePath(), "0.5"});
  ASSERT_TRUE(timed.Started());
  // An app killed at the deadline gives an empty optional, which is unequal to 0 and fails here
  // too.
  EXPECT_EQ(timed.EndedWithin(60s), 0) << timed.Output();

  RunningProgram missing({TARVO_SURVEY_APP, "/dev/tarvo-no-such-device", "1"});
  EXPECT_EQ(missing.EndedWithin(60s), 1);
  // Output() holds standard error as well, since separate_errors is not set.
  EXPECT_EQ(missing.Output(),
            "survey_app: cannot open /dev/tarvo-no-such-device: no such device\n");
}

}  // namespace

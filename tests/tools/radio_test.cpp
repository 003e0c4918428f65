/*
 * Runs the tool's radio command inside the test process against a radio on the far end of a
 * pseudo-terminal, and checks the returned status together with the exact text on the output and
 * error streams. The far end is the full simulator where commands should succeed, a radio that
 * hangs up after a set number of answers, or one whose answers a test scripts. Both hand-written
 * radios serve their terminal on a thread of their own, which their destructors join. Tests that
 * upload firmware first link an image into the resource chain, and the link has to stay in scope
 * while the command runs.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/support/pseudo_terminal.h"
#include "radio/support/wait_limits.h"
#include "tarvo/platform/resources.h"
#include "tarvo/radio/fenno_port.h"
#include "tools/support/running_simulator.h"
#include "tools/tarvo/monitor.h"
#include "tools/tarvo/radio.h"
#include "tools/tarvo/simulator.h"

namespace {

using tarvo::tool::RadioSettings;
using test_support::Bytes;
using test_support::PseudoTerminal;
using SimulatorThread = test_support::RunningSimulator;
using Clock = std::chrono::steady_clock;

using test_support::kEndedByTheLoss;
using test_support::kFewProcessorSeconds;
using test_support::kLongWaitMs;
using test_support::ThreadCpuTime;

TEST(RadioCommand, FirmwareUploadRunsToCompletion) {
  // A radio image linked into the resource chain as the library's own would be.
  std::vector<unsigned char> image(65536);
  // The bytes count up in sevens modulo 256, so block 0 starts with 0 and block 1 with 128 * 7 mod
  // 256 = 128: neighbouring 128-byte blocks differ.
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<unsigned char>(i * 7);
  const platform::ResourceModule module("test firmware",
                                        {{"IDR_RADF", 1000, image.data(), image.size()}});
  // Declared after the image and the module, so it is destroyed before them when the test ends.
  const platform::ResourceChainLink link(module);

  // Each pass gets a new simulator, so the block count checked at its end belongs to that pass
  // alone.
  for (bool via_receiver : {false, true}) {
    SimulatorThread running(30);
    RadioSettings settings;
    settings.device = running.simulator.DevicePath();
    settings.firmware_type = 0;
    settings.via_receiver = via_receiver;
    settings.progress = false;
    std::ostringstream out, err;
    ASSERT_EQ(tarvo::tool::RunRadio(settings, out, err), 0) << err.str();
    EXPECT_EQ(out.str(),
              "firmware type 0: 65536 bytes uploaded, every block accepted, upload complete\n");
    // The simulator is stopped before its count is read. 65536 bytes in blocks of 128 make 512
    // blocks.
    running.Stop();
    EXPECT_EQ(running.simulator.Protocol().FirmwareBlocks(), 512) << via_receiver;
  }
}

TEST(RadioCommand, TextCommandsAndSequencesAreAcknowledged) {
  SimulatorThread running(30);
  RadioSettings settings;
  settings.device = running.simulator.DevicePath();
  settings.texts = {"SI", "RH,B1,B2,B3"};
  settings.query = true;
  settings.program = "write";
  settings.progress = false;
  std::ostringstream out, err;
  ASSERT_EQ(tarvo::tool::RunRadio(settings, out, err), 0) << err.str();
  // The expected text also fixes the order of the work: the texts as listed, then the query, then
  // the programming sequence.
  EXPECT_EQ(out.str(),
            "SI: accepted (06)\nRH,B1,B2,B3: accepted (06)\nquery: answered 06\n"
            "programming sequence \"write\": 47 steps accepted\n");
}

TEST(RadioCommand, ReportsWhatItCannotDo) {
  SimulatorThread running(30);
  RadioSettings settings;
  settings.device = running.simulator.DevicePath();
  settings.firmware_type = 3;  // a radio type without an image
  std::ostringstream out, err;
  EXPECT_EQ(tarvo::tool::RunRadio(settings, out, err), 1);
  EXPECT_EQ(err.str(), "tarvo radio: no firmware image for type 3\n");

  // The firmware type is still 3 here, yet just the open failure is expected: a device that cannot
  // be opened ends the run before the missing image is reported. The new error stream keeps the
  // first run's message out of the comparison.
  settings.device = "/dev/tarvo-no-such-device";
  std::ostringstream missing;
  EXPECT_EQ(tarvo::tool::RunRadio(settings, out, missing), 1);
  EXPECT_EQ(missing.str(), "tarvo radio: cannot open /dev/tarvo-no-such-device: no such device\n");
}

// What the monitor says after its name, for a device it cannot open.
std::string MonitorOpenFailure(const std::string& device, unsigned long baud) {
  tarvo::tool::MonitorSettings settings;
  settings.port.device = device;
  settings.port.baud = baud;
  std::ostringstream out, err;
  // Never set: the monitor has to return by itself because the open fails.
  const std::atomic<bool> stop{false};
  EXPECT_EQ(tarvo::tool::RunMonitor(settings, out, err, stop), 1);
  // Cuts after the first colon and keeps the space that follows it, so a caller puts "tarvo
  // radio:" in front without a space of its own.
  return err.str().substr(err.str().find(':') + 1);
}

TEST(RadioCommand, GivesTheMonitorsReasonForADeviceItCannotOpen) {
  PseudoTerminal held;
  CFennoPort holder;
  // The holder keeps this terminal open until the test ends, which is what makes the second row's
  // open fail as in use.
  ASSERT_EQ(holder.bOpenPort(held.Name(), 9600), 1);
  PseudoTerminal free_terminal;
  struct Row {
    std::string device;
    unsigned long baud;
    const char* reason;
  };
  // The odd baud rate is tried on the terminal nobody holds, so the reason given can come from the
  // rate and not from a busy device.
  const Row rows[] = {
      {"/dev/tarvo-no-such-device", 115200, "no such device"},
      {held.Name(), 115200, "in use by another program"},
      {free_terminal.Name(), 12345, "Invalid argument"},
  };
  for (const Row& row : rows) {
    RadioSettings settings;
    settings.device = row.device;
    settings.baud = row.baud;
    settings.texts = {"SI"};
    std::ostringstream out, err;
    EXPECT_EQ(tarvo::tool::RunRadio(settings, out, err), 1);
    // The monitor is run on the same device and rate to supply the expected text, so the two
    // commands cannot drift apart in wording. The check of the row's reason below catches both
    // being wrong alike.
    EXPECT_EQ(err.str(), "tarvo radio:" + MonitorOpenFailure(row.device, row.baud));
    EXPECT_NE(err.str().find(row.reason), std::string::npos) << err.str();
    EXPECT_EQ(out.str(), "");
  }
}

TEST(RadioCommand, TextTheFramerRefusesIsReportedNotSentAtOnce) {
  SimulatorThread running(30);
  RadioSettings settings;
  settings.device = running.simulator.DevicePath();
  // Two texts that cannot be framed come before a good one: the run must go on to SI and still
  // return 1. The length reported for the second is 300, the run of a's without the S before it.
  settings.texts = {"S", "XY,S" + std::string(300, 'a'), "SI"};
  // With so long a reply timeout, waiting for an answer to an unsent text would overrun the time
  // limit checked below.
  settings.reply_timeout_ms = kLongWaitMs;
  std::ostringstream out, err;
  const auto start = Clock::now();
  EXPECT_EQ(tarvo::tool::RunRadio(settings, out, err), 1);
  EXPECT_LT(Clock::now() - start, kEndedByTheLoss) << "a text never sent was waited for";
  EXPECT_EQ(out.str(), "SI: accepted (06)\n");
  EXPECT_EQ(err.str(), "tarvo radio: S: not sent: the name needs two letters\ntarvo radio: " +
                           settings.texts[1] +
                           ": not sent: the arguments come to 300 bytes, more than the 255 a "
                           "command carries\n");
}

// A radio that answers each firmware block, then goes away after a few; a radio that goes
// away without answering at all when blocks is 0.
class VanishingRadio {
 public:
  // Takes one request more than it answers, then hangs up. With 3 answers, blocks 0, 1 and 2 are
  // acknowledged, block 3 arrives and the line closes, hence a failure at offset 3 * 128 = 384.
  // With 0 answers it closes after the first request.
  VanishingRadio(std::size_t request_length, int answers)
      : thread_([this, request_length, answers] {
          for (int i = 0; i <= answers; ++i) {
            // A request that is short or does not come in time ends the loop too, so the thread
            // finishes and the destructor's join returns.
            if (terminal_.Receive(request_length, kLongWaitMs).size() != request_length) break;
            if (i < answers) terminal_.Send(Bytes{0x06});
          }
          terminal_.CloseMaster();
        }) {}
  ~VanishingRadio() { thread_.join(); }
  const std::string& Name() const { return terminal_.Name(); }

 private:
  PseudoTerminal terminal_;
  // Declared after the terminal, because members are built in order and the thread uses the
  // terminal as soon as it starts.
  std::thread thread_;
};

TEST(RadioCommand, ReportsTheDeviceGoingAwayInsteadOfWaitingOutTheTime) {
  struct Row {
    std::vector<std::string> texts;
    int firmware_type;
    std::size_t request_length;
    int answers;
    std::string out, err;
  };
  // In the first row RH gets no message of its own: losing the device ends the whole run, unlike a
  // text that is merely refused.
  const Row rows[] = {
      {{"SI", "RH"}, -1, 9, 0, "", "tarvo radio: SI: device gone\n"},
      {{},
       0,
       133,
       3,
       "",
       "tarvo radio: firmware type 0: upload failed at block 3 (offset 384): device gone\n"},
  };
  std::vector<unsigned char> image(65536, 0x11);
  const platform::ResourceModule module("test firmware",
                                        {{"IDR_RADF", 1000, image.data(), image.size()}});
  const platform::ResourceChainLink link(module);
  for (const Row& row : rows) {
    std::ostringstream out, err;
    int status = 0;
    Clock::duration waited{};
    std::chrono::nanoseconds cpu{};
    {
      VanishingRadio radio(row.request_length, row.answers);
      RadioSettings settings;
      settings.device = radio.Name();
      settings.texts = row.texts;
      settings.firmware_type = row.firmware_type;
      settings.reply_timeout_ms = kLongWaitMs;
      settings.progress = false;
      const auto start = Clock::now();
      const auto cpu_start = ThreadCpuTime();
      status = tarvo::tool::RunRadio(settings, out, err);
      // Processor time is checked besides elapsed time, since a loop spinning on the dead line
      // could end soon enough and still burn the processor.
      cpu = ThreadCpuTime() - cpu_start;
      waited = Clock::now() - start;
    }
    EXPECT_EQ(status, 1);
    EXPECT_EQ(out.str(), row.out);
    EXPECT_EQ(err.str(), row.err);
    EXPECT_LT(waited, kEndedByTheLoss) << "the wait outlasted the device";
    EXPECT_LT(cpu, kFewProcessorSeconds);
  }
}

// A radio on a pseudo-terminal that answers each request (what arrives before the line goes
// quiet) as the test says, and keeps the requests.
class ScriptedRadio {
 public:
  using Answer = std::function<Bytes(int request, const Bytes& bytes)>;
  explicit ScriptedRadio(Answer answer)
      : thread_([this, answer] {
          while (!stop_) {
            Bytes request = terminal_.ReceiveAll(30);
            if (request.empty()) continue;  // quiet for 30 ms: look at the stop flag
            std::lock_guard<std::mutex> lock(mutex_);
            // The answer gets the zero-based number of the request, which is the count stored so
            // far, so the request must be stored after this call. The lock is held from before the
            // send until the request is stored: the command may return as soon as the answer
            // arrives, and Requests() then waits until that request is counted.
            terminal_.Send(answer(static_cast<int>(requests_.size()), request));
            requests_.push_back(std::move(request));
          }
        }) {}
  ~ScriptedRadio() {
    // Set before the join, or the thread would never leave its loop. It is noticed after the
    // current wait for a request.
    stop_ = true;
    thread_.join();
  }
  const std::string& Name() const { return terminal_.Name(); }
  std::vector<Bytes> Requests() {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
  }

 private:
  PseudoTerminal terminal_;
  std::mutex mutex_;
  std::vector<Bytes> requests_;
  std::atomic<bool> stop_{false};
  // Last of the members, so that the terminal, the mutex, the list and the flag exist before the
  // thread touches them.
  std::thread thread_;
};

// Only the radio's acknowledgement takes a step: a refusal, noise, an echo or silence fails it
// with the bytes shown, and a firmware block is sent again a bounded number of times.
TEST(RadioCommand, AStepSucceedsOnlyOnTheAcknowledgement) {
  const Bytes ack{0x06}, nak{0x15}, noise{0x41, 0x42, 0x43};
  // Three blocks, the last one padded.
  std::vector<unsigned char> image(300, 0x5A);
  const platform::ResourceModule module("test firmware",
                                        {{"IDR_RADF", 1000, image.data(), image.size()}});
  const platform::ResourceChainLink link(module);
  struct Row {
    const char* what;
    std::vector<std::string> texts;
    std::string program;
    int firmware_type;
    ScriptedRadio::Answer answer;
    int status;
    std::string out, err;  // err: its start
    std::size_t requests;
  };
  // The request counts include repeats. One refusal gives 4: block 0, block 1 refused, block 1
  // again, block 2. Refusing the last block gives 5: two accepted blocks and three attempts at the
  // third. Texts and programming steps are sent once, without a repeat.
  const Row rows[] = {
      {"every block refused",
       {},
       "",
       0,
       [&](int, const Bytes&) { return nak; },
       1,
       "",
       "tarvo radio: firmware type 0: upload failed at block 0 (offset 0): refused (15) after 3 "
       "attempts\n",
       3},
      {"noise",
       {},
       "",
       0,
       [&](int, const Bytes&) { return noise; },
       1,
       "",
       "tarvo radio: firmware type 0: upload failed at block 0 (offset 0): unrecognised answer "
       "(41 42 43) after 3 attempts\n",
       3},
      {"an echo",
       {},
       "",
       0,
       [&](int, const Bytes& bytes) { return bytes; },
       1,
       "",
       "tarvo radio: firmware type 0: upload failed at block 0 (offset 0): unrecognised answer "
       "(40 2C D3 00 00 5A",
       3},
      {"silence",
       {},
       "",
       0,
       [&](int, const Bytes&) { return Bytes{}; },
       1,
       "",
       "tarvo radio: firmware type 0: upload failed at block 0 (offset 0): no answer after 3 "
       "attempts\n",
       3},
      {"one refusal, then sent again",
       {},
       "",
       0,
       [&](int request, const Bytes&) { return request == 1 ? nak : ack; },
       0,
       "firmware type 0: 300 bytes uploaded, every block accepted, upload complete\n",
       "",
       4},
      {"the padded last block refused",
       {},
       "",
       0,
       [&](int request, const Bytes&) { return request >= 2 ? nak : ack; },
       1,
       "",
       "tarvo radio: firmware type 0: upload failed at block 2 (offset 256): refused (15) after 3 "
       "attempts\n",
       5},
      {"a programming step refused",
       {},
       "end",
       -1,
       [&](int, const Bytes&) { return nak; },
       1,
       "",
       "tarvo radio: step 1 of 1: refused (15)\n",
       1},
      {"a text answered with noise",
       {"SI", "RH"},
       "",
       -1,
       [&](int request, const Bytes&) { return request == 0 ? noise : nak; },
       1,
       "",
       "tarvo radio: SI: unrecognised answer (41 42 43)\ntarvo radio: RH: refused (15)\n",
       2},
  };
  for (const Row& row : rows) {
    ScriptedRadio radio(row.answer);
    RadioSettings settings;
    settings.device = radio.Name();
    settings.texts = row.texts;
    settings.program = row.program;
    settings.firmware_type = row.firmware_type;
    // Must stay well above the 30 ms of quiet the scripted radio waits for before it answers. The
    // silent row waits this long for each of its three attempts.
    settings.reply_timeout_ms = 500;
    settings.progress = false;
    std::ostringstream out, err;
    EXPECT_EQ(tarvo::tool::RunRadio(settings, out, err), row.status) << row.what;
    EXPECT_EQ(out.str(), row.out) << row.what;
    // Compares just the start, because the echo row lists the first bytes of a whole block and not
    // the rest of the message.
    EXPECT_EQ(err.str().substr(0, row.err.size()), row.err) << row.what;
    const std::vector<Bytes> requests = radio.Requests();
    EXPECT_EQ(requests.size(), row.requests) << row.what;
    // A block sent again is the same block.
    if (row.firmware_type >= 0 && row.status == 1 && requests.size() == 3) {
      // Three requests in a failed upload are three attempts at block 0. The row with five
      // requests is left out, as its first and third carry different blocks.
      EXPECT_EQ(requests[2], requests[0]) << row.what;
    }
  }
}

}  // namespace

#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/ioctl.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "radio/support/radio_link.h"
#include "radio/support/wait_limits.h"
#include "tarvo/platform/resources.h"

namespace {

using test_support::Bytes;
using test_support::PseudoTerminal;
using Clock = std::chrono::steady_clock;
using tarvo::RadioAnswer;
using DeviceFaultTest = test_support::RadioLinkTest;

using tarvo::UploadOutcome;
using test_support::kEndedByTheLoss;
using test_support::kLongWaitMs;

// Unread bytes at the far end.
int Unread(const PseudoTerminal& terminal) {
  int count = 0;
  return ioctl(terminal.Master(), FIONREAD, &count) == 0 ? count : -1;
}

TEST_F(DeviceFaultTest, DeviceGoingAwayWhileBlocksAreWrittenEndsTheUploadUnfinished) {
  // An image far larger than the terminal holds: with the far end not reading, the writes
  // block, and the device goes while one waits.
  const Bytes image(65536, 0x5A);
  const platform::ResourceModule module("fault image",
                                        {{"IDR_RADF", 1000, image.data(), image.size()}});
  const platform::ResourceChainLink link(module);
  port.m_bViaOEM = 1;  // 285 bytes of text for each block

  std::promise<void> started;
  auto upload = std::async(std::launch::async, [this, &started] {
    unsigned long sent = port.dwUpdateFileCmd(0, 1);
    started.set_value();
    unsigned long calls = 1;
    while (sent != 0) {
      sent = port.dwUpdateFileCmd(0, 0);
      ++calls;
    }
    return calls;
  });
  started.get_future().wait();
  // Close once the far end's buffer is filling: the writer is about to block, or blocked.
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  while (Unread(terminal) < 2048 && Clock::now() < deadline) std::this_thread::yield();
  terminal.CloseMaster();
  const unsigned long calls = upload.get();
  EXPECT_LT(calls, 512u) << "the upload went on after the device went away";
  EXPECT_EQ(port.m_bUpdateDone, 1);
  EXPECT_EQ(port.UpdateOutcome(), UploadOutcome::kNotWritten);
  EXPECT_EQ(port.m_bDeviceLost, 1);

  // A frame written now goes nowhere, at once.
  const auto start = Clock::now();
  port.vSendQueryCmd();
  port.vBuildEndWrite();
  EXPECT_EQ(port.nSendCommandArray(), 1);
  EXPECT_LT(Clock::now() - start, kEndedByTheLoss);
}

TEST(RadioPortOpen, NamesADeviceItCannotOpenAndStaysClosed) {
  PseudoTerminal terminal;
  CFennoPort holder;
  ASSERT_EQ(holder.bOpenPort(terminal.Name(), 9600), 1);
  PseudoTerminal free_terminal;
  struct Row {
    std::string device;
    unsigned long rate;
    std::string failure;
  };
  const Row rows[] = {
      {"/dev/tarvo-no-such-device", 9600, "cannot open /dev/tarvo-no-such-device: no such device"},
      {terminal.Name(), 9600,
       "cannot open " + terminal.Name() + ": it is in use by another program"},
      {free_terminal.Name(), 12345,
       "cannot open " + free_terminal.Name() + ": cfsetspeed: Invalid argument (22)"},
  };
  for (const Row& row : rows) {
    CFennoPort port;
    EXPECT_EQ(port.bOpenPort(row.device, row.rate), 0) << row.device;
    EXPECT_EQ(port.OpenFailure(), row.failure);
    EXPECT_EQ(port.m_bDeviceLost, 0) << row.device;
    const auto start = Clock::now();
    EXPECT_EQ(port.AwaitAnswer(kLongWaitMs).outcome, RadioAnswer::kPortClosed) << row.device;
    port.vSendOrmunString("SI", 0, 0);
    EXPECT_EQ(port.LastTextRefusal(), "the port is not open") << row.device;
    EXPECT_LT(Clock::now() - start, kEndedByTheLoss);
  }
  // The failed opens left the free device free and the held one held.
  CFennoPort port;
  EXPECT_EQ(port.bOpenPort(free_terminal.Name(), 9600), 1) << port.OpenFailure();
  EXPECT_EQ(port.OpenFailure(), "");
  holder.vSendQueryCmd();
  EXPECT_EQ(terminal.Receive(6), test_support::BareFrame(43));
}

std::size_t EntriesIn(const char* folder) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
  return count;
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// Sanitizers slow each cycle many times over; the leak checker covers memory there, as the
// heap count below sees only the system allocator.
constexpr int kCycles = 2000;
#else
constexpr int kCycles = 10000;
#endif

TEST(RadioPortCycles, OpenAndCloseLeaveNoDescriptorsThreadsOrMemoryBehind) {
  PseudoTerminal terminal;
  PseudoTerminal held;
  CFennoPort holder;
  ASSERT_EQ(holder.bOpenPort(held.Name(), 9600), 1);
  CFennoPort port;
  const auto cycle = [&](int i) {
    ASSERT_EQ(port.bOpenPort(terminal.Name(), i % 2 ? 9600 : 115200), 1) << "cycle " << i;
    if (i % 100 == 0) {  // now and then a frame both ways
      port.vSendQueryCmd();
      ASSERT_EQ(terminal.Receive(6).size(), 6u) << "cycle " << i;
      terminal.Send(Bytes{0x06});
      ASSERT_EQ(port.AwaitAnswer(kLongWaitMs).outcome, RadioAnswer::kAnswered) << "cycle " << i;
    }
    port.vClosePort();
    // And the opens that fail.
    CFennoPort other;
    ASSERT_EQ(other.bOpenPort(i % 2 ? held.Name() : "/dev/tarvo-no-such-device", 9600), 0);
  };
  for (int i = 0; i < 50; ++i) cycle(i);  // whatever is made once, on first use
  const std::size_t descriptors = EntriesIn("/proc/self/fd");
  const std::size_t threads = EntriesIn("/proc/self/task");
  const std::size_t heap = mallinfo2().uordblks;
  for (int i = 0; i < kCycles; ++i) {
    cycle(i);
    if (HasFatalFailure()) return;
  }
  EXPECT_EQ(EntriesIn("/proc/self/fd"), descriptors);
  EXPECT_EQ(EntriesIn("/proc/self/task"), threads);
  // A byte kept per cycle is a whole allocation of 32 or more: 320 kB over the cycles.
  EXPECT_LT(mallinfo2().uordblks, heap + 64 * 1024);
}

}  // namespace

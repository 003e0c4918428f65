#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/support/process_resources.h"
#include "platform/support/pseudo_terminal.h"
#include "serial/support/recording_connection.h"
#include "tarvo/receiver/receiving_port.h"
#include "tarvo/receiver/tarvo_port.h"
#include "tarvo/serial/tty_new.h"

namespace {

using test_support::ProcessResources;

// One open of a port of some kind on the device; closed by CloseConnection (or Close) when
// close is set, else left to the port's destructor.
using Cycle = std::function<bool(const std::string& device, bool close)>;

template <typename Port>
bool OpenConnectionCycle(const std::string& device, bool close) {
  Port port;
  _DcdTx settings = test_support::SettingsFor(device);
  if (!port.OpenConnection(&settings, 1)) return false;
  if (close) port.CloseConnection();
  return true;
}

bool ReceivingPortCycle(const std::string& device, bool close) {
  tarvo::ReceivingPort port;
  if (!port.Open(device, 9600)) return false;
  if (close) port.Close();
  return true;
}

// Opening and closing a port again and again gives back every descriptor, thread and byte of
// memory it took. Sanitizer builds run a tenth of the cycles: each costs many times more there.
TEST(PortCycles, OpenAndCloseGiveBackEverything) {
  const int cycles = test_support::kSanitized ? 1000 : 10000;
  constexpr std::size_t kHeapSlack = 64 * 1024;  // allocator caches, not a cost per cycle
  struct Row {
    const char* kind;
    Cycle cycle;
  };
  test_support::PseudoTerminal terminal;
  for (const Row& row : {Row{"CTTYnew", OpenConnectionCycle<CTTYnew>},
                         Row{"CTarvoPort", OpenConnectionCycle<CTarvoPort>},
                         Row{"ReceivingPort", ReceivingPortCycle}}) {
    ASSERT_TRUE(row.cycle(terminal.Name(), true)) << row.kind;  // first use allocates once
    const ProcessResources before = ProcessResources::Now();
    for (int i = 0; i < cycles; ++i) {
      ASSERT_TRUE(row.cycle(terminal.Name(), i % 2 == 0)) << row.kind << ", cycle " << i;
    }
    const ProcessResources after = ProcessResources::Now();
    EXPECT_EQ(after.descriptors, before.descriptors) << row.kind;
    EXPECT_EQ(after.threads, before.threads) << row.kind;
    EXPECT_LE(after.heap_bytes, before.heap_bytes + kHeapSlack)
        << row.kind << ": " << after.heap_bytes - before.heap_bytes << " bytes more";
  }
}

}  // namespace

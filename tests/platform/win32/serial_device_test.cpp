#include "tarvo/platform/serial_device.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "far_end.h"
#include "platform/win32/support/fake_win32_calls.h"

// The port tests play against com_port_player.py, which links a pseudo-terminal as a COM port
// of the Wine prefix, names it in TARVO_TEST_SERIAL_PORT and echoes what it receives. On
// Windows any port whose far end echoes (a loop-back plug, com0com with an echoing peer) will
// do, except for the tests that ask the far end for more (sending later, hanging up).

namespace {

using platform::LineControl;
using platform::Parity;
using platform::SerialDevice;
using platform::SerialSettings;
using platform::SerialStatus;
using platform::StopBits;
using test_support::FakeWin32Calls;
using WaitResult = SerialDevice::WaitResult;

std::string PortName() {
  const char* name = std::getenv("TARVO_TEST_SERIAL_PORT");
  return name ? name : "";
}

bool RunningUnderWine() {
  const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

// Reads until count bytes came or a wait of five seconds passed without any.
std::string ReadSome(SerialDevice& device, std::size_t count) {
  std::string got;
  while (got.size() < count && device.WaitForInput(5000) == WaitResult::kInput) {
    char buffer[512];
    const long read = device.Read(buffer, sizeof buffer);
    if (read < 0) break;
    got.append(buffer, static_cast<std::size_t>(read));
  }
  return got;
}

class ComPortTest : public testing::Test {
 protected:
  void SetUp() override {
    name_ = PortName();
    if (name_.empty()) GTEST_SKIP() << "no port: run under com_port_player.py";
    ASSERT_TRUE(device.Open(name_)) << name_ << ": " << device.LastError().Text();
    // Echoes of an earlier test may still be on their way.
    while (device.WaitForInput(100) == WaitResult::kInput) {
      char buffer[256];
      if (device.Read(buffer, sizeof buffer) < 0) break;
    }
  }

  std::string name_;
  test_support::FarEnd far_end;
  SerialDevice device;
};

TEST(SerialDeviceOpen, FailureNamesTheCallAndErrorNumber) {
  char folder[MAX_PATH];
  ASSERT_NE(GetTempPathA(sizeof folder, folder), 0u);
  char file[MAX_PATH];
  ASSERT_NE(GetTempFileNameA(folder, "tsd", 0, file), 0u);
  struct Row {
    std::string name;
    const char* call;
  };
  // A file opens, but has no port state.
  for (const Row& row :
       {Row{"COM231", "CreateFile"}, Row{std::string("\\\\?\\") + file, "GetCommState"}}) {
    SerialDevice device;
    EXPECT_FALSE(device.Open(row.name)) << row.name;
    EXPECT_FALSE(device.IsOpen());
    EXPECT_STREQ(device.LastError().call, row.call) << row.name;
    EXPECT_NE(device.LastError().number, 0) << row.name;
  }
  DeleteFileA(file);
}

// Both spellings of a port name reach the same port; a second open is refused where Windows
// gives exclusive use (Wine lets it through: that part is skipped there).
TEST_F(ComPortTest, UseIsExclusiveUntilClosed) {
  EXPECT_FALSE(device.Open(name_)) << "already open";
  EXPECT_EQ(device.LastError().number, ERROR_BUSY);
  device.Close();
  EXPECT_FALSE(device.IsOpen());
  ASSERT_TRUE(device.Open("\\\\.\\" + name_)) << device.LastError().Text();

  SerialDevice second;
  const bool second_opened = second.Open(name_);
  if (second_opened && RunningUnderWine()) GTEST_SKIP() << "Wine gives no exclusive open";
  EXPECT_FALSE(second_opened);
  EXPECT_EQ(second.LastError().number, ERROR_ACCESS_DENIED);
  device.Close();
  EXPECT_TRUE(second.Open(name_)) << second.LastError().Text();
}

// Parity checking, which the connection code always asks for, is taken even where the port
// cannot do it.
TEST_F(ComPortTest, SettingsAreReadBackAsSet) {
  struct Row {
    std::uint32_t rate;
    StopBits stop_bits;
    bool cts;
    bool xon_xoff;
  };
  for (const Row& row :
       {Row{9600, StopBits::kOne, false, false}, Row{57600, StopBits::kTwo, true, false},
        Row{115200, StopBits::kOne, false, true}}) {
    SerialSettings settings;
    ASSERT_TRUE(device.GetSettings(settings)) << device.LastError().Text();
    settings.parity_check = true;
    settings.baud_rate = row.rate;
    settings.stop_bits = row.stop_bits;
    settings.cts_output_flow = row.cts;
    settings.xon_xoff_output = settings.xon_xoff_input = row.xon_xoff;
    settings.xon_char = 0x11;
    settings.xoff_char = 0x13;
    ASSERT_TRUE(device.SetSettings(settings)) << row.rate << ": " << device.LastError().Text();

    SerialSettings read;
    ASSERT_TRUE(device.GetSettings(read));
    EXPECT_EQ(read.baud_rate, row.rate);
    EXPECT_EQ(read.byte_size, 8);
    EXPECT_EQ(read.parity, Parity::kNone);
    EXPECT_EQ(read.stop_bits, row.stop_bits);
    EXPECT_EQ(read.cts_output_flow, row.cts);
    EXPECT_EQ(read.xon_xoff_output, row.xon_xoff);
    EXPECT_EQ(read.xon_xoff_input, row.xon_xoff);
    EXPECT_EQ(read.xon_char, 0x11);
    EXPECT_EQ(read.xoff_char, 0x13);
  }
}

// Settings no port can take fail before reaching the port; settings this port does not hold
// (Wine's pseudo-terminal keeps 8N1 and standard rates) fail once read back. Either way the
// port keeps its former settings.
TEST_F(ComPortTest, SettingsThePortCannotHoldFailAndChangeNothing) {
  SerialSettings settings;
  ASSERT_TRUE(device.GetSettings(settings));
  settings.baud_rate = 19200;
  ASSERT_TRUE(device.SetSettings(settings)) << device.LastError().Text();
  struct Row {
    void (*change)(SerialSettings&);
    bool only_a_pseudo_terminal_refuses;
  };
  for (const Row& row : {
           Row{[](SerialSettings& s) { s.baud_rate = 0; }, false},
           Row{[](SerialSettings& s) { s.byte_size = 9; }, false},
           Row{[](SerialSettings& s) { s.byte_size = 4; }, false},
           Row{[](SerialSettings& s) { s.parity = static_cast<Parity>(7); }, false},
           Row{[](SerialSettings& s) { s.rts_control = static_cast<LineControl>(-1); }, false},
           Row{[](SerialSettings& s) { s.baud_rate = 12345; }, true},
           Row{[](SerialSettings& s) { s.byte_size = 7, s.parity = Parity::kEven; }, true},
       }) {
    if (row.only_a_pseudo_terminal_refuses && !RunningUnderWine()) continue;
    SerialSettings wrong = settings;
    row.change(wrong);
    EXPECT_FALSE(device.SetSettings(wrong));
    EXPECT_STREQ(device.LastError().call, "SetCommState");
    EXPECT_EQ(device.LastError().number, ERROR_INVALID_PARAMETER);
    SerialSettings read;
    ASSERT_TRUE(device.GetSettings(read));
    EXPECT_EQ(read.baud_rate, 19200u);
    EXPECT_EQ(read.byte_size, 8);
    EXPECT_EQ(read.parity, Parity::kNone);
  }
}

TEST_F(ComPortTest, ModemLinesAreToleratedWhereThePortHasNone) {
  EXPECT_TRUE(device.SetDtr(true)) << device.LastError().Text();
  EXPECT_TRUE(device.SetDtr(false)) << device.LastError().Text();
  SerialSettings settings;
  ASSERT_TRUE(device.GetSettings(settings));
  settings.dtr_control = LineControl::kHandshake;
  settings.rts_control = LineControl::kDisable;
  EXPECT_TRUE(device.SetSettings(settings)) << device.LastError().Text();
  EXPECT_TRUE(device.SetQueueSizes(4096, 4096)) << device.LastError().Text();
  EXPECT_FALSE(device.IsGone());
}

TEST_F(ComPortTest, WrittenBytesComeBackThroughTheEcho) {
  std::string text = "$$SI\r\n";
  for (int byte = 0; byte < 256; ++byte) text += static_cast<char>(byte);
  device.SetTimeouts({.read_ms = 0, .write_ms = 2000});
  EXPECT_EQ(device.Write(text.data(), text.size()), static_cast<long>(text.size()))
      << device.LastError().Text();
  EXPECT_TRUE(device.Drain(2000)) << device.LastError().Text();
  EXPECT_EQ(ReadSome(device, text.size()), text);
  EXPECT_FALSE(device.IsGone());
}

// A far end that takes nothing: the write ends by its time-out with the count taken, and the
// close discards the rest rather than wait for it.
TEST_F(ComPortTest, OutputTheFarEndDoesNotTakeIsBoundedAndDiscardedOnClose) {
  far_end.StopReading(1500);
  Sleep(100);  // the player has the request before the block comes
  device.SetTimeouts({.read_ms = 0, .write_ms = 200});
  const std::string block(1 << 20, 'x');
  const long taken = device.Write(block.data(), block.size());
  EXPECT_GT(taken, 0);
  EXPECT_LT(taken, static_cast<long>(block.size()));
  EXPECT_STREQ(device.LastError().call, "WriteFile");
  EXPECT_EQ(device.LastError().number, ERROR_TIMEOUT);
  EXPECT_FALSE(device.IsGone());
  device.Close();

  // What the far end echoes once it listens again is no concern of the next test.
  ASSERT_TRUE(device.Open(name_)) << device.LastError().Text();
  Sleep(1600);
  while (device.WaitForInput(300) == WaitResult::kInput) {
    char buffer[4096];
    if (device.Read(buffer, sizeof buffer) < 0) break;
  }
}

TEST_F(ComPortTest, ReadTimeoutWaitsForTheFirstByte) {
  char buffer[8];
  far_end.SendLater(300, "x");
  device.SetTimeouts({.read_ms = 0, .write_ms = 1000});
  EXPECT_EQ(device.Read(buffer, sizeof buffer), 0) << "does not wait";
  device.SetTimeouts({.read_ms = 5000, .write_ms = 1000});
  ASSERT_EQ(device.Read(buffer, sizeof buffer), 1) << device.LastError().Text();
  EXPECT_EQ(buffer[0], 'x');
  device.SetTimeouts({.read_ms = 60, .write_ms = 1000});
  EXPECT_EQ(device.Read(buffer, sizeof buffer), 0) << "nothing more came";
}

TEST_F(ComPortTest, WaitEndsOnInputTimeoutOrCancel) {
  EXPECT_EQ(device.WaitForInput(0), WaitResult::kTimeout);
  EXPECT_EQ(device.WaitForInput(120), WaitResult::kTimeout);

  device.CancelWait();  // before the wait: ends the next one
  EXPECT_EQ(device.WaitForInput(), WaitResult::kCancelled);
  EXPECT_EQ(device.WaitForInput(60), WaitResult::kTimeout) << "a cancel ends one wait";

  std::atomic<bool> waiting{false};
  std::thread waiter([&] {
    waiting = true;
    EXPECT_EQ(device.WaitForInput(), WaitResult::kCancelled);
  });
  while (!waiting) Sleep(1);
  Sleep(120);  // well into the wait
  device.CancelWait();
  waiter.join();

  far_end.SendLater(200, "in");
  EXPECT_EQ(device.WaitForInput(5000), WaitResult::kInput);
  EXPECT_EQ(ReadSome(device, 2), "in");
}

// A wait takes the first byte from the port; it is still input: counted, waited on, read
// first and purged with the rest.
TEST_F(ComPortTest, BytesTakenDuringAWaitAreReadNext) {
  far_end.SendLater(100, "abc");
  ASSERT_EQ(device.WaitForInput(5000), WaitResult::kInput);
  Sleep(100);  // the rest arrives
  EXPECT_EQ(device.WaitForInput(0), WaitResult::kInput);
  SerialStatus status;
  ASSERT_TRUE(device.ClearErrors(&status));
  EXPECT_EQ(status.input_queued, 3u);
  char buffer[8];
  ASSERT_EQ(device.Read(buffer, 1), 1);
  EXPECT_EQ(buffer[0], 'a');
  ASSERT_EQ(device.Read(buffer, sizeof buffer), 2);
  EXPECT_EQ(std::string(buffer, 2), "bc");

  far_end.SendLater(100, "xyz");
  ASSERT_EQ(device.WaitForInput(5000), WaitResult::kInput);
  Sleep(100);
  ASSERT_TRUE(device.Purge(true, false));
  EXPECT_EQ(device.Read(buffer, sizeof buffer), 0);
  EXPECT_EQ(device.WaitForInput(0), WaitResult::kTimeout);
}

TEST_F(ComPortTest, FarEndClosingIsAHangUp) {
  std::thread waiter([this] {
    // Either the wait or a read after it learns that the device is gone.
    WaitResult result = device.WaitForInput(5000);
    while (result == WaitResult::kInput) {
      char buffer[8];
      device.Read(buffer, sizeof buffer);
      result = device.WaitForInput(5000);
    }
    EXPECT_EQ(result, WaitResult::kHangUp);
  });
  far_end.CloseMaster();
  waiter.join();
  EXPECT_TRUE(device.IsGone());
  EXPECT_TRUE(device.LastError());
  EXPECT_EQ(device.WaitForInput(), WaitResult::kHangUp) << "does not wait on a lost device";
  EXPECT_LE(device.Write("x", 1), 0);

  device.Close();
  ASSERT_TRUE(device.Open(name_)) << "the player links a new terminal before hanging up";
  EXPECT_FALSE(device.IsGone()) << "a new open starts afresh";
}

// Closing follows the order the connection code uses: cancel the reader's wait, join it,
// close. Output the far end has not taken is discarded, so the close does not wait for it.
TEST_F(ComPortTest, ClosingEndsAReaderAndDoesNotWaitForOutput) {
  std::atomic<int> waits{0};
  std::thread reader([&] {
    while (device.WaitForInput() == WaitResult::kInput) {
      char buffer[64];
      device.Read(buffer, sizeof buffer);
      ++waits;
    }
  });
  const std::string text(4000, 'w');
  device.SetTimeouts({.read_ms = 0, .write_ms = 1000});
  EXPECT_GT(device.Write(text.data(), text.size()), 0);
  device.CancelWait();
  reader.join();
  device.Close();
  EXPECT_FALSE(device.IsOpen());
}

// --- Faults the port cannot be made to show, injected beneath the device ---

TEST_F(ComPortTest, InjectedReadFailures) {
  struct Row {
    DWORD code;
    bool gone;
  };
  for (const Row& row : {Row{ERROR_BROKEN_PIPE, true}, Row{ERROR_NOT_READY, true},
                         Row{ERROR_DEVICE_REMOVED, true}, Row{ERROR_ACCESS_DENIED, true},
                         Row{ERROR_OPERATION_ABORTED, true}, Row{ERROR_INVALID_PARAMETER, false}}) {
    ASSERT_TRUE(device.IsOpen() || device.Open(name_));
    {
      FakeWin32Calls calls;
      calls.read_file = [&](HANDLE, void*, DWORD, DWORD*) {
        return FakeWin32Calls::Fail(row.code);
      };
      char buffer[8];
      EXPECT_EQ(device.Read(buffer, sizeof buffer), -1) << row.code;
      EXPECT_STREQ(device.LastError().call, "ReadFile");
      EXPECT_EQ(device.LastError().number, static_cast<int>(row.code));
      EXPECT_EQ(device.IsGone(), row.gone) << row.code;
      EXPECT_EQ(device.WaitForInput(), row.gone ? WaitResult::kHangUp : WaitResult::kError)
          << row.code;
    }
    device.Close();
  }
}

// Wine reads of a terminal whose far end closed return nothing: the port's state tells.
TEST_F(ComPortTest, InjectedLossSeenInThePortState) {
  FakeWin32Calls calls;
  calls.clear_comm_error = [](HANDLE, DWORD*, COMSTAT*) {
    return FakeWin32Calls::Fail(ERROR_NOT_READY);
  };
  EXPECT_EQ(device.WaitForInput(), WaitResult::kHangUp);
  EXPECT_STREQ(device.LastError().call, "ClearCommError");
  EXPECT_TRUE(device.IsGone());
}

// A cancel that aborts the waiting read (CancelSynchronousIo on Windows) ends the wait as a
// cancel; the same abort without a cancel is a lost device (above).
TEST_F(ComPortTest, InjectedAbortOfACancelledWaitIsNoLoss) {
  FakeWin32Calls calls;
  calls.read_file = [this](HANDLE, void*, DWORD, DWORD*) {
    device.CancelWait();
    return FakeWin32Calls::Fail(ERROR_OPERATION_ABORTED);
  };
  EXPECT_EQ(device.WaitForInput(), WaitResult::kCancelled);
  EXPECT_FALSE(device.IsGone());
}

// A write from another thread aborts the wait's read (CancelSynchronousIo on Windows, where
// the port lets one call through at a time): the wait goes on and gets the echo.
TEST_F(ComPortTest, InjectedAbortForAWriteIsNoLoss) {
  FakeWin32Calls calls;
  bool wrote = false;
  calls.read_file = [&](HANDLE file, void* buffer, DWORD size, DWORD* read) {
    if (wrote) return calls.RealRead(file, buffer, size, read);
    wrote = true;
    EXPECT_EQ(device.Write("w", 1), 1);  // here, since Wine cannot abort a read
    return FakeWin32Calls::Fail(ERROR_OPERATION_ABORTED);
  };
  EXPECT_EQ(device.WaitForInput(5000), WaitResult::kInput);
  EXPECT_FALSE(device.IsGone()) << device.LastError().Text();
  char byte = 0;
  EXPECT_EQ(device.Read(&byte, 1), 1);
  EXPECT_EQ(byte, 'w');
}

// Reads that overrun their time-out, or end at once without a byte, still end the wait by the
// clock, without spinning. An overrun leaves one last look at what has arrived.
TEST_F(ComPortTest, InjectedMisbehavingReadsEndTheWaitByTheClock) {
  struct Row {
    DWORD read_takes_ms;
    int max_reads;
  };
  for (const Row& row : {Row{400, 2}, Row{0, 20}}) {
    FakeWin32Calls calls;
    int reads = 0;
    calls.read_file = [&](HANDLE, void*, DWORD, DWORD* read) {
      ++reads;
      Sleep(row.read_takes_ms);
      *read = 0;
      return TRUE;
    };
    EXPECT_EQ(device.WaitForInput(200), WaitResult::kTimeout);
    EXPECT_LE(reads, row.max_reads) << "reads taking " << row.read_takes_ms << " ms";
    EXPECT_FALSE(device.IsGone());
  }
}

// Output held back for ever (flow control): Drain gives up at its time limit. Wine's ports
// never report queued output, so this is injected.
TEST_F(ComPortTest, InjectedOutputThatNeverLeavesEndsTheDrain) {
  FakeWin32Calls calls;
  calls.clear_comm_error = [](HANDLE, DWORD* errors, COMSTAT* status) {
    *errors = 0;
    *status = COMSTAT{};
    status->cbOutQue = 10;
    return TRUE;
  };
  EXPECT_FALSE(device.Drain(100));
  EXPECT_STREQ(device.LastError().call, "FlushFileBuffers");
  EXPECT_EQ(device.LastError().number, ERROR_TIMEOUT);
  EXPECT_FALSE(device.IsGone());
  calls.clear_comm_error = nullptr;
  EXPECT_TRUE(device.Drain(100)) << device.LastError().Text();
}

TEST_F(ComPortTest, InjectedShortWrites) {
  device.SetTimeouts({.read_ms = 0, .write_ms = 1000});
  FakeWin32Calls calls;
  // The driver takes one byte a call: the write goes on until all is taken.
  calls.write_file = [&](HANDLE file, const void* data, DWORD, DWORD* written) {
    return calls.RealWrite(file, data, 1, written);
  };
  const std::string text = "ABCDEFGH";
  EXPECT_EQ(device.Write(text.data(), text.size()), 8);
  EXPECT_EQ(ReadSome(device, 8), text);

  // The driver takes three bytes, then its time-out runs out: the count taken comes back.
  int call = 0;
  calls.write_file = [&](HANDLE, const void*, DWORD, DWORD* written) {
    *written = call++ == 0 ? 3 : 0;
    return TRUE;
  };
  EXPECT_EQ(device.Write(text.data(), text.size()), 3);
  EXPECT_EQ(device.LastError().number, ERROR_TIMEOUT);
  call = 1;
  EXPECT_EQ(device.Write(text.data(), text.size()), -1) << "nothing taken";
  EXPECT_FALSE(device.IsGone());
}

TEST_F(ComPortTest, InjectedWriteFailures) {
  struct Row {
    DWORD write_code;
    DWORD port_code;  // what ClearCommError says after the failed write; 0: all is well
    int recorded;
    bool gone;
  };
  // Wine fails writes after a hang-up with 0 or ERROR_NOT_SUPPORTED; the port state tells.
  for (const Row& row : {Row{ERROR_BROKEN_PIPE, 0, ERROR_BROKEN_PIPE, true},
                         Row{ERROR_INVALID_PARAMETER, 0, ERROR_INVALID_PARAMETER, false},
                         Row{ERROR_NOT_SUPPORTED, ERROR_NOT_READY, ERROR_NOT_SUPPORTED, true},
                         Row{0, ERROR_NOT_READY, ERROR_NOT_READY, true}}) {
    ASSERT_TRUE(device.IsOpen() || device.Open(name_));
    {
      FakeWin32Calls calls;
      calls.write_file = [&](HANDLE, const void*, DWORD, DWORD*) {
        return FakeWin32Calls::Fail(row.write_code);
      };
      if (row.port_code != 0) {
        calls.clear_comm_error = [&](HANDLE, DWORD*, COMSTAT*) {
          return FakeWin32Calls::Fail(row.port_code);
        };
      }
      EXPECT_EQ(device.Write("x", 1), -1);
      EXPECT_STREQ(device.LastError().call, "WriteFile");
      EXPECT_EQ(device.LastError().number, row.recorded) << row.write_code;
      EXPECT_EQ(device.IsGone(), row.gone) << row.write_code;
    }
    device.Close();
  }
}

// A driver that reads back other settings than it was given: SetSettings fails and puts the
// former ones back.
TEST_F(ComPortTest, InjectedReadBackMismatchRestoresTheFormerSettings) {
  SerialSettings settings;
  ASSERT_TRUE(device.GetSettings(settings));
  settings.baud_rate = 19200;
  ASSERT_TRUE(device.SetSettings(settings)) << device.LastError().Text();

  FakeWin32Calls calls;
  std::vector<DWORD> rates_set;
  calls.set_comm_state = [&](HANDLE file, DCB* state) {
    rates_set.push_back(state->BaudRate);
    return calls.RealSetCommState(file, state);
  };
  int reads = 0;
  calls.get_comm_state = [&](HANDLE file, DCB* state) {
    const BOOL ok = calls.RealGetCommState(file, state);
    if (++reads == 2) state->fOutxCtsFlow = !state->fOutxCtsFlow;  // the read-back
    return ok;
  };
  SerialSettings wanted = settings;
  wanted.baud_rate = 38400;
  EXPECT_FALSE(device.SetSettings(wanted));
  EXPECT_STREQ(device.LastError().call, "SetCommState");
  EXPECT_EQ(device.LastError().number, ERROR_INVALID_PARAMETER);
  EXPECT_EQ(rates_set, (std::vector<DWORD>{38400, 19200}));
  SerialSettings read;
  ASSERT_TRUE(device.GetSettings(read));
  EXPECT_EQ(read.baud_rate, 19200u);
}

// Windows reads a byte received with an error like any other; the port's error reports are
// what is counted, and only while parity is checked.
TEST_F(ComPortTest, InjectedReceiveErrorsAreCountedWhileParityIsChecked) {
  SerialSettings settings;
  ASSERT_TRUE(device.GetSettings(settings));
  for (const bool checked : {true, false}) {
    FakeWin32Calls calls;
    // A driver that holds parity checking (Wine's pseudo-terminal ports do not).
    DCB held{};
    calls.set_comm_state = [&](HANDLE, DCB* state) {
      held = *state;
      return TRUE;
    };
    calls.get_comm_state = [&](HANDLE file, DCB* state) {
      return held.DCBlength ? (*state = held, TRUE) : calls.RealGetCommState(file, state);
    };
    settings.parity_check = checked;
    ASSERT_TRUE(device.SetSettings(settings)) << device.LastError().Text();
    calls.clear_comm_error = [](HANDLE, DWORD* errors, COMSTAT* status) {
      *errors = CE_FRAME | CE_RXPARITY;
      *status = COMSTAT{};
      return TRUE;
    };
    const std::size_t before = device.ReceiveErrors();
    EXPECT_TRUE(device.ClearErrors());
    EXPECT_EQ(device.ReceiveErrors() - before, checked ? 1u : 0u);
  }
}

TEST_F(ComPortTest, InjectedModemLineFailures) {
  struct Row {
    DWORD code;
    bool tolerated;
  };
  for (const Row& row : {Row{ERROR_NOT_SUPPORTED, true}, Row{ERROR_INVALID_FUNCTION, true},
                         Row{ERROR_INVALID_PARAMETER, false}}) {
    FakeWin32Calls calls;
    calls.escape_comm_function = [&](HANDLE, DWORD) { return FakeWin32Calls::Fail(row.code); };
    EXPECT_EQ(device.SetDtr(true), row.tolerated) << row.code;
    if (!row.tolerated) {
      EXPECT_EQ(device.LastError().number, static_cast<int>(row.code));
    }
  }
}

}  // namespace

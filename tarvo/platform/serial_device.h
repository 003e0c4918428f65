#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "tarvo/platform/system_error.h"

namespace platform {

enum class Parity { kNone, kOdd, kEven, kMark, kSpace };
enum class StopBits { kOne, kOneAndHalf, kTwo };
/// How a modem-control output line is driven.
enum class LineControl {
  kDisable,    ///< held low
  kEnable,     ///< held high while the device is open
  kHandshake,  ///< driven by the input buffer's fill level (flow control)
};

/// What a connection sets on a serial port. Read the current record with GetSettings, change
/// what you need and write it back with SetSettings.
///
/// On POSIX (termios):
/// - Every standard rate the system has is accepted; any other rate makes SetSettings fail.
/// - SetSettings reads the mode back and fails (EINVAL, restoring the former mode) when the
///   driver did not take all of it. A pseudo-terminal keeps 8 data bits without parity: it
///   takes only that framing, and SetSettings fails for any other.
/// - With parity_check, a byte received with a parity or framing error, or a break, is dropped
///   and counted in ReceiveErrors(), never read as a 0x00 (termios INPCK with PARMRK).
/// - kOneAndHalf sets the two-stop-bit flag: UARTs send 1.5 stop bits with 5 data bits and 2
///   otherwise. GetSettings gives kOneAndHalf back while the flag is set.
/// - RTS handshake and CTS output flow are one flag (CRTSCTS): either one sets it.
/// - There is no DTR/DSR handshake and no DSR output flow check: kHandshake for DTR holds DTR
///   high, and dsr_output_flow is only kept in the record.
/// - XON/XOFF limits are only kept in the record; the kernel chooses its own thresholds.
///
/// On Windows (DCB):
/// - Every member goes to the driver, which decides which rates it takes. SetSettings reads the
///   state back and fails (ERROR_INVALID_PARAMETER, restoring the former state) when rate,
///   framing, flow control or the XON/XOFF characters differ: Wine's pseudo-terminal ports take
///   only 8 data bits without parity and standard rates, and read anything else back otherwise.
/// - With parity_check, a byte received with an error is still read (Windows has no way to drop
///   it); ReceiveErrors() counts the error reports the port gave while the driver checks.
///   Drivers that cannot check (Wine's) drop the flag without failing SetSettings.
/// - DTR and RTS handshake and DSR output flow are the driver's own.
struct SerialSettings {
  std::uint32_t baud_rate = 9600;                  ///< bits per second
  int byte_size = 8;                               ///< 5 to 8
  Parity parity = Parity::kNone;                   ///< parity bit sent and expected
  StopBits stop_bits = StopBits::kOne;             ///< stop bits after each character
  bool parity_check = false;                       ///< check the parity of received characters
  LineControl dtr_control = LineControl::kEnable;  ///< how the DTR line is driven
  LineControl rts_control = LineControl::kEnable;  ///< how the RTS line is driven
  bool cts_output_flow = false;                    ///< hold output while CTS is low
  bool dsr_output_flow = false;                    ///< hold output while DSR is low
  bool xon_xoff_output = false;                    ///< obey XON/XOFF from the far end
  bool xon_xoff_input = false;                     ///< send XON/XOFF as the input queue fills
  bool strip_null = false;                         ///< discard received zero bytes
  char xon_char = 0x11;                            ///< the XON character, DC1 by default
  char xoff_char = 0x13;                           ///< the XOFF character, DC3 by default
  /// Input queue bytes below which XON is sent; only kept in the record.
  std::uint16_t xon_limit = 0;
  /// Free input queue bytes below which XOFF is sent; only kept in the record.
  std::uint16_t xoff_limit = 0;
};

/// Default waits of Read and Write, in milliseconds.
struct SerialTimeouts {
  std::uint32_t read_ms = 0;      ///< 0: Read returns at once with whatever has arrived
  std::uint32_t write_ms = 5000;  ///< longest wait for the port to take the bytes of one Write
};

/// Counts that ClearErrors reports.
struct SerialStatus {
  std::size_t input_queued = 0;   ///< received bytes not yet read
  std::size_t output_queued = 0;  ///< written bytes not yet sent
};

/// One serial port, opened for exclusive use. Operations return false (or -1) on failure and
/// keep the failed call's name and error number in LastError().
///
/// Threads: one thread may wait and read (WaitForInput, Read) while another writes, controls
/// the lines or calls CancelWait. Open and Close must not race with any other operation.
///
/// On Windows the device waits with blocking reads of at most 50 ms, since WaitCommEvent and
/// overlapped reads do not work under Wine. The system lets one call at a time through such a
/// port: Write and CancelWait end the wait's read at once (CancelSynchronousIo; under Wine
/// within 50 ms), and other calls made during a wait can be held up to 50 ms.
class SerialDevice {
 public:
  /// How WaitForInput ended.
  enum class WaitResult {
    kInput,      ///< received characters are waiting
    kCancelled,  ///< CancelWait ended the wait
    kTimeout,    ///< the given time passed
    kHangUp,     ///< the device is gone (see IsGone)
    kError,      ///< the wait itself failed (see LastError)
  };
  static constexpr int kInfinite = -1;  ///< a wait without a time limit

  SerialDevice();
  ~SerialDevice();  ///< closes the device
  SerialDevice(const SerialDevice&) = delete;
  SerialDevice& operator=(const SerialDevice&) = delete;

  /// Opens the named device (passed unchanged to the system) in raw mode, without making it the
  /// controlling terminal. Fails when another program, or another SerialDevice, has it open.
  /// Windows takes "COM5" or the full device path with its `\\.\` prefix (added when
  /// missing); Wine does not refuse a second open.
  bool Open(const std::string& name);
  bool IsOpen() const;  ///< whether a device is open
  /// Whether a device of that name is there, open elsewhere or not: a device that went away
  /// (an unplugged adapter) is not. Named as for Open; nothing is opened for use.
  static bool Exists(const std::string& name);
  /// Discards output not yet sent (so closing never waits on flow control), then closes. Call
  /// Drain first to send it. What a pseudo-terminal's far end has not read yet stays for it.
  void Close();

  /// Reads the device's current settings into `settings`; false on failure.
  bool GetSettings(SerialSettings& settings);
  /// Fails, changing nothing, for a rate, size or mode the device or the system cannot do.
  bool SetSettings(const SerialSettings& settings);
  void SetTimeouts(const SerialTimeouts& timeouts);  ///< the timeouts reads and writes use
  SerialTimeouts GetTimeouts() const;                ///< the timeouts set last
  /// Suggested queue sizes. POSIX kernels size their own queues: recorded, always succeeds.
  /// Windows passes them to the driver (SetupComm).
  bool SetQueueSizes(std::size_t input, std::size_t output);

  /// Waits until received characters are waiting, CancelWait is called, the device hangs up or
  /// timeout_ms passes (kInfinite: no limit). Does not read.
  WaitResult WaitForInput(int timeout_ms = kInfinite);
  /// Ends the current wait of WaitForInput at once, or the next one if none is running.
  void CancelWait();

  /// Reads up to size bytes. Waits up to the read timeout for the first byte (0: does not wait).
  /// Returns the count read, 0 when nothing arrived, -1 on failure or hang-up.
  long Read(void* buffer, std::size_t size);
  /// Writes size bytes, waiting at most the write timeout for the port to take them. Returns the
  /// count taken (less than size when the time ran out), -1 on failure.
  long Write(const void* data, std::size_t size);
  /// Waits at most timeout_ms for the output queue to empty; true when it did.
  bool Drain(int timeout_ms);

  /// Reads the queue counts into status (when given). POSIX has no sticky error state to clear;
  /// Windows clears the port's error flags (ClearCommError).
  bool ClearErrors(SerialStatus* status = nullptr);
  bool Purge(bool input, bool output);  ///< discards queued bytes
  /// Raises or lowers DTR. Devices without modem lines (pseudo-terminals) succeed.
  bool SetDtr(bool raised);

  /// Bytes dropped since Open because they came with a parity or framing error or a break
  /// (counted while parity_check is set). On Windows: the receive error reports since Open.
  std::size_t ReceiveErrors() const;

  /// True once the device reported hang-up or failed in a way that will not pass (an unplugged
  /// adapter, the far end of a pseudo-terminal closed). Cleared by Open.
  bool IsGone() const;
  /// The system call that failed last and its errno (Windows: its GetLastError code).
  SystemError LastError() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace platform

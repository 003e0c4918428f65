#include "tarvo/platform/serial_device.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>

#include "tarvo/platform/win32/dcb_settings.h"
#include "tarvo/platform/win32/system_calls.h"

namespace platform {

namespace {

// Input is waited for with a blocking read of one byte with a total time-out: WaitCommEvent and
// overlapped reads that must wait end early under Wine. The wait goes in slices so that a
// cancel is seen soon even where CancelSynchronousIo does not end the read (Wine).
constexpr DWORD kSliceMs = 50;

// An SRW lock held for a scope. The backend locks with Win32 primitives only: a C++20 program
// with std::mutex and std::condition_variable has been seen to hang under Wine.
class Locked {
 public:
  explicit Locked(SRWLOCK& lock) : lock_(lock) { AcquireSRWLockExclusive(&lock_); }
  ~Locked() { ReleaseSRWLockExclusive(&lock_); }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;

 private:
  SRWLOCK& lock_;
};

std::uint64_t Now() {
  return GetTickCount64();
}

// Codes after which the device does not come back. Wine answers a pseudo-terminal whose far end
// closed with ERROR_BROKEN_PIPE or ERROR_NOT_READY; Windows drivers of an unplugged adapter give
// the others (ERROR_ACCESS_DENIED only once the port is open: at open it means "in use").
bool MeansLoss(DWORD code) {
  switch (code) {
    case ERROR_BROKEN_PIPE:
    case ERROR_NOT_READY:
    case ERROR_DEVICE_REMOVED:
    case ERROR_DEVICE_NOT_CONNECTED:
    case ERROR_BAD_COMMAND:
    case ERROR_GEN_FAILURE:
    case ERROR_ACCESS_DENIED:
    case ERROR_OPERATION_ABORTED:  // unless we aborted it: see State::Aborted
      return true;
    default:
      return false;
  }
}

// Ports without modem lines (Wine's pseudo-terminals, some virtual ports); not a failure.
bool NoModemLines(DWORD code) {
  return code == ERROR_NOT_SUPPORTED || code == ERROR_INVALID_FUNCTION;
}

// "COM5" as "\\.\COM5": the prefix is needed from COM10 on and harmless below.
std::string DevicePath(const std::string& name) {
  if (name.rfind("\\\\.\\", 0) == 0 || name.rfind("\\\\?\\", 0) == 0) return name;
  return "\\\\.\\" + name;
}

}  // namespace

struct SerialDevice::State {
  HANDLE handle = INVALID_HANDLE_VALUE;
  SerialTimeouts timeouts;
  std::atomic<bool> gone{false};
  std::atomic<bool> cancel{false};  // a CancelWait not yet seen by a wait
  std::atomic<bool> checking_parity{false};
  std::atomic<std::size_t> receive_errors{0};

  // The time-outs the port has now; read and write parts are changed by different threads.
  SRWLOCK timeouts_lock = SRWLOCK_INIT;
  COMMTIMEOUTS applied{};
  bool applied_valid = false;

  // A byte a wait took from the port, handed out first by the next Read. Guarded, since Purge
  // and ClearErrors may come from another thread than the reader.
  SRWLOCK ahead_lock = SRWLOCK_INIT;
  char ahead = 0;
  bool has_ahead = false;

  // The thread in WaitForInput, for CancelSynchronousIo to end its read at once.
  SRWLOCK waiter_lock = SRWLOCK_INIT;
  HANDLE waiter = nullptr;
  DWORD waiter_id = 0;
  bool waiting = false;
  // Counts our CancelSynchronousIo calls, so that a read they abort is told from a read the
  // driver aborts (an unplugged adapter).
  unsigned interrupts = 0;
  // Writes in progress. Windows lets one call at a time through a port opened for blocking
  // calls: a write interrupts the wait's read, and the wait starts no new one until it is done.
  std::atomic<int> writers{0};

  mutable SRWLOCK error_lock = SRWLOCK_INIT;
  SystemError error;

  bool Fail(const char* call, DWORD code) {
    Locked lock(error_lock);
    error = SystemError{call, static_cast<int>(code)};
    return false;
  }
  // Keeps the failure of a call on the open port; codes that mean the port is gone mark it so.
  bool Failed(const char* call, DWORD code) {
    if (MeansLoss(code)) gone.store(true);
    return Fail(call, code);
  }
  // A call that we aborted since `seen` (see Interrupts) is no failure.
  bool Aborted(DWORD code, unsigned seen) {
    if (code != ERROR_OPERATION_ABORTED) return false;
    Locked lock(waiter_lock);  // an interrupt still under way has counted itself once it is done
    return interrupts != seen;
  }
  unsigned Interrupts() {
    Locked lock(waiter_lock);
    return interrupts;
  }
  // Ends the read of the thread in WaitForInput where the system can (Windows; Wine cannot).
  void InterruptWait() {
    Locked lock(waiter_lock);
    if (!waiting || !waiter) return;
    CancelSynchronousIo(waiter);
    ++interrupts;  // after the cancel: a read it aborted began before this count
  }
  bool Closed(const char* call) {
    if (handle != INVALID_HANDLE_VALUE) return false;
    Fail(call, ERROR_INVALID_HANDLE);
    return true;
  }

  // ClearCommError, counting receive errors while parity is checked. 0 on success, else the code.
  DWORD QueryPort(COMSTAT* status) {
    DWORD errors = 0;
    COMSTAT ignored{};
    if (!win32::Calls().ClearCommError(handle, &errors, status ? status : &ignored)) {
      return GetLastError();
    }
    if (checking_parity.load() && (errors & (CE_RXPARITY | CE_FRAME | CE_BREAK))) {
      ++receive_errors;
    }
    return 0;
  }

  // Sets the read part of the port's time-outs: a total of wait_ms for the whole read, or, for
  // 0, none at all (the read returns at once with what has arrived).
  DWORD ApplyReadTimeout(DWORD wait_ms) {
    Locked lock(timeouts_lock);
    COMMTIMEOUTS wanted = applied;
    wanted.ReadIntervalTimeout = wait_ms == 0 ? MAXDWORD : 0;
    wanted.ReadTotalTimeoutMultiplier = 0;
    wanted.ReadTotalTimeoutConstant = wait_ms;
    return Apply(wanted);
  }
  // Sets the write part: a write ends after wait_ms (never 0, which would mean no limit).
  DWORD ApplyWriteTimeout(DWORD wait_ms) {
    Locked lock(timeouts_lock);
    COMMTIMEOUTS wanted = applied;
    wanted.WriteTotalTimeoutMultiplier = 0;
    wanted.WriteTotalTimeoutConstant = std::max<DWORD>(wait_ms, 1);
    return Apply(wanted);
  }
  DWORD Apply(COMMTIMEOUTS& wanted) {
    if (applied_valid && wanted.ReadIntervalTimeout == applied.ReadIntervalTimeout &&
        wanted.ReadTotalTimeoutConstant == applied.ReadTotalTimeoutConstant &&
        wanted.WriteTotalTimeoutConstant == applied.WriteTotalTimeoutConstant) {
      return 0;
    }
    if (wanted.WriteTotalTimeoutConstant == 0) wanted.WriteTotalTimeoutConstant = 1;
    if (!win32::Calls().SetCommTimeouts(handle, &wanted)) return GetLastError();
    applied = wanted;
    applied_valid = true;
    return 0;
  }

  // Reads what arrives within wait_ms (0: what has arrived). Returns the count, 0 when nothing
  // came (or a cancel of ours aborted the read), -1 on failure. Wine's reads of a
  // pseudo-terminal whose far end closed return nothing; the port's state then tells.
  long ReadPort(char* buffer, std::size_t size, DWORD wait_ms) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size, MAXDWORD));
    const unsigned seen = Interrupts();
    DWORD code = ApplyReadTimeout(wait_ms);
    if (code != 0) return Aborted(code, seen) ? 0 : (Failed("SetCommTimeouts", code), -1);
    DWORD count = 0;
    if (!win32::Calls().ReadFile(handle, buffer, chunk, &count)) {
      code = GetLastError();
      return Aborted(code, seen) ? 0 : (Failed("ReadFile", code), -1);
    }
    if (count > 0) return static_cast<long>(count);
    code = QueryPort(nullptr);
    if (code != 0 && !Aborted(code, seen)) return Failed("ClearCommError", code), -1;
    return 0;
  }

  enum class Got { kByte, kNothing, kCancelled, kFailed };
  // Reads one byte within timeout_ms (kInfinite: no limit), a slice at a time. A read that ends
  // early without a byte is waited out, so that a driver that ignores time-outs cannot make
  // this loop spin; one that overruns them is checked against the clock.
  Got ReadFirstByte(char& byte, int timeout_ms, bool cancellable) {
    const bool infinite = timeout_ms == kInfinite;
    const std::uint64_t deadline = Now() + (infinite ? 0 : static_cast<std::uint64_t>(timeout_ms));
    for (;;) {
      if (cancellable && cancel.exchange(false)) return Got::kCancelled;
      const std::uint64_t start = Now();
      const DWORD left =
          infinite ? kSliceMs : static_cast<DWORD>(deadline > start ? deadline - start : 0);
      const DWORD slice = std::min(left, kSliceMs);
      if (slice > 0 && writers.load() > 0) {
        Sleep(1);  // a write wants the port
        continue;
      }
      const long count = ReadPort(&byte, 1, slice);
      if (count > 0) return Got::kByte;
      if (count < 0) return Got::kFailed;
      if (slice == 0) return Got::kNothing;
      const std::uint64_t spent = Now() - start;
      if (spent < slice && !(cancellable && cancel.load()))
        Sleep(static_cast<DWORD>(slice - spent));
    }
  }

  bool TakeAhead(char& byte) {
    Locked lock(ahead_lock);
    if (!has_ahead) return false;
    byte = ahead;
    has_ahead = false;
    return true;
  }
  void KeepAhead(char byte) {
    Locked lock(ahead_lock);
    ahead = byte;
    has_ahead = true;
  }
  bool HasAhead() {
    Locked lock(ahead_lock);
    return has_ahead;
  }
  void DropAhead() {
    Locked lock(ahead_lock);
    has_ahead = false;
  }

  // Marks the calling thread as the one waiting, so that CancelWait can end its read.
  void BeginWait() {
    Locked lock(waiter_lock);
    const DWORD id = GetCurrentThreadId();
    if (id != waiter_id) {
      if (waiter) CloseHandle(waiter);
      // Without the handle a cancel is seen at the end of the slice.
      waiter = OpenThread(THREAD_TERMINATE, FALSE, id);
      waiter_id = waiter ? id : 0;
    }
    waiting = true;
  }
  void EndWait() {
    Locked lock(waiter_lock);
    waiting = false;
  }
  void ForgetWaiter() {
    Locked lock(waiter_lock);
    if (waiter) CloseHandle(waiter);
    waiter = nullptr;
    waiter_id = 0;
  }
};

SerialDevice::SerialDevice() : state_(std::make_unique<State>()) {}

SerialDevice::~SerialDevice() {
  Close();
  state_->ForgetWaiter();
}

bool SerialDevice::Exists(const std::string& name) {
  // A port's name is no file: asking the device for nothing tells whether it is there. One
  // open elsewhere refuses even that, and is there all the same.
  const HANDLE handle =
      CreateFileA(DevicePath(name).c_str(), 0, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  if (handle != INVALID_HANDLE_VALUE) {
    CloseHandle(handle);
    return true;
  }
  const DWORD error = GetLastError();
  return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND;
}

bool SerialDevice::Open(const std::string& name) {
  State& s = *state_;
  if (s.handle != INVALID_HANDLE_VALUE) return s.Fail("CreateFile", ERROR_BUSY);
  // Share mode 0: Windows refuses every other open of the port while this one lasts.
  const HANDLE handle = CreateFileA(DevicePath(name).c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                                    nullptr, OPEN_EXISTING, 0, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return s.Fail("CreateFile", GetLastError());
  const auto fail = [&s, handle](const char* call) {
    const DWORD code = GetLastError();
    CloseHandle(handle);
    return s.Fail(call, code);
  };
  DCB dcb{};
  dcb.DCBlength = sizeof dcb;
  if (!win32::Calls().GetCommState(handle, &dcb)) return fail("GetCommState");
  // Raw: no character is replaced, dropped or taken for flow control until settings ask for it.
  const DWORD rate = dcb.BaudRate;
  const BYTE size = dcb.ByteSize;
  const BYTE parity = dcb.Parity;
  const BYTE stop_bits = dcb.StopBits;
  win32::ToDcb(SerialSettings{}, dcb);
  dcb.BaudRate = rate;
  dcb.ByteSize = size;
  dcb.Parity = parity;
  dcb.StopBits = stop_bits;
  if (!win32::Calls().SetCommState(handle, &dcb)) return fail("SetCommState");
  s.handle = handle;
  s.applied_valid = false;
  s.gone.store(false);
  s.cancel.store(false);
  s.checking_parity.store(false);
  s.receive_errors.store(0);
  s.DropAhead();
  return true;
}

bool SerialDevice::IsOpen() const {
  return state_->handle != INVALID_HANDLE_VALUE;
}

void SerialDevice::Close() {
  State& s = *state_;
  if (s.handle == INVALID_HANDLE_VALUE) return;
  // A close that waits for output can block for ever under flow control.
  PurgeComm(s.handle, PURGE_TXABORT | PURGE_TXCLEAR);
  CloseHandle(s.handle);  // never retried: the handle is gone either way
  s.handle = INVALID_HANDLE_VALUE;
}

bool SerialDevice::GetSettings(SerialSettings& settings) {
  State& s = *state_;
  if (s.Closed("GetCommState")) return false;
  DCB dcb{};
  dcb.DCBlength = sizeof dcb;
  if (!win32::Calls().GetCommState(s.handle, &dcb)) return s.Failed("GetCommState", GetLastError());
  settings = win32::FromDcb(dcb);
  return true;
}

bool SerialDevice::SetSettings(const SerialSettings& settings) {
  State& s = *state_;
  if (s.Closed("SetCommState")) return false;
  DCB before{};
  before.DCBlength = sizeof before;
  if (!win32::Calls().GetCommState(s.handle, &before)) {
    return s.Failed("GetCommState", GetLastError());
  }
  DCB wanted = before;
  if (!win32::ToDcb(settings, wanted)) return s.Fail("SetCommState", ERROR_INVALID_PARAMETER);
  if (!win32::Calls().SetCommState(s.handle, &wanted)) {
    return s.Failed("SetCommState", GetLastError());
  }
  DCB after{};
  after.DCBlength = sizeof after;
  if (!win32::Calls().GetCommState(s.handle, &after)) {
    return s.Failed("GetCommState", GetLastError());
  }
  if (!win32::TookEverything(wanted, after)) {
    win32::Calls().SetCommState(s.handle, &before);
    return s.Fail("SetCommState", ERROR_INVALID_PARAMETER);
  }
  s.checking_parity.store(after.fParity != 0);
  return true;
}

void SerialDevice::SetTimeouts(const SerialTimeouts& timeouts) {
  state_->timeouts = timeouts;
}

SerialTimeouts SerialDevice::GetTimeouts() const {
  return state_->timeouts;
}

bool SerialDevice::SetQueueSizes(std::size_t input, std::size_t output) {
  State& s = *state_;
  if (s.Closed("SetupComm")) return false;
  const auto clamp = [](std::size_t size) {
    return static_cast<DWORD>(std::min<std::size_t>(size, MAXDWORD));
  };
  if (!SetupComm(s.handle, clamp(input), clamp(output))) {
    return s.Failed("SetupComm", GetLastError());
  }
  return true;
}

SerialDevice::WaitResult SerialDevice::WaitForInput(int timeout_ms) {
  State& s = *state_;
  if (s.Closed("ReadFile")) return WaitResult::kError;
  if (s.gone.load()) return WaitResult::kHangUp;
  if (s.HasAhead()) return WaitResult::kInput;
  s.BeginWait();
  char byte = 0;
  const State::Got got = s.ReadFirstByte(byte, timeout_ms < 0 ? kInfinite : timeout_ms, true);
  s.EndWait();
  switch (got) {
    case State::Got::kByte:
      s.KeepAhead(byte);
      return WaitResult::kInput;
    case State::Got::kCancelled:
      return WaitResult::kCancelled;
    case State::Got::kNothing:
      // A cancel that aborted the last read ends the wait as a cancel, not a time-out.
      return s.cancel.exchange(false) ? WaitResult::kCancelled : WaitResult::kTimeout;
    case State::Got::kFailed:
      break;
  }
  return s.gone.load() ? WaitResult::kHangUp : WaitResult::kError;
}

void SerialDevice::CancelWait() {
  State& s = *state_;
  s.cancel.store(true);
  // Under Wine the wait sees the request at the end of its slice.
  s.InterruptWait();
}

long SerialDevice::Read(void* buffer, std::size_t size) {
  State& s = *state_;
  if (s.Closed("ReadFile")) return -1;
  if (size == 0) return 0;
  char* bytes = static_cast<char*>(buffer);
  std::size_t count = 0;
  if (s.TakeAhead(bytes[0])) {
    count = 1;
  } else if (s.timeouts.read_ms > 0) {
    const int wait_ms = static_cast<int>(std::min<std::uint32_t>(s.timeouts.read_ms, INT_MAX));
    switch (s.ReadFirstByte(bytes[0], wait_ms, false)) {
      case State::Got::kByte:
        count = 1;
        break;
      case State::Got::kFailed:
        return -1;
      default:
        return 0;
    }
  }
  if (count == size) return static_cast<long>(count);
  // The rest of what has arrived, without waiting. A failure after the first byte is kept for
  // the caller to see on its next call; the byte read is still handed out.
  const long rest = s.ReadPort(bytes + count, size - count, 0);
  if (rest < 0) return count > 0 ? static_cast<long>(count) : -1;
  return static_cast<long>(count) + rest;
}

long SerialDevice::Write(const void* data, std::size_t size) {
  State& s = *state_;
  if (s.Closed("WriteFile")) return -1;
  const auto* bytes = static_cast<const char*>(data);
  const std::uint64_t deadline = Now() + s.timeouts.write_ms;
  std::size_t written = 0;
  DWORD wait_ms = s.timeouts.write_ms;
  ++s.writers;
  s.InterruptWait();
  while (written < size) {
    DWORD code = s.ApplyWriteTimeout(wait_ms);
    if (code != 0) {
      s.Failed("SetCommTimeouts", code);
      break;
    }
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(size - written, MAXDWORD));
    DWORD count = 0;
    if (!win32::Calls().WriteFile(s.handle, bytes + written, chunk, &count)) {
      code = GetLastError();
      // Wine fails writes to a pseudo-terminal whose far end closed with a code that does
      // not say so (0, ERROR_NOT_SUPPORTED): the port's state tells.
      const DWORD port = MeansLoss(code) ? 0 : s.QueryPort(nullptr);
      if (MeansLoss(port)) s.gone.store(true);
      s.Failed("WriteFile", code != 0 ? code : port != 0 ? port : ERROR_GEN_FAILURE);
      break;
    }
    written += count;
    const std::uint64_t now = Now();
    // A short count is the port's write time-out running out; a driver that took part of the
    // bytes early gets the rest of the time. Nothing taken at all ends the write either way.
    if (count < chunk && (count == 0 || now >= deadline)) {
      s.Fail("WriteFile", ERROR_TIMEOUT);
      break;
    }
    wait_ms = static_cast<DWORD>(deadline > now ? deadline - now : 1);
  }
  --s.writers;
  return written > 0 || size == 0 ? static_cast<long>(written) : -1;
}

bool SerialDevice::Drain(int timeout_ms) {
  State& s = *state_;
  if (s.Closed("ClearCommError")) return false;
  // FlushFileBuffers has no time limit and can block for ever under flow control: poll the
  // output queue instead.
  const std::uint64_t deadline = Now() + static_cast<std::uint64_t>(std::max(timeout_ms, 0));
  for (;;) {
    COMSTAT status{};
    const DWORD code = s.QueryPort(&status);
    if (code != 0) return s.Failed("ClearCommError", code);
    if (status.cbOutQue == 0) return true;
    if (Now() >= deadline) return s.Fail("FlushFileBuffers", ERROR_TIMEOUT);
    Sleep(2);
  }
}

bool SerialDevice::ClearErrors(SerialStatus* status) {
  State& s = *state_;
  if (s.Closed("ClearCommError")) return false;
  COMSTAT counts{};
  const DWORD code = s.QueryPort(&counts);
  if (code != 0) return s.Failed("ClearCommError", code);
  if (status) {
    *status = SerialStatus{counts.cbInQue + (s.HasAhead() ? 1u : 0u), counts.cbOutQue};
  }
  return true;
}

bool SerialDevice::Purge(bool input, bool output) {
  State& s = *state_;
  if (s.Closed("PurgeComm")) return false;
  if (!input && !output) return true;
  if (input) s.DropAhead();
  // No abort flags: aborting the reader's read would look like an unplugged adapter.
  const DWORD queues = (input ? PURGE_RXCLEAR : 0) | (output ? PURGE_TXCLEAR : 0);
  if (!PurgeComm(s.handle, queues)) return s.Failed("PurgeComm", GetLastError());
  return true;
}

bool SerialDevice::SetDtr(bool raised) {
  State& s = *state_;
  if (s.Closed("EscapeCommFunction")) return false;
  if (win32::Calls().EscapeCommFunction(s.handle, raised ? SETDTR : CLRDTR)) return true;
  const DWORD code = GetLastError();
  return NoModemLines(code) || s.Failed("EscapeCommFunction", code);
}

std::size_t SerialDevice::ReceiveErrors() const {
  return state_->receive_errors.load();
}

bool SerialDevice::IsGone() const {
  return state_->gone.load();
}

SystemError SerialDevice::LastError() const {
  Locked lock(state_->error_lock);
  return state_->error;
}

}  // namespace platform

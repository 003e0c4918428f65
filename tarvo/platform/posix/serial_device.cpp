#include "tarvo/platform/serial_device.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>

#include "tarvo/platform/posix/system_calls.h"

namespace platform {

namespace {

struct Rate {
  std::uint32_t bits_per_second;
  speed_t code;
};

constexpr Rate kRates[] = {
    {50, B50},           {75, B75},           {110, B110},         {134, B134},
    {150, B150},         {200, B200},         {300, B300},         {600, B600},
    {1200, B1200},       {1800, B1800},       {2400, B2400},       {4800, B4800},
    {9600, B9600},       {19200, B19200},     {38400, B38400},     {57600, B57600},
    {115200, B115200},   {230400, B230400},
#ifdef B460800
    {460800, B460800},
#endif
#ifdef B921600
    {921600, B921600},
#endif
#ifdef B1000000
    {1000000, B1000000}, {1500000, B1500000}, {2000000, B2000000}, {3000000, B3000000},
    {4000000, B4000000},
#endif
};

bool RateCode(std::uint32_t bits_per_second, speed_t& code) {
  for (const Rate& rate : kRates) {
    if (rate.bits_per_second == bits_per_second) {
      code = rate.code;
      return true;
    }
  }
  return false;
}

std::uint32_t RateOf(speed_t code) {
  for (const Rate& rate : kRates) {
    if (rate.code == code) return rate.bits_per_second;
  }
  return 0;
}

using Clock = std::chrono::steady_clock;

// Milliseconds left until deadline, for poll; kInfinite stays infinite.
int Remaining(Clock::time_point deadline, bool infinite) {
  if (infinite) return SerialDevice::kInfinite;
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

// Pseudo-terminals and some adapters have no modem lines; that is not a failure.
bool NoModemLines(int number) {
  return number == ENOTTY || number == EINVAL;
}

// tcsetattr succeeds when the driver took any part of the mode, and some drivers drop what they
// cannot do without a word (a pseudo-terminal keeps 8 data bits without parity): the mode read
// back must hold every part that SetSettings chooses.
bool TookEverything(const termios& wanted, const termios& got) {
  constexpr tcflag_t kControl = CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS;
  constexpr tcflag_t kInput = INPCK | PARMRK | IGNPAR | IXON | IXOFF | IXANY;
  return (got.c_cflag & kControl) == (wanted.c_cflag & kControl) &&
         (got.c_iflag & kInput) == (wanted.c_iflag & kInput) &&
         got.c_cc[VSTART] == wanted.c_cc[VSTART] && got.c_cc[VSTOP] == wanted.c_cc[VSTOP] &&
         cfgetospeed(&got) == cfgetospeed(&wanted) && cfgetispeed(&got) == cfgetispeed(&wanted);
}

// With parity checking on, the driver marks a byte received with a parity or framing error, or
// a break, as 0xFF 0x00 and the byte (PARMRK), and sends a real 0xFF as 0xFF 0xFF. Unmarking
// drops the marked bytes, keeps one 0xFF of a pair, and carries a mark cut by the end of a
// read over to the next.
class ErrorMarks {
 public:
  // Unmarks count bytes in place; returns how many remain. Adds dropped bytes to errors.
  std::size_t Unmark(unsigned char* bytes, std::size_t count, std::atomic<std::size_t>& errors) {
    std::size_t kept = 0;
    std::size_t i = 0;
    while (i < count) {
      if (state_ == kData) {
        const void* mark = std::memchr(bytes + i, 0xFF, count - i);
        const std::size_t end = mark ? static_cast<const unsigned char*>(mark) - bytes : count;
        std::memmove(bytes + kept, bytes + i, end - i);
        kept += end - i;
        i = end;
        if (i < count) {
          state_ = kAfterFF;
          ++i;
        }
        continue;
      }
      const unsigned char byte = bytes[i++];
      if (state_ == kAfterFF && byte == 0xFF) {
        bytes[kept++] = 0xFF;
        state_ = kData;
      } else if (state_ == kAfterFF && byte == 0x00) {
        state_ = kAfterMark;
      } else if (state_ == kAfterFF) {
        bytes[kept++] = byte;  // not a mark the driver makes: keep the byte
        state_ = kData;
      } else {
        ++errors;  // kAfterMark: the byte that came with the error
        state_ = kData;
      }
    }
    return kept;
  }
  void Reset() { state_ = kData; }

 private:
  enum State { kData, kAfterFF, kAfterMark };
  State state_ = kData;
};

}  // namespace

struct SerialDevice::State {
  int fd = -1;
  int wake_read = -1;  // a byte in this pipe ends WaitForInput
  int wake_write = -1;
  SerialTimeouts timeouts;
  SerialSettings kept;  // what termios has no place for
  std::size_t input_queue = 0;
  std::size_t output_queue = 0;
  std::atomic<bool> gone{false};
  // Bytes taken from the device ahead of the caller's reads: one read system call fills many
  // small reads. Guarded, since Purge may come from another thread than the reader.
  std::mutex ahead_mutex;
  std::array<char, 4096> ahead{};
  std::size_t ahead_begin = 0;
  std::size_t ahead_end = 0;
  // Set while the driver marks receive errors; reads go through marks then.
  bool marking = false;
  ErrorMarks marks;
  std::atomic<std::size_t> receive_errors{0};
  mutable std::mutex error_mutex;
  SystemError error;

  bool Fail(const char* call, int number) {
    std::lock_guard lock(error_mutex);
    error = SystemError{call, number};
    return false;
  }
  bool Lost(const char* call, int number) {
    gone.store(true);
    return Fail(call, number);
  }
  // The same, for the operations that answer a count.
  long FailCount(const char* call, int number) {
    Fail(call, number);
    return -1;
  }
  long LostCount(const char* call, int number) {
    Lost(call, number);
    return -1;
  }
  bool ModemLines(int bits, bool raised) {
    if (ioctl(fd, raised ? TIOCMBIS : TIOCMBIC, &bits) == 0 || NoModemLines(errno)) return true;
    return Fail("ioctl(TIOCMBIS/TIOCMBIC)", errno);
  }
  std::size_t AheadCount() {
    std::lock_guard lock(ahead_mutex);
    return ahead_end - ahead_begin;
  }
  void DropAhead() {
    std::lock_guard lock(ahead_mutex);
    ahead_begin = ahead_end = 0;
  }
  // Copies what was read ahead into buffer, first filling it from the device when it is empty
  // and the caller asks for less than it holds. Answers as Read does.
  long ReadThroughAhead(char* buffer, std::size_t size) {
    std::lock_guard lock(ahead_mutex);
    if (ahead_begin == ahead_end) {
      if (size >= ahead.size()) return ReadDevice(buffer, size);
      const long count = ReadDevice(ahead.data(), ahead.size());
      if (count <= 0) return count;
      ahead_begin = 0;
      ahead_end = static_cast<std::size_t>(count);
    }
    const std::size_t count = std::min(size, ahead_end - ahead_begin);
    std::memcpy(buffer, ahead.data() + ahead_begin, count);
    ahead_begin += count;
    return static_cast<long>(count);
  }
  // Reads from the device; with receive errors marked, only the good bytes count (0 when the
  // read held nothing else).
  long ReadDevice(void* buffer, std::size_t size) {
    for (;;) {
      const ssize_t count = posix::Calls().Read(fd, buffer, size);
      if (count > 0 && marking) {
        return static_cast<long>(marks.Unmark(static_cast<unsigned char*>(buffer),
                                              static_cast<std::size_t>(count), receive_errors));
      }
      if (count > 0) return static_cast<long>(count);
      if (count == 0) return LostCount("read", ENXIO);  // end of file: the device hung up
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
      // EIO after the far end closed, ENXIO or ENODEV after an unplug: none of them passes.
      return LostCount("read", errno);
    }
  }
  void CloseFiles() {
    for (int* file : {&fd, &wake_read, &wake_write}) {
      if (*file >= 0) ::close(*file);  // never retried: the descriptor is gone either way
      *file = -1;
    }
  }
  // Waits for events on the device within the deadline; retries on EINTR. Returns poll's result.
  int PollDevice(short events, short& revents, int timeout_ms) {
    const bool infinite = timeout_ms == kInfinite;
    const auto deadline = Clock::now() + std::chrono::milliseconds(infinite ? 0 : timeout_ms);
    for (;;) {
      pollfd entry{fd, events, 0};
      const int result = posix::Calls().Poll(&entry, 1, Remaining(deadline, infinite));
      if (result < 0 && errno == EINTR) continue;
      revents = entry.revents;
      return result;
    }
  }
};

SerialDevice::SerialDevice() : state_(std::make_unique<State>()) {}

SerialDevice::~SerialDevice() {
  Close();
}

bool SerialDevice::Exists(const std::string& name) {
  struct stat status {};
  return ::stat(name.c_str(), &status) == 0;  // a link to a device that went away is not
}

bool SerialDevice::Open(const std::string& name) {
  State& s = *state_;
  if (s.fd >= 0) return s.Fail("open", EBUSY);
  s.fd = ::open(name.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (s.fd < 0) return s.Fail("open", errno);
  const auto fail = [&s](const char* call) {
    const int number = errno;
    s.CloseFiles();
    return s.Fail(call, number);
  };
  // TIOCEXCL keeps other programs out, but not a privileged one; the lock also holds there.
  if (flock(s.fd, LOCK_EX | LOCK_NB) != 0) return fail("flock");
  termios mode{};
  if (tcgetattr(s.fd, &mode) != 0) return fail("tcgetattr");
  if (ioctl(s.fd, TIOCEXCL) != 0) return fail("ioctl(TIOCEXCL)");
  cfmakeraw(&mode);
  mode.c_cflag |= CLOCAL | CREAD;
  // One byte minimum: with O_NONBLOCK an empty queue then reads EAGAIN, and 0 means hang-up.
  mode.c_cc[VMIN] = 1;
  mode.c_cc[VTIME] = 0;
  if (tcsetattr(s.fd, TCSANOW, &mode) != 0) return fail("tcsetattr");
  int wake[2];
  if (pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) return fail("pipe2");
  s.wake_read = wake[0];
  s.wake_write = wake[1];
  s.kept = SerialSettings{};
  s.gone.store(false);
  s.DropAhead();
  s.marking = false;  // raw mode: no marks until SetSettings asks for parity checking
  s.marks.Reset();
  s.receive_errors = 0;
  return true;
}

bool SerialDevice::IsOpen() const {
  return state_->fd >= 0;
}

void SerialDevice::Close() {
  State& s = *state_;
  if (s.fd < 0) return;
  // Output still queued is discarded: a close that waits for it can block for ever under flow
  // control. Only then: a pseudo-terminal reports no queue, and a flush there would take back
  // what its far end has not read yet.
  int queued = 0;
  if (ioctl(s.fd, TIOCOUTQ, &queued) != 0 || queued > 0) tcflush(s.fd, TCOFLUSH);
  s.CloseFiles();
}

bool SerialDevice::GetSettings(SerialSettings& settings) {
  State& s = *state_;
  termios mode{};
  if (tcgetattr(s.fd, &mode) != 0) return s.Fail("tcgetattr", errno);
  settings = s.kept;
  settings.baud_rate = RateOf(cfgetospeed(&mode));
  switch (mode.c_cflag & CSIZE) {
    case CS5:
      settings.byte_size = 5;
      break;
    case CS6:
      settings.byte_size = 6;
      break;
    case CS7:
      settings.byte_size = 7;
      break;
    default:
      settings.byte_size = 8;
      break;
  }
  if (!(mode.c_cflag & PARENB)) {
    settings.parity = Parity::kNone;
  } else if (mode.c_cflag & CMSPAR) {
    settings.parity = (mode.c_cflag & PARODD) ? Parity::kMark : Parity::kSpace;
  } else {
    settings.parity = (mode.c_cflag & PARODD) ? Parity::kOdd : Parity::kEven;
  }
  if (!(mode.c_cflag & CSTOPB)) {
    settings.stop_bits = StopBits::kOne;
  } else if (s.kept.stop_bits != StopBits::kOneAndHalf) {
    settings.stop_bits = StopBits::kTwo;
  }
  settings.parity_check = (mode.c_iflag & INPCK) != 0;
  settings.cts_output_flow = (mode.c_cflag & CRTSCTS) != 0;
  settings.xon_xoff_output = (mode.c_iflag & IXON) != 0;
  settings.xon_xoff_input = (mode.c_iflag & IXOFF) != 0;
  settings.xon_char = static_cast<char>(mode.c_cc[VSTART]);
  settings.xoff_char = static_cast<char>(mode.c_cc[VSTOP]);
  return true;
}

bool SerialDevice::SetSettings(const SerialSettings& settings) {
  State& s = *state_;
  termios before{};
  if (tcgetattr(s.fd, &before) != 0) return s.Fail("tcgetattr", errno);
  speed_t rate = B0;
  if (!RateCode(settings.baud_rate, rate)) return s.Fail("cfsetspeed", EINVAL);
  static constexpr tcflag_t kSizes[] = {CS5, CS6, CS7, CS8};
  if (settings.byte_size < 5 || settings.byte_size > 8) return s.Fail("tcsetattr", EINVAL);

  termios mode = before;
  mode.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
  mode.c_cflag |= kSizes[settings.byte_size - 5];
  switch (settings.parity) {
    case Parity::kNone:
      break;
    case Parity::kOdd:
      mode.c_cflag |= PARENB | PARODD;
      break;
    case Parity::kEven:
      mode.c_cflag |= PARENB;
      break;
    case Parity::kMark:
      mode.c_cflag |= PARENB | PARODD | CMSPAR;
      break;
    case Parity::kSpace:
      mode.c_cflag |= PARENB | CMSPAR;
      break;
  }
  if (settings.stop_bits != StopBits::kOne) mode.c_cflag |= CSTOPB;
  if (settings.rts_control == LineControl::kHandshake || settings.cts_output_flow) {
    mode.c_cflag |= CRTSCTS;
  }
  mode.c_iflag &= ~(INPCK | PARMRK | IGNPAR | ISTRIP | IXON | IXOFF | IXANY);
  // Checked bytes come marked, so that a bad one is dropped and counted rather than read as a
  // 0x00 the data could also hold.
  if (settings.parity_check) mode.c_iflag |= INPCK | PARMRK;
  if (settings.xon_xoff_output) mode.c_iflag |= IXON;
  if (settings.xon_xoff_input) mode.c_iflag |= IXOFF;
  mode.c_cc[VSTART] = static_cast<cc_t>(settings.xon_char);
  mode.c_cc[VSTOP] = static_cast<cc_t>(settings.xoff_char);
  if (cfsetispeed(&mode, rate) != 0 || cfsetospeed(&mode, rate) != 0) {
    return s.Fail("cfsetspeed", errno);
  }
  const bool set = tcsetattr(s.fd, TCSANOW, &mode) == 0;
  const int set_error = errno;
  termios after{};
  if (tcgetattr(s.fd, &after) != 0) return s.Fail("tcgetattr", errno);
  // Some C libraries report EINVAL for a mode the driver changed; what was read back decides.
  if (!set && set_error != EINVAL) return s.Fail("tcsetattr", set_error);
  if (!TookEverything(mode, after)) {
    tcsetattr(s.fd, TCSANOW, &before);
    return s.Fail("tcsetattr", EINVAL);
  }
  s.kept = settings;
  {
    std::lock_guard lock(s.ahead_mutex);  // reads go through the marks from the next one on
    s.marking = (after.c_iflag & PARMRK) != 0;
  }
  // Handshake modes leave the line to the driver (or, for DTR, hold it high).
  const bool dtr_low = settings.dtr_control == LineControl::kDisable;
  const bool ok = s.ModemLines(TIOCM_DTR, !dtr_low);
  if (settings.rts_control == LineControl::kHandshake) return ok;
  return s.ModemLines(TIOCM_RTS, settings.rts_control == LineControl::kEnable) && ok;
}

void SerialDevice::SetTimeouts(const SerialTimeouts& timeouts) {
  state_->timeouts = timeouts;
}

SerialTimeouts SerialDevice::GetTimeouts() const {
  return state_->timeouts;
}

bool SerialDevice::SetQueueSizes(std::size_t input, std::size_t output) {
  state_->input_queue = input;
  state_->output_queue = output;
  return true;
}

SerialDevice::WaitResult SerialDevice::WaitForInput(int timeout_ms) {
  State& s = *state_;
  if (s.fd < 0) {
    s.Fail("poll", EBADF);
    return WaitResult::kError;
  }
  if (s.gone.load()) return WaitResult::kHangUp;
  if (s.AheadCount() > 0) return WaitResult::kInput;
  const bool infinite = timeout_ms == kInfinite;
  const auto deadline = Clock::now() + std::chrono::milliseconds(infinite ? 0 : timeout_ms);
  for (;;) {
    pollfd entries[2] = {{s.wake_read, POLLIN, 0}, {s.fd, POLLIN, 0}};
    const int result = posix::Calls().Poll(entries, 2, Remaining(deadline, infinite));
    if (result < 0) {
      if (errno == EINTR) continue;
      s.Fail("poll", errno);
      return WaitResult::kError;
    }
    if (result == 0) return WaitResult::kTimeout;
    // A wake pipe that is invalid or broken would end every poll at once and never wake.
    if (entries[0].revents & (POLLNVAL | POLLERR | POLLHUP)) {
      s.Fail("poll", EBADF);
      return WaitResult::kError;
    }
    if (entries[0].revents & POLLIN) {
      char bytes[16];
      while (::read(s.wake_read, bytes, sizeof bytes) > 0) {
      }
      return WaitResult::kCancelled;
    }
    const short events = entries[1].revents;
    if (events & POLLIN) return WaitResult::kInput;
    if (events & POLLNVAL) {
      s.Lost("poll", EBADF);
      return WaitResult::kHangUp;
    }
    if (events & (POLLHUP | POLLERR)) {
      s.Lost("poll", (events & POLLHUP) ? ENXIO : EIO);
      return WaitResult::kHangUp;
    }
  }
}

void SerialDevice::CancelWait() {
  const int wake = state_->wake_write;
  if (wake < 0) return;
  const char byte = 1;
  // A full pipe already holds a wake-up.
  while (::write(wake, &byte, 1) < 0 && errno == EINTR) {
  }
}

long SerialDevice::Read(void* buffer, std::size_t size) {
  State& s = *state_;
  if (s.fd < 0) return s.FailCount("read", EBADF);
  if (size == 0) return 0;
  if (s.timeouts.read_ms > 0 && s.AheadCount() == 0) {
    short events = 0;
    const int result = s.PollDevice(POLLIN, events, static_cast<int>(s.timeouts.read_ms));
    if (result < 0) return s.FailCount("poll", errno);
    if (result == 0) return 0;
  }
  return s.ReadThroughAhead(static_cast<char*>(buffer), size);
}

long SerialDevice::Write(const void* data, std::size_t size) {
  State& s = *state_;
  if (s.fd < 0) return s.FailCount("write", EBADF);
  const auto* bytes = static_cast<const unsigned char*>(data);
  const auto deadline = Clock::now() + std::chrono::milliseconds(s.timeouts.write_ms);
  std::size_t written = 0;
  while (written < size) {
    const ssize_t count = posix::Calls().Write(s.fd, bytes + written, size - written);
    if (count > 0) {
      written += static_cast<std::size_t>(count);
      continue;
    }
    if (count < 0 && errno == EINTR) continue;
    if (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
      if (errno == EIO || errno == ENXIO || errno == ENODEV)
        s.Lost("write", errno);
      else
        s.Fail("write", errno);
      break;
    }
    // The port takes nothing now: wait for room, within what is left of the write time-out.
    short events = 0;
    const int left = Remaining(deadline, false);
    const int result = left > 0 ? s.PollDevice(POLLOUT, events, left) : 0;
    if (result < 0) {
      s.Fail("poll", errno);
      break;
    }
    if (result == 0) {
      s.Fail("write", ETIMEDOUT);
      break;
    }
    if ((events & (POLLHUP | POLLERR | POLLNVAL)) && !(events & POLLOUT)) {
      s.Lost("poll", ENXIO);
      break;
    }
  }
  return written > 0 || size == 0 ? static_cast<long>(written) : -1;
}

bool SerialDevice::Drain(int timeout_ms) {
  State& s = *state_;
  // tcdrain has no time limit and can block for ever under flow control: poll the queue.
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    int queued = 0;
    if (ioctl(s.fd, TIOCOUTQ, &queued) != 0) return s.Fail("ioctl(TIOCOUTQ)", errno);
    if (queued == 0) return true;
    if (Clock::now() >= deadline) return s.Fail("tcdrain", ETIMEDOUT);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

bool SerialDevice::ClearErrors(SerialStatus* status) {
  State& s = *state_;
  if (s.fd < 0) return s.Fail("ioctl(FIONREAD)", EBADF);
  if (!status) return true;  // POSIX keeps no error state to clear, and no counts are asked
  int input = 0;
  int output = 0;
  if (ioctl(s.fd, FIONREAD, &input) != 0) return s.Fail("ioctl(FIONREAD)", errno);
  if (ioctl(s.fd, TIOCOUTQ, &output) != 0) return s.Fail("ioctl(TIOCOUTQ)", errno);
  *status = SerialStatus{static_cast<std::size_t>(input) + s.AheadCount(),
                         static_cast<std::size_t>(output)};
  return true;
}

bool SerialDevice::Purge(bool input, bool output) {
  State& s = *state_;
  if (!input && !output) return true;
  if (input) s.DropAhead();
  const int queue = input && output ? TCIOFLUSH : input ? TCIFLUSH : TCOFLUSH;
  if (tcflush(s.fd, queue) != 0) return s.Fail("tcflush", errno);
  return true;
}

bool SerialDevice::SetDtr(bool raised) {
  State& s = *state_;
  if (s.fd < 0) return s.Fail("ioctl(TIOCMBIS/TIOCMBIC)", EBADF);
  return s.ModemLines(TIOCM_DTR, raised);
}

std::size_t SerialDevice::ReceiveErrors() const {
  return state_->receive_errors.load();
}

bool SerialDevice::IsGone() const {
  return state_->gone.load();
}

SystemError SerialDevice::LastError() const {
  std::lock_guard lock(state_->error_mutex);
  return state_->error;
}

}  // namespace platform

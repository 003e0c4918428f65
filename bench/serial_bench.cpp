// The serial path on a real pseudo-terminal: bytes written at the far end until the reader
// thread hands them to ReadProc, every byte checked; and radio frames written to the port.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tarvo/radio/fenno_port.h"
#include "tarvo/serial/dcd_tx.h"
#include "tarvo/serial/tty_new.h"

namespace {

using Clock = std::chrono::steady_clock;

// A bound on every wait, so that a stalled transfer fails instead of hanging.
constexpr auto kStallLimit = std::chrono::seconds(5);

// A pseudo-terminal: the library opens the slave by name, the benchmark plays the device at
// the master. The master does not block: writes and reads wait through poll with a deadline.
class PseudoTerminal {
 public:
  PseudoTerminal() {
    char name[128] = {};
    if (openpty(&master_, &slave_, name, nullptr, nullptr) == 0) {
      name_ = name;
      fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    }
  }
  ~PseudoTerminal() {
    if (master_ >= 0) close(master_);
    if (slave_ >= 0) close(slave_);
  }
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  bool IsOpen() const { return !name_.empty(); }
  const std::string& Name() const { return name_; }

  // Writes all of data unless stop is set or the deadline passes; false then.
  bool Send(const unsigned char* data, std::size_t size, const std::atomic<bool>& stop,
            Clock::time_point deadline) const {
    std::size_t sent = 0;
    while (sent < size) {
      if (stop || Clock::now() > deadline) return false;
      const ssize_t count = write(master_, data + sent, size - sent);
      if (count > 0) {
        sent += static_cast<std::size_t>(count);
      } else if (count < 0 && errno != EAGAIN && errno != EINTR) {
        return false;
      } else {
        pollfd entry{master_, POLLOUT, 0};
        poll(&entry, 1, 10);
      }
    }
    return true;
  }

  // Reads what has arrived within timeout_ms; 0 when nothing did.
  std::size_t Receive(unsigned char* buffer, std::size_t size, int timeout_ms) const {
    pollfd entry{master_, POLLIN, 0};
    if (poll(&entry, 1, timeout_ms) <= 0) return 0;
    const ssize_t count = read(master_, buffer, size);
    return count > 0 ? static_cast<std::size_t>(count) : 0;
  }

 private:
  int master_ = -1;
  int slave_ = -1;
  std::string name_;
};

// The byte at position `index` of the stream the far end sends: every value occurs.
unsigned char PatternByte(std::uint64_t index) {
  return static_cast<unsigned char>((index * 2654435761u) >> 13);
}

// A connection that checks each byte its reader thread delivers against the pattern.
class CheckingConnection : public CTTYnew {
 public:
  ~CheckingConnection() override { CloseConnection(); }

  void ReadProc(char* data, int length) override {
    std::lock_guard lock(mutex_);
    for (int i = 0; i < length && !mismatch_; ++i, ++received_) {
      if (static_cast<unsigned char>(data[i]) != PatternByte(received_)) mismatch_ = true;
    }
    if (received_ >= awaited_ || mismatch_) arrived_.notify_all();
  }

  std::uint64_t Received() {
    std::lock_guard lock(mutex_);
    return received_;
  }

  // Waits until count bytes in all have arrived; false on a stall or a wrong byte.
  bool WaitFor(std::uint64_t count) {
    std::unique_lock lock(mutex_);
    awaited_ = count;
    return arrived_.wait_for(lock, kStallLimit, [&] { return received_ >= count || mismatch_; }) &&
           !mismatch_;
  }

  bool Mismatch() {
    std::lock_guard lock(mutex_);
    return mismatch_;
  }

 private:
  std::mutex mutex_;  // guards the three below
  std::uint64_t received_ = 0;
  std::uint64_t awaited_ = 0;
  bool mismatch_ = false;
  std::condition_variable arrived_;
};

_DcdTx SettingsFor(const std::string& port) {
  _DcdTx settings;
  settings.strPort = port;
  settings.dwBaudRate = 115200;
  settings.nByteSize = 8;
  return settings;
}

// Bytes per second from the far end to ReadProc. Each iteration sends range(0) bytes from a
// writer thread and waits until ReadProc has checked all of them.
void SerialDeliveryToReadProc(benchmark::State& state) {
  PseudoTerminal terminal;
  if (!terminal.IsOpen()) return state.SkipWithError("openpty failed");
  CheckingConnection connection;
  _DcdTx settings = SettingsFor(terminal.Name());
  if (!connection.OpenConnection(&settings, 1)) return state.SkipWithError("the port did not open");

  const std::size_t size = static_cast<std::size_t>(state.range(0));
  std::vector<unsigned char> chunk(size);
  std::uint64_t sent = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < size; ++i) chunk[i] = PatternByte(sent + i);
    std::atomic<bool> stop{false};
    std::thread writer(
        [&] { terminal.Send(chunk.data(), chunk.size(), stop, Clock::now() + kStallLimit); });
    sent += size;
    const bool delivered = connection.WaitFor(sent);
    stop = true;
    writer.join();
    if (!delivered) {
      const std::string why = connection.Mismatch() ? "a byte arrived wrong or out of order at "
                                                    : "the bytes stopped arriving after ";
      state.SkipWithError(
          (why + std::to_string(connection.Received()) + " of " + std::to_string(sent)).c_str());
      break;
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(connection.Received()));
}
BENCHMARK(SerialDeliveryToReadProc)->Arg(64 * 1024)->Arg(1024 * 1024)->UseRealTime();

// A radio frame with a 35-byte payload framed and written to the port, the far end draining
// it; at the end every byte must have arrived.
void RadioSendCommand(benchmark::State& state) {
  PseudoTerminal terminal;
  if (!terminal.IsOpen()) return state.SkipWithError("openpty failed");
  CFennoPort port;
  if (port.bOpenPort(terminal.Name(), 115200) != 1) {
    return state.SkipWithError("the radio port did not open");
  }
  std::atomic<bool> stop{false};
  std::atomic<std::uint64_t> drained{0};
  std::thread drainer([&] {
    unsigned char buffer[4096];
    while (!stop) drained += terminal.Receive(buffer, sizeof buffer, 10);
  });

  std::vector<unsigned char> payload(35);
  for (std::size_t i = 0; i < payload.size(); ++i) payload[i] = PatternByte(i);
  for (auto _ : state) {
    port.vSendCommand(70, 1, static_cast<unsigned>(payload.size()), payload.data(), 0, 0);
  }
  const std::uint64_t expected = state.iterations() * (5 + payload.size() + 1);
  const auto deadline = Clock::now() + kStallLimit;
  while (drained < expected && Clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  stop = true;
  drainer.join();
  if (drained != expected) state.SkipWithError("the far end did not get every frame");
  state.SetBytesProcessed(static_cast<std::int64_t>(drained.load()));
}
BENCHMARK(RadioSendCommand);

}  // namespace

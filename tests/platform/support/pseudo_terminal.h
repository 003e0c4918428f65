#pragma once

// A real pseudo-terminal for serial tests: the code under test opens the terminal by name,
// the test plays the far end through the master side.

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace test_support {

using Bytes = std::vector<std::uint8_t>;

class PseudoTerminal {
 public:
  PseudoTerminal() {
    char name[128] = {};
    if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0) {
      throw std::runtime_error("openpty failed");
    }
    name_ = name;
  }
  ~PseudoTerminal() {
    CloseMaster();
    if (slave_ >= 0) ::close(slave_);
  }
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  const std::string& Name() const { return name_; }
  int Master() const { return master_; }

  // The terminal's mode as the device side left it.
  termios Mode() const {
    termios mode{};
    tcgetattr(slave_, &mode);
    return mode;
  }

  // The far end stops reading and its input fills: writes from the device side until the
  // terminal takes no more. Returns the count written, all of it the byte 'f'.
  std::size_t FillDeviceSide() const {
    const int flags = fcntl(slave_, F_GETFL);
    fcntl(slave_, F_SETFL, flags | O_NONBLOCK);  // this descriptor only, not the device's
    const std::string chunk(4096, 'f');
    std::size_t written = 0;
    for (;;) {
      const ssize_t count = ::write(slave_, chunk.data(), chunk.size());
      if (count > 0) written += static_cast<std::size_t>(count);
      if (count >= 0 || errno == EINTR) continue;
      // The terminal moves bytes on to the far end's queue after a while, which makes room
      // again: full is when no room comes within a generous time.
      pollfd entry{slave_, POLLOUT, 0};
      if (poll(&entry, 1, 200) <= 0) break;
    }
    fcntl(slave_, F_SETFL, flags);
    return written;
  }

  // The far end goes away.
  void CloseMaster() {
    if (master_ >= 0) ::close(master_);
    master_ = -1;
  }

  void Send(const Bytes& bytes) const {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
      const ssize_t count = ::write(master_, bytes.data() + sent, bytes.size() - sent);
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) throw std::runtime_error("write to master failed");
      sent += static_cast<std::size_t>(count);
    }
  }
  void Send(const std::string& text) const { Send(Bytes(text.begin(), text.end())); }

  // What the far end receives: up to count bytes, or what arrived within timeout_ms.
  Bytes Receive(std::size_t count, int timeout_ms = 2000) const {
    Bytes bytes;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (bytes.size() < count) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                            deadline - std::chrono::steady_clock::now())
                            .count();
      pollfd entry{master_, POLLIN, 0};
      if (left <= 0 || poll(&entry, 1, static_cast<int>(left)) <= 0) break;
      std::uint8_t buffer[4096];
      const ssize_t got = ::read(master_, buffer, std::min(sizeof buffer, count - bytes.size()));
      if (got <= 0) break;
      bytes.insert(bytes.end(), buffer, buffer + got);
    }
    return bytes;
  }
  // Everything that arrives until the line stays quiet for quiet_ms.
  Bytes ReceiveAll(int quiet_ms = 50) const {
    Bytes bytes;
    for (;;) {
      Bytes more = Receive(65536, quiet_ms);
      if (more.empty()) return bytes;
      bytes.insert(bytes.end(), more.begin(), more.end());
    }
  }

 private:
  int master_ = -1;
  int slave_ = -1;  // kept open to inspect the terminal's mode
  std::string name_;
};

}  // namespace test_support

#include "tools/tarvo/pseudo_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tarvo::tool {
namespace {

// How often a wait looks at `stop`.
constexpr int kStopCheckMilliseconds = 50;

}  // namespace

PseudoTerminal::~PseudoTerminal() {
  if (controller_ >= 0) close(controller_);
  if (device_ >= 0) close(device_);
}

bool PseudoTerminal::Open() {
  char name[256] = {};
  if (openpty(&controller_, &device_, name, nullptr, nullptr) != 0) {
    error_ = std::string("openpty: ") + std::strerror(errno);
    return false;
  }
  // Programs started meanwhile must not hold the terminal open: it could then never go away.
  fcntl(controller_, F_SETFD, FD_CLOEXEC);
  fcntl(device_, F_SETFD, FD_CLOEXEC);
  termios raw{};
  tcgetattr(device_, &raw);
  cfmakeraw(&raw);
  tcsetattr(device_, TCSANOW, &raw);
  // Our end never blocks: a full line is waited for with poll, where `stop` is seen.
  fcntl(controller_, F_SETFL, fcntl(controller_, F_GETFL) | O_NONBLOCK);
  device_path_ = name;
  return true;
}

void PseudoTerminal::SendOrDrop(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(controller_, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
    } else if (written < 0 && errno == EINTR) {
      continue;
    } else {
      return;  // the host is not reading: drop the rest
    }
  }
}

bool PseudoTerminal::SendAll(std::string_view bytes, const std::atomic<bool>& stop) {
  while (!bytes.empty()) {
    if (stop.load()) return false;
    const ssize_t written = write(controller_, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
    } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      pollfd writable{controller_, POLLOUT, 0};
      poll(&writable, 1, kStopCheckMilliseconds);
    } else if (written < 0 && errno != EINTR) {
      error_ = std::string("write: ") + std::strerror(errno);
      return false;
    }
  }
  return true;
}

bool PseudoTerminal::Drain(const std::atomic<bool>& stop) {
  // What we wrote reaches the device end's input queue a moment later: the queue must be seen
  // empty twice, a check apart.
  int empty_checks = 0;
  while (empty_checks < 2) {
    if (stop.load()) return false;
    int waiting = 0;
    if (ioctl(device_, FIONREAD, &waiting) != 0) {
      error_ = std::string("FIONREAD: ") + std::strerror(errno);
      return false;
    }
    empty_checks = waiting == 0 ? empty_checks + 1 : 0;
    poll(nullptr, 0, kStopCheckMilliseconds);
  }
  return true;
}

long PseudoTerminal::Receive(char* buffer, std::size_t size, int milliseconds) {
  pollfd readable{controller_, POLLIN, 0};
  const int ready = poll(&readable, 1, milliseconds);
  if (ready < 0 && errno != EINTR) {
    error_ = std::string("poll: ") + std::strerror(errno);
    return -1;
  }
  if (ready <= 0 || !(readable.revents & POLLIN)) return 0;
  const ssize_t count = read(controller_, buffer, size);
  return count > 0 ? count : 0;
}

}  // namespace tarvo::tool

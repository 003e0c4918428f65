#include "tools/tarvo/simulator.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "tools/tarvo/receiver_stream.h"

namespace tarvo::tool {
namespace {

using Clock = std::chrono::steady_clock;

// After this long without bytes from the host, a request it left unfinished is answered.
constexpr int kQuietMilliseconds = 30;
// While the host works the radio, the receiver holds its sentences back, so that the radio's
// answers are all the host reads.
constexpr auto kRadioSessionPause = std::chrono::milliseconds(1500);

}  // namespace

ReceiverSimulator::ReceiverSimulator(const SimulatorSettings& settings)
    : settings_(settings), walk_(settings.latitude, settings.longitude) {
  settings_.fixes_per_second = std::clamp(settings_.fixes_per_second, 1, 10);
}

ReceiverSimulator::~ReceiverSimulator() {
  if (controller_ >= 0) close(controller_);
  if (device_ >= 0) close(device_);
}

bool ReceiverSimulator::Open() {
  char name[256] = {};
  if (openpty(&controller_, &device_, name, nullptr, nullptr) != 0) {
    error_ = std::string("openpty: ") + std::strerror(errno);
    return false;
  }
  // Programs started meanwhile must not hold the terminal open: the receiver could then never
  // go away.
  fcntl(controller_, F_SETFD, FD_CLOEXEC);
  fcntl(device_, F_SETFD, FD_CLOEXEC);
  termios raw{};
  tcgetattr(device_, &raw);
  cfmakeraw(&raw);
  tcsetattr(device_, TCSANOW, &raw);
  // A host that stops reading must not stop the receiver: output it does not take is lost,
  // as on a real serial line.
  fcntl(controller_, F_SETFL, fcntl(controller_, F_GETFL) | O_NONBLOCK);
  device_path_ = name;
  return true;
}

void ReceiverSimulator::Send(const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t written = write(controller_, bytes.data() + sent, bytes.size() - sent);
    if (written > 0) {
      sent += static_cast<std::size_t>(written);
    } else if (written < 0 && errno == EINTR) {
      continue;
    } else {
      return;  // the host is not reading: drop the rest
    }
  }
}

void ReceiverSimulator::Run(const std::atomic<bool>& stop) {
  const auto start = Clock::now();
  const auto fix_interval = std::chrono::milliseconds(1000 / settings_.fixes_per_second);
  auto next_fix = start;
  auto last_input = start;
  auto last_radio_request = start - kRadioSessionPause;
  bool input_pending = false;

  while (!stop.load()) {
    const auto now = Clock::now();
    const double elapsed = std::chrono::duration<double>(now - start).count();
    if (settings_.duration_seconds > 0 && elapsed >= settings_.duration_seconds) return;

    if (now >= next_fix && now - last_radio_request < kRadioSessionPause) {
      next_fix += fix_interval;  // a fix held back
    } else if (now >= next_fix) {
      const auto wall = std::chrono::system_clock::now();
      const std::time_t utc = std::chrono::system_clock::to_time_t(wall);
      const int hundredths = static_cast<int>(
          std::chrono::duration_cast<std::chrono::milliseconds>(wall.time_since_epoch()).count() %
          1000 / 10);
      for (const std::string& sentence : SentencesForFix(walk_, elapsed, utc, hundredths)) {
        Send(sentence);
      }
      ++fixes_sent_;
      next_fix += fix_interval;
    }

    auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next_fix - Clock::now());
    if (input_pending) wait = std::min(wait, std::chrono::milliseconds(kQuietMilliseconds));
    pollfd watched{controller_, POLLIN, 0};
    const int ready = poll(&watched, 1, static_cast<int>(std::max<long>(wait.count(), 0)));
    if (ready > 0 && (watched.revents & POLLIN)) {
      char buffer[4096];
      const ssize_t count = read(controller_, buffer, sizeof buffer);
      if (count > 0) {
        const int radio_requests = protocol_.RadioRequestsAcknowledged();
        Send(protocol_.Receive(std::string(buffer, static_cast<std::size_t>(count))));
        if (protocol_.RadioRequestsAcknowledged() != radio_requests)
          last_radio_request = Clock::now();
        last_input = Clock::now();
        input_pending = true;
      }
    } else if (ready < 0 && errno != EINTR) {
      error_ = std::string("poll: ") + std::strerror(errno);
      return;
    }
    if (input_pending &&
        Clock::now() - last_input >= std::chrono::milliseconds(kQuietMilliseconds)) {
      Send(protocol_.QuietPeriod());
      input_pending = false;
    }
  }
}

}  // namespace tarvo::tool

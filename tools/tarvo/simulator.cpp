#include "tools/tarvo/simulator.h"

#include <algorithm>
#include <chrono>

#include "tools/tarvo/receiver_stream.h"

namespace tarvo::tool {
namespace {

using Clock = std::chrono::steady_clock;

// After this long without bytes from the host, a request it left unfinished is answered.
constexpr int kQuietMilliseconds = 30;
// Reads of what had arrived when the simulator was stopped (4 KiB each).
constexpr int kReadsAfterStop = 64;
// While the host works the radio, the receiver holds its sentences back, so that the radio's
// answers are all the host reads.
constexpr auto kRadioSessionPause = std::chrono::milliseconds(1500);

}  // namespace

ReceiverSimulator::ReceiverSimulator(const SimulatorSettings& settings)
    : settings_(settings), walk_(settings.latitude, settings.longitude) {
  settings_.fixes_per_second = std::clamp(settings_.fixes_per_second, 1, 10);
}

bool ReceiverSimulator::Open() {
  return terminal_.Open();
}

void ReceiverSimulator::Send(const std::string& bytes) {
  // A host that stops reading must not stop the receiver: output it does not take is lost,
  // as on a serial line.
  terminal_.SendOrDrop(bytes);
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
    char buffer[4096];
    const long count =
        terminal_.Receive(buffer, sizeof buffer, static_cast<int>(std::max<long>(wait.count(), 0)));
    if (count < 0) return;
    if (count > 0) {
      const int radio_requests = protocol_.RadioRequestsAcknowledged();
      Send(protocol_.Receive(std::string(buffer, static_cast<std::size_t>(count))));
      if (protocol_.RadioRequestsAcknowledged() != radio_requests)
        last_radio_request = Clock::now();
      last_input = Clock::now();
      input_pending = true;
    }
    if (input_pending &&
        Clock::now() - last_input >= std::chrono::milliseconds(kQuietMilliseconds)) {
      Send(protocol_.QuietPeriod());
      input_pending = false;
    }
  }
  // Stopped: what the host wrote before the stop is still taken in, as a receiver would, up to
  // a bound so that a host still writing cannot hold the stop.
  char buffer[4096];
  for (int reads = 0; reads < kReadsAfterStop; ++reads) {
    const long count = terminal_.Receive(buffer, sizeof buffer, 0);
    if (count <= 0) break;
    protocol_.Receive(std::string(buffer, static_cast<std::size_t>(count)));
  }
}

}  // namespace tarvo::tool

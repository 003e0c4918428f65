/*
 * Feeds a callback from a port in two phases: a polling loop while the run lasts, then a drain
 * once the port is closed.
 */
#include "tools/tarvo/live_port.h"

#include <chrono>
#include <optional>

namespace tarvo::tool {

void TakeUntilStopped(ReceivingPort& port, double duration_seconds, const std::atomic<bool>& stop,
                      const std::function<bool(const ReceivedPiece&)>& take) {
  const auto start = std::chrono::steady_clock::now();
  const auto elapsed = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  bool going = true;
  while (going && !stop.load() && (duration_seconds <= 0 || elapsed() < duration_seconds)) {
    // The 50 ms wait bounds how late `stop` or the end of the duration is noticed on a silent
    // port.
    if (const std::optional<ReceivedPiece> piece = port.Take(std::chrono::milliseconds(50)))
      going = take(*piece);
  }
  port.Close();
  // The answer of `take` no longer counts here: after a false it still gets the rest.
  while (const std::optional<ReceivedPiece> piece = port.Take(std::chrono::milliseconds(0)))
    take(*piece);
}

}  // namespace tarvo::tool

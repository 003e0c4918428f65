#pragma once

#include <atomic>
#include <functional>

#include "tarvo/receiver/receiving_port.h"

namespace tarvo::tool {

// Hands `take` each piece the open port receives until `stop` is set, `duration_seconds` have
// passed (0: no limit) or `take` returns false; then closes the port and hands `take` what
// arrived before the end and what the port held back until it closed.
void TakeUntilStopped(ReceivingPort& port, double duration_seconds, const std::atomic<bool>& stop,
                      const std::function<bool(const ReceivedPiece&)>& take);

}  // namespace tarvo::tool

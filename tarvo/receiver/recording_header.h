#pragma once

#include <chrono>
#include <string>

#include "tarvo/serial/dcd_tx.h"

namespace tarvo {

/// The comment line a recording of a port starts with, saying where and when it was made:
/// "# tarvo record: /dev/ttyUSB0 115200 8N1, started 2026-12-16T14:02:03Z\n" (data bits,
/// parity letter N, E, O, M or S, stop bits 1, 1.5 or 2; the start in UTC to the second).
/// LogReader and the decoders skip it as a comment.
std::string RecordingHeader(const _DcdTx& settings, std::chrono::system_clock::time_point started);

}  // namespace tarvo

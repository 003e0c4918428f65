#pragma once

// Whether a port wrote nothing more, told by an event rather than a quiet while: a marker
// written now must be the next byte the far end receives. A slow build still passes, and a
// stray byte, however late, still fails.

#include "far_end.h"
#include "kolvi/my_serial_port.h"

namespace test_support {

inline bool NothingMoreSent(CMySerialPort& port, const FarEnd& terminal) {
  constexpr unsigned char kMarker = 0x7E;  // starts no radio frame or text
  if (port.WriteToPort(&kMarker, 1, 0, 0, 0) != 1) return false;
  return terminal.Receive(1, 10000) == Bytes{kMarker};
}

}  // namespace test_support

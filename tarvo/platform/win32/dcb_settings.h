#pragma once

#include <windows.h>

#include "tarvo/platform/serial_device.h"

namespace platform::win32 {

// Writes settings into a port state (DCB), raw: no character replaced, dropped or taken for
// flow control unless the settings ask for it, and no stop on a receive error. False, changing
// nothing, for settings no port can take: rate 0, a byte size outside 5 to 8, a value outside
// its enumeration.
bool ToDcb(const SerialSettings& settings, DCB& dcb);
// The settings a port state holds.
SerialSettings FromDcb(const DCB& dcb);
// Whether the state read back from a port holds what reaches the line of the state set.
bool TookEverything(const DCB& wanted, const DCB& got);

}  // namespace platform::win32

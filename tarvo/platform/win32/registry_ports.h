#pragma once

#include <windows.h>

#include <vector>

#include "tarvo/platform/serial_ports.h"

namespace platform::win32 {

// The ports a registry key lists as string values whose data are port names, as the system's
// HKLM\HARDWARE\DEVICEMAP\SERIALCOMM does, in natural order (COM2 before COM10), each once.
// A key that cannot be read lists none.
std::vector<SerialPortInfo> SerialPortsListedIn(HKEY root, const char* path);

}  // namespace platform::win32

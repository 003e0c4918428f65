#pragma once

#include <cstdint>
#include <string>

#include "tarvo/platform/serial_device.h"

/// The settings a connection opens its port with. The caller fills every field.
struct _DcdTx {
  std::string strPort;           ///< device name, passed unchanged to the system
  std::uint32_t dwBaudRate = 0;  ///< bit rate
  int nByteSize = 0;             ///< data bits; only the low byte counts
  int nParity = 0;               ///< 0 none, 1 even, 2 odd, 3 mark, 4 space; others keep the port's
  int nStopBits = 0;             ///< 0 one, 1 one and a half, 2 two; others keep the port's
  int bDtrDsr = 0;               ///< DTR/DSR hardware handshake
  int bRtsCts = 0;               ///< RTS/CTS hardware handshake
  int bXonXoff = 0;              ///< XON/XOFF software flow control
};

namespace tarvo::serial {

/// The port settings for wanted, starting from the port's current ones. The handshake switches
/// choose the line mode when non-zero but the output flow check by their lowest bit only, so 2
/// selects the handshake line without the check. Parity checking is always on.
platform::SerialSettings ApplyDcdTx(const _DcdTx& wanted, platform::SerialSettings settings);

}  // namespace tarvo::serial

/*
 * Turns a connection's integer selectors and switches into port settings by overwriting a copy of
 * the port's current ones. Nothing here touches the device: the caller reads the current settings
 * first and applies the returned ones.
 */
#include "tarvo/serial/dcd_tx.h"

namespace tarvo::serial {

using platform::LineControl;
using platform::Parity;
using platform::StopBits;

platform::SerialSettings ApplyDcdTx(const _DcdTx& wanted, platform::SerialSettings settings) {
  // Selector 1 is even and 2 odd: the reverse of the Windows codes the selectors came from.
  static constexpr Parity kParities[] = {Parity::kNone, Parity::kEven, Parity::kOdd, Parity::kMark,
                                         Parity::kSpace};
  static constexpr StopBits kStopBits[] = {StopBits::kOne, StopBits::kOneAndHalf, StopBits::kTwo};

  settings.baud_rate = wanted.dwBaudRate;
  settings.byte_size = wanted.nByteSize & 0xFF;
  // The range check also keeps the index inside the five-entry table: 2 gives kOdd, while 5 or -1
  // leaves the parity that came in.
  if (wanted.nParity >= 0 && wanted.nParity < 5) settings.parity = kParities[wanted.nParity];
  if (wanted.nStopBits >= 0 && wanted.nStopBits < 3) {
    settings.stop_bits = kStopBits[wanted.nStopBits];
  }
  settings.parity_check = true;
  settings.cts_output_flow = (wanted.bRtsCts & 1) != 0;
  settings.dsr_output_flow = (wanted.bDtrDsr & 1) != 0;
  // Without a handshake the line is set to kEnable, replacing whatever control the port had
  // before.
  settings.dtr_control = wanted.bDtrDsr ? LineControl::kHandshake : LineControl::kEnable;
  settings.rts_control = wanted.bRtsCts ? LineControl::kHandshake : LineControl::kEnable;
  settings.xon_xoff_output = settings.xon_xoff_input = (wanted.bXonXoff & 1) != 0;
  settings.strip_null = false;
  settings.xon_char = 0x11;
  settings.xoff_char = 0x13;
  settings.xon_limit = 100;
  settings.xoff_limit = 100;
  return settings;
}

}  // namespace tarvo::serial

#include "tarvo/platform/win32/dcb_settings.h"

namespace platform::win32 {
namespace {

// The DCB's parity, stop-bit and line codes in the order of our enumerations.
constexpr BYTE kParityCodes[] = {NOPARITY, ODDPARITY, EVENPARITY, MARKPARITY, SPACEPARITY};
constexpr BYTE kStopBitCodes[] = {ONESTOPBIT, ONE5STOPBITS, TWOSTOPBITS};
constexpr DWORD kDtrCodes[] = {DTR_CONTROL_DISABLE, DTR_CONTROL_ENABLE, DTR_CONTROL_HANDSHAKE};
constexpr DWORD kRtsCodes[] = {RTS_CONTROL_DISABLE, RTS_CONTROL_ENABLE, RTS_CONTROL_HANDSHAKE};

template <typename Enum, typename Code, std::size_t count>
Enum FromCode(const Code (&codes)[count], DWORD code, Enum fallback) {
  for (std::size_t i = 0; i < count; ++i) {
    if (codes[i] == code) return static_cast<Enum>(i);
  }
  return fallback;
}

template <typename Enum, typename Code, std::size_t count>
bool HasCode(const Code (&)[count], Enum value) {
  return static_cast<std::size_t>(value) < count;
}

}  // namespace

bool ToDcb(const SerialSettings& settings, DCB& dcb) {
  if (settings.baud_rate == 0 || settings.byte_size < 5 || settings.byte_size > 8 ||
      !HasCode(kParityCodes, settings.parity) || !HasCode(kStopBitCodes, settings.stop_bits) ||
      !HasCode(kDtrCodes, settings.dtr_control) || !HasCode(kRtsCodes, settings.rts_control)) {
    return false;
  }
  dcb.BaudRate = settings.baud_rate;
  dcb.ByteSize = static_cast<BYTE>(settings.byte_size);
  dcb.Parity = kParityCodes[static_cast<int>(settings.parity)];
  dcb.StopBits = kStopBitCodes[static_cast<int>(settings.stop_bits)];
  dcb.fBinary = TRUE;
  dcb.fParity = settings.parity_check;
  dcb.fOutxCtsFlow = settings.cts_output_flow;
  dcb.fOutxDsrFlow = settings.dsr_output_flow;
  dcb.fDtrControl = kDtrCodes[static_cast<int>(settings.dtr_control)];
  dcb.fRtsControl = kRtsCodes[static_cast<int>(settings.rts_control)];
  dcb.fDsrSensitivity = FALSE;
  dcb.fTXContinueOnXoff = TRUE;
  dcb.fOutX = settings.xon_xoff_output;
  dcb.fInX = settings.xon_xoff_input;
  dcb.fErrorChar = FALSE;
  dcb.fNull = settings.strip_null;
  dcb.fAbortOnError = FALSE;  // otherwise one receive error stops all reads and writes
  dcb.XonChar = settings.xon_char;
  dcb.XoffChar = settings.xoff_char;
  dcb.XonLim = settings.xon_limit;
  dcb.XoffLim = settings.xoff_limit;
  return true;
}

SerialSettings FromDcb(const DCB& dcb) {
  SerialSettings settings;
  settings.baud_rate = dcb.BaudRate;
  settings.byte_size = dcb.ByteSize;
  settings.parity = FromCode(kParityCodes, dcb.Parity, Parity::kNone);
  settings.stop_bits = FromCode(kStopBitCodes, dcb.StopBits, StopBits::kOne);
  settings.parity_check = dcb.fParity;
  settings.cts_output_flow = dcb.fOutxCtsFlow;
  settings.dsr_output_flow = dcb.fOutxDsrFlow;
  settings.dtr_control = FromCode(kDtrCodes, dcb.fDtrControl, LineControl::kEnable);
  // RTS_CONTROL_TOGGLE, which we never set, is a kind of handshake too.
  settings.rts_control = FromCode(kRtsCodes, dcb.fRtsControl, LineControl::kHandshake);
  settings.xon_xoff_output = dcb.fOutX;
  settings.xon_xoff_input = dcb.fInX;
  settings.strip_null = dcb.fNull;
  settings.xon_char = dcb.XonChar;
  settings.xoff_char = dcb.XoffChar;
  settings.xon_limit = dcb.XonLim;
  settings.xoff_limit = dcb.XoffLim;
  return settings;
}

// SetCommState succeeds for settings a driver cannot hold (Wine's pseudo-terminals read 7E2 and
// odd rates back otherwise): what is read back must hold what reaches the line. The queue
// limits are left out, since drivers choose their own, and so is parity checking, which Wine
// drops and which only decides whether receive errors are counted.
bool TookEverything(const DCB& wanted, const DCB& got) {
  return wanted.BaudRate == got.BaudRate && wanted.ByteSize == got.ByteSize &&
         wanted.Parity == got.Parity && wanted.StopBits == got.StopBits &&
         wanted.fOutxCtsFlow == got.fOutxCtsFlow && wanted.fOutxDsrFlow == got.fOutxDsrFlow &&
         wanted.fOutX == got.fOutX && wanted.fInX == got.fInX && wanted.XonChar == got.XonChar &&
         wanted.XoffChar == got.XoffChar;
}

}  // namespace platform::win32

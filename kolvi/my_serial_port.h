#pragma once

#include <string>

#include "kolvi/serial_port.h"

/// The serial port with the write operations the radio port uses.
class CMySerialPort : public CSerialPort {
 public:
  CMySerialPort() = default;
  ~CMySerialPort() override = default;

  /// Writes length bytes in order and returns the count the port took (0 when closed or failed,
  /// and at once when the device is gone; a write that finds it gone sets m_bDeviceLost).
  /// nDrainWaitMs: when positive, waits at most this many milliseconds after the write for the
  ///   bytes to leave the port, for a device that switches mode on a command (the radio after
  ///   "ST") and must have all of it before anything else is written; 0: returns at once.
  /// dwPauseBeforeMs: milliseconds to wait before the write; 0: no pause.
  /// bDiscardInput: non-zero discards received bytes not yet read before writing, so that what
  ///   is read next answers this command.
  unsigned long WriteToPort(const unsigned char* data, unsigned long length, int nDrainWaitMs,
                            unsigned long dwPauseBeforeMs, int bDiscardInput);

  /// Writes the whole text, with the waits of WriteToPort, keeping received bytes.
  void vWriteToPort(const std::string& text, int nDrainWaitMs, unsigned long dwPauseBeforeMs);
};

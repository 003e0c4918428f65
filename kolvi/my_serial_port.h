#pragma once

#include <string>

#include "kolvi/serial_port.h"

// The serial port with the write operations the radio port uses.
class CMySerialPort : public CSerialPort {
 public:
  CMySerialPort() = default;
  ~CMySerialPort() override = default;

  // Writes length bytes in order and returns the count the port took (0 when closed or failed).
  // nPauseAfterMs: milliseconds to wait after the write, for a device that switches mode on a
  //   command (the radio after "ST") and must not be sent to meanwhile; 0: no pause.
  // dwPauseBeforeMs: milliseconds to wait before the write; 0: no pause.
  // bDiscardInput: non-zero discards received bytes not yet read before writing, so that what
  //   is read next answers this command.
  unsigned long WriteToPort(const unsigned char* data, unsigned long length, int nPauseAfterMs,
                            unsigned long dwPauseBeforeMs, int bDiscardInput);

  // Writes the whole text, with the pauses of WriteToPort, keeping received bytes.
  void vWriteToPort(const std::string& text, int nPauseAfterMs, unsigned long dwPauseBeforeMs);
};

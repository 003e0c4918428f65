#pragma once

#include <string>

#include "tarvo/platform/serial_device.h"

// A serial port opened by device name: 8 data bits, no parity, one stop bit, no flow control,
// DTR and RTS raised. One thread may read while another writes.
class CSerialPort {
 public:
  CSerialPort() = default;
  virtual ~CSerialPort();  // closes the port
  CSerialPort(const CSerialPort&) = delete;
  CSerialPort& operator=(const CSerialPort&) = delete;

  // Opens the device at the given rate, closing the port opened before; 1 on success, 0 when the
  // device can't be opened or can't take the rate (the port is then closed).
  int bOpenPort(const std::string& device, unsigned long baudRate);
  void vClosePort();

  // Waits at most timeoutMs for received bytes, then reads what has arrived, up to maximum.
  // Returns the count read: 0 when nothing came in time or the port is closed.
  unsigned long dwReadFromPort(unsigned char* buffer, unsigned long maximum,
                               unsigned long timeoutMs);

  // Waits until every written byte has left the port, at most kDrainLimitMs (flow control can
  // hold the output for ever). 1 when the output drained, 0 otherwise.
  int bWaitWriteBufferEmpty();

  static constexpr int kDrainLimitMs = 3000;

 protected:
  platform::SerialDevice m_device;
};

#pragma once

#include <atomic>
#include <string>

#include "tarvo/platform/serial_device.h"
#include "tarvo/platform/system_error.h"

/// A serial port opened by device name: 8 data bits, no parity, one stop bit, no flow control,
/// DTR and RTS raised. One thread may read while another writes.
class CSerialPort {
 public:
  CSerialPort() = default;
  virtual ~CSerialPort();  ///< closes the port
  CSerialPort(const CSerialPort&) = delete;
  CSerialPort& operator=(const CSerialPort&) = delete;

  /// Opens the device at the given rate, closing the port opened before; 1 on success, 0 when the
  /// device can't be opened or can't take the rate (the port is then closed, and LastError says
  /// why).
  [[nodiscard]] int bOpenPort(const std::string& device, unsigned long baudRate);
  void vClosePort();  ///< closes the device, if one is open

  /// Waits at most timeoutMs for received bytes, then reads what has arrived, up to maximum.
  /// Returns the count read: 0 when nothing came in time, the port is closed or the device is
  /// gone. A lost device answers 0 at once, so a caller that waits for bytes checks
  /// m_bDeviceLost rather than read again.
  unsigned long dwReadFromPort(unsigned char* buffer, unsigned long maximum,
                               unsigned long timeoutMs);

  /// Waits until every written byte has left the port, at most kDrainLimitMs (flow control can
  /// hold the output for ever). 1 when the output drained, 0 otherwise.
  int bWaitWriteBufferEmpty();

  /// The device bOpenPort was last given.
  const std::string& strDeviceName() const;
  /// The last failed system call of the port: why an open failed, or what a read or write met.
  platform::SystemError LastError() const;

  /// The longest bWaitWriteBufferEmpty waits, milliseconds.
  static constexpr int kDrainLimitMs = 3000;

  /// Set when a read or write found the device gone (unplugged, the far end closed) or the port
  /// could no longer be waited on; nothing more will come through it. Cleared by bOpenPort.
  std::atomic<int> m_bDeviceLost{0};

 protected:
  /// Sets m_bDeviceLost when the device has reported that it is gone.
  void vNoteDeviceLoss();

  platform::SerialDevice m_device;  ///< the open device

 private:
  std::string m_strDeviceName;
};

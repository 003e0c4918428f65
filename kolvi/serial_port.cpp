#include "kolvi/serial_port.h"

#include <algorithm>
#include <climits>

CSerialPort::~CSerialPort() = default;

int CSerialPort::bOpenPort(const std::string& device, unsigned long baudRate) {
  vClosePort();
  m_strDeviceName = device;
  m_bDeviceLost = 0;
  if (!m_device.Open(device)) return 0;
  platform::SerialSettings settings;
  settings.baud_rate = static_cast<std::uint32_t>(std::min<unsigned long>(baudRate, UINT32_MAX));
  if (!m_device.SetSettings(settings)) {
    m_device.Close();
    return 0;
  }
  return 1;
}

void CSerialPort::vClosePort() {
  m_device.Close();
}

unsigned long CSerialPort::dwReadFromPort(unsigned char* buffer, unsigned long maximum,
                                          unsigned long timeoutMs) {
  if (!buffer || maximum == 0 || !m_device.IsOpen() || m_bDeviceLost) return 0;
  const int wait = static_cast<int>(std::min<unsigned long>(timeoutMs, INT_MAX));
  using WaitResult = platform::SerialDevice::WaitResult;
  switch (m_device.WaitForInput(wait)) {
    case WaitResult::kInput:
      break;
    case WaitResult::kHangUp:
    case WaitResult::kError:
      // A port that can't be waited on answers every later wait at once: nothing will come.
      m_bDeviceLost = 1;
      return 0;
    case WaitResult::kCancelled:
    case WaitResult::kTimeout:
      return 0;
  }
  const long count = m_device.Read(buffer, maximum);
  if (count > 0) return static_cast<unsigned long>(count);
  vNoteDeviceLoss();  // a hung-up terminal reads as ready, then as the end of its data
  return 0;
}

int CSerialPort::bWaitWriteBufferEmpty() {
  if (!m_device.IsOpen() || m_bDeviceLost) return 0;
  // Drain polls the output queue within the limit rather than blocking in tcdrain.
  const bool drained = m_device.Drain(kDrainLimitMs);
  vNoteDeviceLoss();
  return drained ? 1 : 0;
}

const std::string& CSerialPort::strDeviceName() const {
  return m_strDeviceName;
}

platform::SystemError CSerialPort::LastError() const {
  return m_device.LastError();
}

void CSerialPort::vNoteDeviceLoss() {
  if (m_device.IsGone()) m_bDeviceLost = 1;
}

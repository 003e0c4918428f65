#include "kolvi/serial_port.h"

#include <algorithm>
#include <climits>

CSerialPort::~CSerialPort() = default;

int CSerialPort::bOpenPort(const std::string& device, unsigned long baudRate) {
  vClosePort();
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
  if (!buffer || maximum == 0 || !m_device.IsOpen()) return 0;
  const int wait = static_cast<int>(std::min<unsigned long>(timeoutMs, INT_MAX));
  if (m_device.WaitForInput(wait) != platform::SerialDevice::WaitResult::kInput) return 0;
  const long count = m_device.Read(buffer, maximum);
  return count > 0 ? static_cast<unsigned long>(count) : 0;
}

int CSerialPort::bWaitWriteBufferEmpty() {
  // Drain polls the output queue within the limit rather than blocking in tcdrain.
  return m_device.IsOpen() && m_device.Drain(kDrainLimitMs) ? 1 : 0;
}

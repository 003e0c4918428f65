/*
 * Writes to the port in a fixed order: pause, discard old input, write, drain, then note a lost
 * device.
 */
#include "kolvi/my_serial_port.h"

#include <chrono>
#include <thread>

namespace {

void Pause(unsigned long milliseconds) {
  if (milliseconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace

unsigned long CMySerialPort::WriteToPort(const unsigned char* data, unsigned long length,
                                         int nDrainWaitMs, unsigned long dwPauseBeforeMs,
                                         int bDiscardInput) {
  if (!m_device.IsOpen() || m_bDeviceLost || (!data && length > 0)) return 0;
  Pause(dwPauseBeforeMs);
  // Purges after the pause, so that bytes arriving during the wait are dropped too.
  if (bDiscardInput) m_device.Purge(true, false);
  const long written = length > 0 ? m_device.Write(data, length) : 0;
  if (nDrainWaitMs > 0) m_device.Drain(nDrainWaitMs);
  vNoteDeviceLoss();
  // A negative result would become a huge unsigned count, so it is returned as 0.
  return written > 0 ? static_cast<unsigned long>(written) : 0;
}

void CMySerialPort::vWriteToPort(const std::string& text, int nDrainWaitMs,
                                 unsigned long dwPauseBeforeMs) {
  WriteToPort(reinterpret_cast<const unsigned char*>(text.data()), text.size(), nDrainWaitMs,
              dwPauseBeforeMs, 0);
}

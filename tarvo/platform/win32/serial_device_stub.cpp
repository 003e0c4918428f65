// TEMPORARY STUB, to be removed when the Win32 serial device and ports listing arrive: lets the
// Windows build link. Every call fails with ERROR_CALL_NOT_IMPLEMENTED and no port is listed.
#include "tarvo/platform/serial_device.h"
#include "tarvo/platform/serial_ports.h"

namespace platform {

namespace {
constexpr int kCallNotImplemented = 120;  // ERROR_CALL_NOT_IMPLEMENTED
constexpr SystemError kNotImplemented{"SerialDevice", kCallNotImplemented};
}  // namespace

// Holds the one thing this device remembers, so GetTimeouts hands back what SetTimeouts last
// stored even though no port ever opens.
struct SerialDevice::State {
  SerialTimeouts timeouts;
};

// SetTimeouts and GetTimeouts dereference state_ without a check, so it has to exist from
// construction on.
SerialDevice::SerialDevice() : state_(std::make_unique<State>()) {}
// Defaulted here, after State is complete, because deleting it through a unique_ptr needs the full
// type.
SerialDevice::~SerialDevice() = default;
bool SerialDevice::Open(const std::string&) {
  return false;
}
bool SerialDevice::IsOpen() const {
  return false;
}
void SerialDevice::Close() {}
bool SerialDevice::GetSettings(SerialSettings&) {
  return false;
}
bool SerialDevice::SetSettings(const SerialSettings&) {
  return false;
}
void SerialDevice::SetTimeouts(const SerialTimeouts& timeouts) {
  state_->timeouts = timeouts;
}
SerialTimeouts SerialDevice::GetTimeouts() const {
  return state_->timeouts;
}
bool SerialDevice::SetQueueSizes(std::size_t, std::size_t) {
  return false;
}
// Answers at once whatever wait is asked for, so a caller that loops on this result without a
// pause of its own would spin.
SerialDevice::WaitResult SerialDevice::WaitForInput(int) {
  return WaitResult::kError;
}
void SerialDevice::CancelWait() {}
// The failure is -1 rather than 0, which keeps it apart from a read that found no bytes.
long SerialDevice::Read(void*, std::size_t) {
  return -1;
}
long SerialDevice::Write(const void*, std::size_t) {
  return -1;
}
bool SerialDevice::Drain(int) {
  return false;
}
bool SerialDevice::ClearErrors(SerialStatus*) {
  return false;
}
bool SerialDevice::Purge(bool, bool) {
  return false;
}
bool SerialDevice::SetDtr(bool) {
  return false;
}
std::size_t SerialDevice::ReceiveErrors() const {
  return 0;
}
bool SerialDevice::IsGone() const {
  return false;
}
// The answer is constant: it gives error 120 even before any call has been made.
SystemError SerialDevice::LastError() const {
  return kNotImplemented;
}

std::vector<SerialPortInfo> ListSerialPorts(const std::string&, const std::string&) {
  return {};
}

}  // namespace platform

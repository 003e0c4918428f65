#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>

namespace tarvo::tool {

// A pseudo-terminal that stands in for a device's serial line: a program opens DevicePath()
// as it would /dev/ttyUSB0, and we play the device on the other end. The line is raw (no
// echo, no line editing, every byte passed as it is).
class PseudoTerminal {
 public:
  PseudoTerminal() = default;
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  // Creates the pseudo-terminal; false (with the reason in Error()) when it cannot.
  bool Open();
  const std::string& DevicePath() const { return device_path_; }
  const std::string& Error() const { return error_; }

  // Sends what the line takes now and drops the rest, as a serial line loses output its host
  // does not read.
  void SendOrDrop(std::string_view bytes);
  // Sends every byte, waiting for the host to read when the line is full; false when `stop`
  // was set first.
  bool SendAll(std::string_view bytes, const std::atomic<bool>& stop);
  // Waits until the host has read everything sent (closing sooner would throw it away); false
  // when `stop` was set first.
  bool Drain(const std::atomic<bool>& stop);

  // Waits up to `milliseconds` for bytes from the host and reads what there is into `buffer`:
  // the count, 0 when none came, -1 when the wait failed (Error() says why).
  long Receive(char* buffer, std::size_t size, int milliseconds);

 private:
  int controller_ = -1;  // our end
  int device_ = -1;      // the device end, held open so that our end never sees a hang-up
  std::string device_path_;
  std::string error_;
};

}  // namespace tarvo::tool

#pragma once

// The far end of a serial line in a test under Wine: the COM port that com_port_player.py
// links to a pseudo-terminal and plays (run it with --record for a far end that keeps what it
// hears instead of echoing it). The test asks the player to send, stop reading or hang up
// through a file, and reads what the player heard from another, so the line itself carries
// only the test's bytes.

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace test_support {

using Bytes = std::vector<std::uint8_t>;

class FarEnd {
 public:
  // Without the player the name is empty and every request fails the test.
  FarEnd();
  ~FarEnd();
  FarEnd(const FarEnd&) = delete;
  FarEnd& operator=(const FarEnd&) = delete;

  // The port's name: "COM12".
  const std::string& Name() const { return name_; }

  void Send(const Bytes& bytes) const { SendLater(0, bytes); }
  void Send(const std::string& text) const { Send(Bytes(text.begin(), text.end())); }
  void SendLater(int delay_ms, const Bytes& bytes) const;
  void SendLater(int delay_ms, const std::string& text) const {
    SendLater(delay_ms, Bytes(text.begin(), text.end()));
  }
  // The far end takes nothing for a while, so that the device side's output backs up.
  void StopReading(int duration_ms) const;
  // The far end goes away; the player puts a fresh terminal behind the name first.
  void CloseMaster() const;

  // What the far end heard since this object was made: up to count bytes, or what arrived
  // within timeout_ms.
  Bytes Receive(std::size_t count, int timeout_ms = 2000) const;

 private:
  void Ask(const std::string& request) const;

  std::string name_;
  HANDLE commands_ = INVALID_HANDLE_VALUE;
  HANDLE heard_ = INVALID_HANDLE_VALUE;
};

}  // namespace test_support

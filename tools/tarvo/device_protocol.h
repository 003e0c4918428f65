#pragma once

#include <cstddef>
#include <string>

namespace tarvo::tool {

// The simulated receiver's side of the command link: takes what the host writes and answers.
//
// - Receiver command frames ("@", code, complement, length, payload, XOR, CR LF) get a reply
//   "@", code, length (low byte first), data: a status byte 0, the payload echoed, and a
//   16-bit sum (low byte first) of the header and the data before it, then CR LF. An echo
//   whose sum would pass 16 bits is cut to the longest part whose sum fits.
// - Radio frames, radio "$$" text commands, firmware blocks and the receiver's "SENDHEX COM2"
//   pass-through of them are acknowledged with one ACK byte (0x06), as are the radio's
//   parameter tables, which the simulator does not interpret.
// - RTCM 3 frames (corrections) are taken without an answer and counted when their CRC holds.
class DeviceProtocol {
 public:
  static constexpr char kAck = 0x06;

  // Takes bytes from the host; returns what the device answers to the requests they complete.
  std::string Receive(const std::string& bytes);
  // Called when the host has been quiet for a while: bytes no request accounts for (a radio
  // table) are then taken as one request and acknowledged.
  std::string QuietPeriod();

  int CommandsAnswered() const { return commands_; }
  int RadioRequestsAcknowledged() const { return radio_requests_; }
  int FirmwareBlocks() const { return firmware_blocks_; }
  int RtcmFrames() const { return rtcm_frames_; }

  // The reply to a receiver command (exposed for the tests).
  static std::string ReplyTo(unsigned char code, const std::string& payload);

 private:
  // Handles one request at the start of pending_; returns false when more bytes are needed.
  bool TakeRequest(std::string& answer);
  void Acknowledge(std::string& answer);
  enum class Prefix { kNo, kNeedMore, kYes };
  Prefix StartsWith(const std::string& prefix) const;

  std::string pending_;
  std::size_t unaccounted_ = 0;
  int commands_ = 0;
  int radio_requests_ = 0;
  int firmware_blocks_ = 0;
  int rtcm_frames_ = 0;
};

}  // namespace tarvo::tool

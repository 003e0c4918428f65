#include "tools/tarvo/device_protocol.h"

#include <algorithm>
#include <cstdlib>

#include "tarvo/rtcm/crc24q.h"
#include "tarvo/rtcm/frame.h"

namespace tarvo::tool {
namespace {

constexpr std::size_t kFirmwareBlock = 133;
const std::string kPassThrough = "SENDHEX COM2 ";

bool IsRadioFrameCode(unsigned char code) {
  return code == 43 || (code >= 45 && code <= 47) || (code >= 70 && code <= 79) || code == 90 ||
         code == 91;
}

bool IsFirmwareCode(unsigned char code) {
  return code == 44 || code == 49;
}

unsigned char Byte(const std::string& text, std::size_t at) {
  return static_cast<unsigned char>(text[at]);
}

std::string DecodeHex(const std::string& digits) {
  std::string bytes;
  for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
    bytes += static_cast<char>(std::strtoul(digits.substr(i, 2).c_str(), nullptr, 16));
  }
  return bytes;
}

}  // namespace

std::string DeviceProtocol::ReplyTo(unsigned char code, const std::string& payload) {
  // The sum of "@", code, length and the data must fit its 16 bits for the host to take the
  // reply: an echo too large for that is cut to the longest part that fits.
  const auto sum_with = [&](std::size_t echoed, unsigned long payload_sum) {
    const std::size_t length = echoed + 3;  // status byte, echo, sum
    return '@' + code + (length & 0xFF) + ((length >> 8) & 0xFF) + payload_sum;
  };
  unsigned long payload_sum = 0;
  for (char byte : payload) payload_sum += static_cast<unsigned char>(byte);
  std::size_t echoed = payload.size();
  while (echoed > 0 && sum_with(echoed, payload_sum) > 0xFFFF)
    payload_sum -= static_cast<unsigned char>(payload[--echoed]);
  const unsigned long sum = sum_with(echoed, payload_sum);

  const std::size_t length = echoed + 3;
  std::string reply = {'@', static_cast<char>(code), static_cast<char>(length & 0xFF),
                       static_cast<char>(length >> 8), '\0'};
  reply.append(payload, 0, echoed);
  reply += static_cast<char>(sum & 0xFF);
  reply += static_cast<char>((sum >> 8) & 0xFF);
  return reply + "\r\n";
}

std::string DeviceProtocol::Receive(const std::string& bytes) {
  pending_ += bytes;
  std::string answer;
  while (!pending_.empty() && TakeRequest(answer)) {
  }
  return answer;
}

std::string DeviceProtocol::QuietPeriod() {
  // An RTCM frame under way waits for its rest, as a receiver's decoder does, however long the
  // host pauses inside it (Receive takes a whole one at once, so a preamble in front is one
  // still coming). A request of the host's own protocols cut short stays cut short: what is
  // pending now will not be completed.
  if (!pending_.empty() && Byte(pending_, 0) == tarvo::rtcm::kPreamble) return {};
  unaccounted_ += pending_.size();
  pending_.clear();
  if (unaccounted_ == 0) return {};
  unaccounted_ = 0;
  ++radio_requests_;
  return std::string(1, kAck);
}

void DeviceProtocol::Acknowledge(std::string& answer) {
  ++radio_requests_;
  answer += kAck;
}

DeviceProtocol::Prefix DeviceProtocol::StartsWith(const std::string& prefix) const {
  const std::size_t compared = std::min(pending_.size(), prefix.size());
  if (pending_.compare(0, compared, prefix, 0, compared) != 0) return Prefix::kNo;
  return compared == prefix.size() ? Prefix::kYes : Prefix::kNeedMore;
}

bool DeviceProtocol::TakeRequest(std::string& answer) {
  const std::string& p = pending_;
  switch (StartsWith("$$")) {
    case Prefix::kNeedMore:
      return false;
    case Prefix::kYes: {
      if (p.size() < 6) return false;
      const std::size_t total = Byte(p, 5) + 9u;
      if (p.size() < total) return false;
      Acknowledge(answer);
      pending_.erase(0, total);
      return true;
    }
    case Prefix::kNo:
      break;
  }
  switch (StartsWith(kPassThrough)) {
    case Prefix::kNeedMore:
      return false;
    case Prefix::kYes: {
      const std::size_t end = p.find("\r\n");
      if (end == std::string::npos) return false;
      // "SENDHEX COM2 <count> <hex digits>": the second byte of a firmware block is its command.
      const std::size_t space = p.find(' ', kPassThrough.size());
      const std::string digits = space < end ? p.substr(space + 1, end - space - 1) : "";
      const std::string bytes = DecodeHex(digits);
      if (bytes.size() >= 2 && bytes[0] == '@' && IsFirmwareCode(Byte(bytes, 1)))
        ++firmware_blocks_;
      Acknowledge(answer);
      pending_.erase(0, end + 2);
      return true;
    }
    case Prefix::kNo:
      break;
  }
  if (Byte(p, 0) == tarvo::rtcm::kPreamble) {
    // RTCM corrections: taken silently, as a receiver does, and counted when the CRC holds.
    if (p.size() < tarvo::rtcm::kHeaderSize) return false;
    const std::size_t length = (Byte(p, 1) & 0x03u) << 8 | Byte(p, 2);
    const std::size_t total = tarvo::rtcm::kHeaderSize + length + tarvo::rtcm::kCrcSize;
    if ((Byte(p, 1) & 0xFC) == 0) {
      if (p.size() < total) return false;
      const auto* bytes = reinterpret_cast<const std::uint8_t*>(p.data());
      const std::uint32_t crc = static_cast<std::uint32_t>(Byte(p, total - 3)) << 16 |
                                static_cast<std::uint32_t>(Byte(p, total - 2)) << 8 |
                                Byte(p, total - 1);
      if (tarvo::rtcm::Crc24q({bytes, total - tarvo::rtcm::kCrcSize}) == crc) {
        ++rtcm_frames_;
        pending_.erase(0, total);
        return true;
      }
    }
  }
  if (p[0] == '@') {
    if (p.size() < 3) return false;
    const unsigned char code = Byte(p, 1);
    if (Byte(p, 2) == static_cast<unsigned char>(~code)) {
      if (IsFirmwareCode(code)) {
        if (p.size() < kFirmwareBlock) return false;
        ++firmware_blocks_;
        Acknowledge(answer);
        pending_.erase(0, kFirmwareBlock);
        return true;
      }
      if (p.size() < 5) return false;
      const std::size_t length = Byte(p, 3) | static_cast<std::size_t>(Byte(p, 4)) << 8;
      if (IsRadioFrameCode(code)) {
        if (p.size() < length + 6) return false;
        Acknowledge(answer);
        pending_.erase(0, length + 6);
        return true;
      }
      if (p.size() < length + 8) return false;
      ++commands_;
      answer += ReplyTo(code, p.substr(5, length));
      pending_.erase(0, length + 8);
      return true;
    }
  }
  ++unaccounted_;
  pending_.erase(0, 1);
  return true;
}

}  // namespace tarvo::tool

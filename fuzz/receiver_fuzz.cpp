// Fuzz target: the receiver's command link. Any bytes as a reply's header and data for
// CTarvoPort::CheckSum (against a sum worked out here), as time codes for GetDateTime, as a
// command's argument text for the frame builder, and as what a host writes to the simulated
// receiver. A reply the simulator makes from the bytes is taken whole by the stream splitter,
// and its sum holds.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/support/fuzz_check.h"
#include "fuzz/support/input_lines.h"
#include "tarvo/receiver/command_frame.h"
#include "tarvo/tarvo.h"
#include "tools/tarvo/device_protocol.h"

namespace {

using Bytes = std::vector<unsigned char>;

void CheckSumOf(const Bytes& bytes) {
  if (bytes.size() < 4) return;
  const unsigned char* data = bytes.data() + 4;
  const int length = static_cast<int>(bytes.size() - 4);
  bool expected = false;
  if (length >= 2) {
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i + 2 < bytes.size(); ++i) sum += bytes[i];
    expected = sum == bytes[bytes.size() - 2] + 256u * bytes[bytes.size() - 1];
  }
  tarvo::fuzz::Check(CTarvoPort::CheckSum(bytes.data(), data, length) == (expected ? 1 : 0),
                     "CheckSum differs from the sum of the header and data");
  tarvo::fuzz::Check(CTarvoPort::CheckSum(nullptr, data, length) == 0 &&
                         CTarvoPort::CheckSum(bytes.data(), nullptr, length) == 0,
                     "CheckSum takes a null pointer");
}

void DateTimeOf(long code) {
  short year = 0;
  char month = 0;
  char day = 0;
  int day_of_year = 0;
  const int taken = CTarvoPort::GetDateTime(code, &year, &month, &day, &day_of_year);
  tarvo::fuzz::Check(taken == (code >= 0 ? 1 : 0), "GetDateTime takes a negative code");
  if (!taken) return;
  tarvo::fuzz::Check(
      month >= 1 && month <= 12 && day >= 1 && day <= 33 && day_of_year >= 1 && day_of_year <= 368,
      "GetDateTime gives a date out of range", std::to_string(code));
}

void TimeCodesIn(const Bytes& bytes) {
  for (std::size_t at = 0; at + sizeof(long) <= bytes.size() && at < 64; at += sizeof(long)) {
    long code = 0;
    std::memcpy(&code, bytes.data() + at, sizeof code);
    DateTimeOf(code);
  }
  if (!bytes.empty()) DateTimeOf(static_cast<long>(bytes[0]) * 1440 * 31 * 12 / 3);
}

// A command frame: "@", code, its complement, the length, the payload, the XOR of all that.
void FrameOf(unsigned char code, const std::string& argument) {
  const Bytes payload = tarvo::receiver::BuildPayload(argument.c_str());
  if (payload.size() > tarvo::receiver::kMaxPayload) return;
  const Bytes frame = tarvo::receiver::BuildFrame(code, payload);
  unsigned char check = 0;
  for (std::size_t i = 0; i + 3 < frame.size(); ++i) check ^= frame[i];
  tarvo::fuzz::Check(frame.size() == payload.size() + 8 && frame[0] == '@' && frame[1] == code &&
                         frame[3] + 256u * frame[4] == payload.size() &&
                         frame[frame.size() - 3] == check,
                     "a command frame is not framed as its payload says", argument);
}

// The simulator's reply to a command with the given payload is one reply piece, sum good.
void ReplyOf(unsigned char code, const std::string& payload) {
  if (payload.size() > 1000) return;
  const std::string reply = tarvo::tool::DeviceProtocol::ReplyTo(code, payload);
  tarvo::StreamSplitter splitter;
  std::vector<tarvo::ReceivedPiece> pieces;
  splitter.Feed(reply.data(), reply.size(), pieces);
  splitter.Flush(pieces);
  const std::string frame = reply.substr(0, reply.size() - 2);
  tarvo::fuzz::Check(pieces.size() == 1 && pieces[0].kind == tarvo::ReceivedPiece::kReply &&
                         pieces[0].bytes == frame,
                     "a reply is not taken whole");
  const auto* bytes = reinterpret_cast<const unsigned char*>(frame.data());
  tarvo::fuzz::Check(CTarvoPort::CheckSum(bytes, bytes + 4, static_cast<int>(frame.size() - 4)),
                     "a reply's sum does not hold");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Bytes bytes(data, data + size);
  const std::string text(tarvo::fuzz::AsText(data, size));
  const unsigned char code = size > 0 ? data[0] : 0;
  CheckSumOf(bytes);
  TimeCodesIn(bytes);
  FrameOf(code, size > 0 ? text.substr(1) : text);
  ReplyOf(code, size > 0 ? text.substr(1) : text);

  tarvo::tool::DeviceProtocol device;
  tarvo::fuzz::ForEachLine(
      text, [&device](std::string_view line) { (void)device.Receive(std::string(line) + "\r\n"); });
  (void)device.QuietPeriod();
  return 0;
}

// Fuzz target: the radio's side of the link. Any bytes as a text command through the encoder
// (the frame must hold its length and XOR) and the port that sends it, as bytes the receiver
// passes through in hexadecimal, as a record the receiver passes on from the radio, and as
// what a host writes to the simulated radio.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/support/fuzz_check.h"
#include "fuzz/support/input_lines.h"
#include "tarvo/radio/internal/frames.h"
#include "tarvo/tarvo.h"
#include "tools/tarvo/device_protocol.h"

namespace {

// "$$", two letters, 18h, the argument count k, the arguments, the XOR of the bytes from the
// first letter to the last argument, CR LF.
void TextCommand(const std::string& text, CFennoPort& port) {
  radio_internal::Frame frame;
  if (radio_internal::EncodeTextCommand(text, frame)) {
    const std::size_t size = frame.size();
    tarvo::fuzz::Check(size >= 9 && frame[0] == '$' && frame[1] == '$' && frame[4] == 0x18 &&
                           frame[5] == size - 9 && frame[size - 2] == '\r' &&
                           frame[size - 1] == '\n',
                       "a text command is not framed as its length says", text);
    radio_internal::Frame summed(frame.begin() + 2, frame.end() - 3);
    tarvo::fuzz::Check(frame[size - 3] == radio_internal::XorFrom(summed, 0),
                       "a text command's XOR does not hold", text);
  }
  port.vSendOrmunString(text, 0, 0);  // the port is closed: framed, then nothing written
}

void PassThrough(const std::vector<unsigned char>& bytes) {
  const std::string text = radio_internal::PassThroughText(bytes.data(), bytes.size());
  const std::string head = "SENDHEX COM2 " + std::to_string(bytes.size()) + " ";
  tarvo::fuzz::Check(
      text.size() == head.size() + 2 * bytes.size() + 2 && text.compare(0, head.size(), head) == 0,
      "a pass-through text is not its bytes in hexadecimal");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(tarvo::fuzz::AsText(data, size));
  const std::vector<unsigned char> bytes(data, data + size);
  CFennoPort port;
  TextCommand(text, port);
  tarvo::fuzz::ForEachLine(
      text, [&port](std::string_view line) { TextCommand(std::string(line), port); });
  PassThrough(bytes);
  PASSCOMB_LOG record{};
  if (size >= sizeof record.bytes) port.vProcessPasscom2b(data, &record);

  tarvo::tool::DeviceProtocol radio;
  (void)radio.Receive(text);
  (void)radio.QuietPeriod();
  return 0;
}

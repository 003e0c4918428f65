/*
 * Turns a text command into a binary frame and sends it. The encoder scans the text once: the
 * first two letters become the name, then separators introduce numeric arguments or a string. The
 * sender writes the frame to the port and keeps the reason for a failure as text, which stays
 * readable until the next send.
 */
#include <cctype>
#include <cstdint>
#include <string>

#include "tarvo/radio/fenno_port.h"
#include "tarvo/radio/internal/frames.h"

namespace radio_internal {

namespace {

constexpr unsigned char kDollar = 0x24;
constexpr unsigned char kNameEnd = 24;
constexpr std::size_t kMostArgumentBytes = 255;  // what the length byte can count

bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Reads a decimal number at text[at] as scanf's "%d" does: leading white space, an optional
// sign, then digits. Keeps the low 32 bits; false when there are no digits.
bool ReadDecimal(const std::string& text, std::size_t at, std::uint32_t& value) {
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  if (at >= text.size() || !std::isdigit(static_cast<unsigned char>(text[at]))) return false;
  std::uint32_t number = 0;
  for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
    // Unsigned arithmetic wraps without undefined behaviour: 4294967297 leaves 1.
    number = number * 10u + static_cast<std::uint32_t>(text[at] - '0');
  }
  // Subtracting from zero gives the two's complement bits, so -1 becomes 0xFFFFFFFF and any width
  // takes its low bytes.
  value = negative ? 0u - number : number;
  return true;
}

// Bytes appended for a number of each kind.
int WidthOf(char kind) {
  switch (std::toupper(static_cast<unsigned char>(kind))) {
    case 'B':
      return 1;
    case 'W':
      return 2;
    case 'L':
      return 4;
    default:
      return 0;
  }
}

}  // namespace

// For "AB,W300" the frame is 24 24 41 42 18 02 2C 01 34 0D 0A in hexadecimal: the name, its end
// mark, two argument bytes, 300 low byte first, the check byte, CR and LF.
bool EncodeTextCommand(const std::string& whole, Frame& frame, std::string* refusal) {
  const auto refuse = [refusal](std::string why) {
    if (refusal) *refusal = std::move(why);
    return false;
  };
  // The text ends at its first NUL, as a C string would; without one, find returns npos and the
  // whole text is taken.
  const std::string text = whole.substr(0, whole.find('\0'));
  frame.assign({kDollar, kDollar});
  std::size_t at = 0;
  // Characters before and between the two letters are skipped, so "1A-B" also names AB.
  for (int letters = 0; letters < 2; ++at) {
    if (at >= text.size()) return refuse("the name needs two letters");
    if (IsLetter(text[at])) {
      frame.push_back(static_cast<unsigned char>(text[at]));
      ++letters;
    }
  }
  frame.push_back(kNameEnd);
  frame.push_back(0);  // the argument count, set below

  // One argument follows each separator; anything else is skipped.
  bool separator = false;
  while (at < text.size()) {
    const char c = text[at];
    if (c == ',' || c == ' ') {
      separator = true;
      ++at;
    } else if (separator && WidthOf(c) > 0) {
      std::uint32_t value = 0;
      if (ReadDecimal(text, at + 1, value)) {
        for (int i = 0; i < WidthOf(c); ++i)
          frame.push_back(static_cast<unsigned char>(value >> (8 * i)));
      }
      separator = false;
      // The rest of a number is passed over one character at a time, harmlessly, because the
      // separator flag is now off. For "B 5" this also steps over the blank, so it does not count
      // as a new separator.
      at += 2;  // the letter and the character after it
    } else if (separator && (c == 'S' || c == 's')) {
      // A string argument takes all the remaining text, commas and blanks included, so it can only
      // be the last one.
      frame.insert(frame.end(), text.begin() + static_cast<std::ptrdiff_t>(at) + 1, text.end());
      break;
    } else {
      ++at;
    }
  }

  // The 6 bytes before the arguments are two dollars, two letters, the end mark and the count.
  const std::size_t arguments = frame.size() - 6;
  if (arguments > kMostArgumentBytes) {
    return refuse("the arguments come to " + std::to_string(arguments) + " bytes, more than the " +
                  std::to_string(kMostArgumentBytes) + " a command carries");
  }
  frame[5] = static_cast<unsigned char>(arguments);
  // The count must be in place first, as the XOR covers it; the two dollars are left out.
  frame.push_back(XorFrom(frame, 2));
  frame.push_back(0x0D);
  frame.push_back(0x0A);
  return true;
}

}  // namespace radio_internal

// The refusal is cleared first, so an empty text afterwards means that the whole frame was
// written. A partial write counts as a failure, and a lost device is named ahead of a closed port.
void CFennoPort::vSendOrmunString(std::string text, int nPortValue, unsigned long dwPortValue) {
  m_strTextRefusal.clear();
  radio_internal::Frame frame;
  if (!radio_internal::EncodeTextCommand(text, frame, &m_strTextRefusal)) return;
  if (WriteToPort(frame.data(), frame.size(), nPortValue, dwPortValue, 1) == frame.size()) return;
  if (m_bDeviceLost) {
    m_strTextRefusal = "the device is gone";
  } else if (!m_device.IsOpen()) {
    m_strTextRefusal = "the port is not open";
  } else {
    m_strTextRefusal = "the port did not take it (" + LastError().Text() + ")";
  }
}

const std::string& CFennoPort::LastTextRefusal() const {
  return m_strTextRefusal;
}

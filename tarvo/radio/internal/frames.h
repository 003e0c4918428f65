#pragma once

#include <string>
#include <vector>

namespace radio_internal {

using Frame = std::vector<unsigned char>;

// XOR of every byte of the frame from offset first on.
unsigned char XorFrom(const Frame& frame, std::size_t first);

// The receiver's pass-through text carrying the bytes to the radio.
std::string PassThroughText(const unsigned char* data, unsigned long length);

// The framed text command, or false when the text gives none (fewer than two letters, or more
// argument bytes than the length byte can count); refusal, when given, then says which.
bool EncodeTextCommand(const std::string& text, Frame& frame, std::string* refusal = nullptr);

}  // namespace radio_internal

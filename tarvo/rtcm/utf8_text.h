#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarvo::rtcm {

// Texts in RTCM messages are bytes a station sends: meant as UTF-8 (1029) or ASCII (antenna and
// receiver names), but nothing makes them so. Messages keep the bytes as sent; what is shown
// goes through ReadableText.

/// The bytes with every byte that starts no valid UTF-8 sequence (a stray continuation byte, an
/// overlong form, a surrogate, a sequence cut short, a value past U+10FFFF) replaced by U+FFFD.
std::string ReadableText(std::string_view bytes);

/// ReadableText with every control character (C0, DEL, C1) escaped as platform::TerminalSafe
/// does: for the plain English, so that a station's text cannot steer the terminal it is
/// shown on.
std::string ShownText(std::string_view bytes);

/// The characters the bytes hold as UTF-8, each invalid byte counted as one.
std::size_t CharacterCount(std::string_view bytes);

}  // namespace tarvo::rtcm

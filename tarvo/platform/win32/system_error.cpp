/*
 * Turns a stored system error into one line: the failed call, the system's description and the
 * number. If the system has no text for number 120, the result for "SerialDevice" is
 * "SerialDevice: unknown error (120)".
 */
#include "tarvo/platform/system_error.h"

#include <windows.h>

#include "tarvo/platform/format.h"
#include "tarvo/platform/win32/wide_text.h"

namespace platform {

std::string SystemError::Text() const {
  if (!*this) return {};
  wchar_t message[256] = {};
  // Inserts are ignored because no arguments are passed for placeholders such as %1; a failure
  // returns 0, which Narrow turns into empty text.
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                     static_cast<DWORD>(number), MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), message,
                     static_cast<DWORD>(sizeof message / sizeof message[0]), nullptr);
  // The system's texts end with a line break, which the one-line form leaves out.
  std::string text = win32::Narrow(message, length);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
    text.pop_back();
  if (text.empty()) text = "unknown error";
  return Format("%s: %s (%d)", call, text.c_str(), number);
}

}  // namespace platform

#include "tarvo/platform/paths.h"

#include <windows.h>

#include <vector>

#include "tarvo/platform/internal/path_separator.h"
#include "tarvo/platform/win32/wide_text.h"

namespace platform {

char PathSeparator() {
  return '\\';
}

bool IsPathSeparator(char character) {
  return character == '\\' || character == '/';
}

std::string ExecutablePath(SystemError* error) {
  // GetModuleFileNameW fills the whole buffer when the path does not fit: grow it until it does.
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD size = static_cast<DWORD>(buffer.size());
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), size);
    if (length == 0) {
      if (error) *error = SystemError{"GetModuleFileNameW", static_cast<int>(GetLastError())};
      return "";
    }
    if (length < size) return win32::Narrow(buffer.data(), length);
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace platform

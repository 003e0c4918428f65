#include "tarvo/platform/files.h"

#include <windows.h>

#include "tarvo/platform/win32/wide_text.h"

namespace platform {

std::string TempFolder() {
  // GetTempPathW follows TMP, then TEMP, then USERPROFILE, and ends the folder with "\".
  wchar_t folder[MAX_PATH + 1] = {};
  const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
  if (length == 0 || length > MAX_PATH) return ".\\";
  std::string text = win32::Narrow(folder, length);
  if (text.back() != '\\' && text.back() != '/') text += '\\';
  return text;
}

bool RemoveFile(const std::string& path, SystemError* error) {
  if (DeleteFileW(win32::Widen(path).c_str())) return true;
  if (error) *error = SystemError{"DeleteFileW", static_cast<int>(GetLastError())};
  return false;
}

}  // namespace platform

/*
 * Reads a file front to back through a Win32 handle kept as an integer in file_. Open sets it and
 * Close resets it to kNoFile; the calls between check it first, so on a closed file they report
 * ERROR_INVALID_HANDLE without reaching the system. Failures pass through Fail with the Win32
 * call's name and code.
 */
#include "tarvo/platform/read_only_file.h"

#include <windows.h>

#include <algorithm>

#include "tarvo/platform/win32/wide_text.h"

namespace platform {

namespace {

HANDLE HandleOf(std::intptr_t file) {
  return reinterpret_cast<HANDLE>(file);
}

int LastErrorNumber() {
  return static_cast<int>(GetLastError());
}

}  // namespace

bool ReadOnlyFile::Open(const std::string& path) {
  // Closing first means a failed Open leaves no file open, not the previous one.
  Close();
  // Others may go on writing, renaming or deleting the file while it is open, as on POSIX;
  // the handle is not inherited by child processes.
  const HANDLE handle = CreateFileW(win32::Widen(path).c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return Fail("CreateFileW", LastErrorNumber());
  file_ = reinterpret_cast<std::intptr_t>(handle);
  return true;
}

void ReadOnlyFile::Close() {
  if (IsOpen()) CloseHandle(HandleOf(file_));
  file_ = kNoFile;
}

std::int64_t ReadOnlyFile::Length() {
  LARGE_INTEGER size{};
  // The comma discards Fail's result, so the caller gets -1.
  if (!IsOpen()) return Fail("GetFileSizeEx", ERROR_INVALID_HANDLE), -1;
  if (!GetFileSizeEx(HandleOf(file_), &size)) return Fail("GetFileSizeEx", LastErrorNumber()), -1;
  return static_cast<std::int64_t>(size.QuadPart);
}

bool ReadOnlyFile::SeekToStart() {
  if (!IsOpen()) return Fail("SetFilePointerEx", ERROR_INVALID_HANDLE);
  LARGE_INTEGER start{};
  return SetFilePointerEx(HandleOf(file_), start, nullptr, FILE_BEGIN) ||
         Fail("SetFilePointerEx", LastErrorNumber());
}

long ReadOnlyFile::Read(void* buffer, std::size_t size) {
  if (!IsOpen()) return Fail("ReadFile", ERROR_INVALID_HANDLE), -1;
  auto* bytes = static_cast<unsigned char*>(buffer);
  std::size_t total = 0;
  // 1.5 GiB takes two rounds, 1 GiB and then the rest.
  while (total < size) {
    // One ReadFile takes at most a DWORD's worth of bytes.
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size - total, 1u << 30));
    DWORD count = 0;
    // A later round's failure also gives -1, though earlier bytes are in the buffer and the
    // position has moved.
    if (!ReadFile(HandleOf(file_), bytes + total, wanted, &count, nullptr))
      return Fail("ReadFile", LastErrorNumber()), -1;
    // Success with no bytes is the end of the file, hence a short count.
    if (count == 0) break;
    total += count;
  }
  return static_cast<long>(total);
}

}  // namespace platform

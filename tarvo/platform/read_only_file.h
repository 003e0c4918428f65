#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "tarvo/platform/system_error.h"

namespace platform {

/// A file opened for reading only, as bytes (no text translation). Operations return false (or
/// -1) on failure and keep the failed call's name and error number in LastError().
class ReadOnlyFile {
 public:
  ReadOnlyFile() = default;
  ~ReadOnlyFile();  ///< closes the file
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

  /// Opens the file at its start, closing the one open before.
  bool Open(const std::string& path);
  bool IsOpen() const { return file_ != kNoFile; }  ///< whether a file is open
  void Close();                                     ///< closes the file, if one is open

  /// The file's length now, -1 on failure.
  std::int64_t Length();
  /// Goes back to the start of the file; false on failure.
  bool SeekToStart();
  /// Reads up to size bytes, fewer only at the end of the file. Returns the count, -1 on failure.
  long Read(void* buffer, std::size_t size);

  /// The system call that failed last and its error number (errno, or the Windows error code).
  SystemError LastError() const { return error_; }

 private:
  bool Fail(const char* call, int number);

  // The system's handle of the open file (a descriptor on POSIX, a HANDLE on Windows), held
  // in an integer wide enough for either; -1 is neither a descriptor nor a valid HANDLE.
  static constexpr std::intptr_t kNoFile = -1;
  std::intptr_t file_ = kNoFile;
  SystemError error_;
};

}  // namespace platform

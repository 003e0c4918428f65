#pragma once

#include <string>

namespace platform {

/// A failed system call: its name and the error number it left. Kept by the object that made
/// the call, so one thread's failure never overwrites another's.
struct SystemError {
  /// The failed call's name; empty when nothing has failed.
  const char* call = "";
  int number = 0;  ///< errno (POSIX) or the system's error code

  /// True when a call has failed.
  explicit operator bool() const { return call[0] != '\0'; }
  std::string Text() const;  ///< "call: message (number)", or "" when nothing failed
};

}  // namespace platform

#include "tarvo/platform/paths.h"

#include <unistd.h>

#include <cerrno>
#include <vector>

#include "tarvo/platform/internal/path_separator.h"

namespace platform {

char PathSeparator() {
  return '/';
}

bool IsPathSeparator(char character) {
  return character == '/';
}

std::string ExecutablePath(SystemError* error) {
  // readlink does not say whether it cut the path: grow the buffer until the path fits.
  std::vector<char> buffer(256);
  for (;;) {
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) {
      if (error) *error = SystemError{"readlink", errno};
      return "";
    }
    if (static_cast<std::size_t>(length) < buffer.size()) {
      return std::string(buffer.data(), static_cast<std::size_t>(length));
    }
    buffer.resize(buffer.size() * 2);
  }
}

}  // namespace platform

#include "tarvo/platform/paths.h"

#include <unistd.h>

#include <cerrno>
#include <vector>

namespace platform {

namespace {
constexpr char kSeparator = '/';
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

std::string FolderOf(const std::string& path) {
  std::string folder = path;
  while (folder.size() > 1 && folder.back() == kSeparator) folder.pop_back();
  const std::size_t last = folder.rfind(kSeparator);
  if (last == std::string::npos) return ".";
  folder.resize(last);
  while (!folder.empty() && folder.back() == kSeparator) folder.pop_back();
  return folder;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  return folder + kSeparator + name;
}

}  // namespace platform

#include "tools/tarvo/input_source.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>

namespace tarvo::tool {

InputSource::InputSource(const std::string& path) {
  if (path == kStandardInput) {
    name_ = "standard input";
    stream_ = &std::cin;
    return;
  }
  name_ = path;
  // A folder opens as a stream on Linux and fails at its first read: said at once instead.
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored)) {
    error_ = path + " is a directory";
    return;
  }
  errno = 0;
  file_ = std::make_unique<std::ifstream>(path, std::ios::binary);
  if (!*file_) {
    const int reason = errno;
    error_ = "cannot open " + path + (reason != 0 ? std::string(": ") + std::strerror(reason) : "");
    return;
  }
  stream_ = file_.get();
}

}  // namespace tarvo::tool

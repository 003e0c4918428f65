#include "tarvo/ntrip/password.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace tarvo::ntrip {
namespace {

// The longest password file read: a password is one short line.
constexpr std::size_t kLongestFile = 4096;

}  // namespace

PasswordSource ReadPassword(const std::string& file) {
  PasswordSource source;
  if (file.empty()) {
    const char* value = std::getenv(kPasswordVariable);
    source.password = value != nullptr ? value : "";
    return source;
  }
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (descriptor < 0) {
    source.refusal = "cannot open the password file " + file + ": " + std::strerror(errno);
    return source;
  }
  struct stat status {};
  // The checks are made on the file opened, so a file swapped meanwhile is not read.
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    source.refusal = "the password file " + file + " is not a regular file";
  } else if ((status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    source.refusal = "the password file " + file +
                     " may be read or changed by other users; make it readable by its owner "
                     "only (chmod 600 " +
                     file + ")";
  } else {
    std::string text(kLongestFile, '\0');
    std::size_t size = 0;
    while (size < text.size()) {
      const ssize_t count = read(descriptor, text.data() + size, text.size() - size);
      if (count > 0) {
        size += static_cast<std::size_t>(count);
      } else if (count < 0 && errno == EINTR) {
        continue;
      } else {
        break;
      }
    }
    text.resize(size);
    text = text.substr(0, text.find_first_of("\r\n"));
    // An empty first line is a file not yet filled in, not a login without a password.
    if (text.empty())
      source.refusal = "the password file " + file + " has no password on its first line";
    else
      source.password = text;
  }
  close(descriptor);
  return source;
}

}  // namespace tarvo::ntrip

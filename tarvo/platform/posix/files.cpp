/*
 * Picks the folder for temporary files and deletes files through POSIX calls.
 */
#include "tarvo/platform/files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace platform {

std::string TempFolder() {
  const char* from_environment = std::getenv("TMPDIR");
  std::string folder = from_environment && *from_environment ? from_environment : "/tmp";
  // back() needs a non-empty string; an unset or empty TMPDIR has already become "/tmp".
  if (folder.back() != '/') folder += '/';
  return folder;
}

bool RemoveFile(const std::string& path, SystemError* error) {
  if (::unlink(path.c_str()) == 0) return true;
  if (error) *error = SystemError{"unlink", errno};
  return false;
}

}  // namespace platform

/*
 * Reads a file through one POSIX descriptor kept in file_, where kNoFile stands for none. Length,
 * SeekToStart and Read need a successful Open first; failures pass the call's name and errno to
 * Fail.
 */
#include "tarvo/platform/read_only_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

bool ReadOnlyFile::Open(const std::string& path) {
  // Releases the descriptor of an earlier Open, which would leak once file_ is overwritten; a
  // failed Open therefore leaves no file open.
  Close();
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return Fail("open", errno);
  file_ = fd;
  return true;
}

void ReadOnlyFile::Close() {
  if (IsOpen())
    ::close(static_cast<int>(file_));  // never retried: the descriptor is gone either way
  file_ = kNoFile;
}

std::int64_t ReadOnlyFile::Length() {
  struct stat status {};
  if (::fstat(static_cast<int>(file_), &status) != 0) return Fail("fstat", errno), -1;
  return static_cast<std::int64_t>(status.st_size);
}

bool ReadOnlyFile::SeekToStart() {
  return ::lseek(static_cast<int>(file_), 0, SEEK_SET) == 0 || Fail("lseek", errno);
}

long ReadOnlyFile::Read(void* buffer, std::size_t size) {
  auto* bytes = static_cast<unsigned char*>(buffer);
  std::size_t total = 0;
  // One read may give fewer bytes than asked, so a total below size means the end of the file was
  // reached.
  while (total < size) {
    const ssize_t count = ::read(static_cast<int>(file_), bytes + total, size - total);
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      return Fail("read", errno), -1;
    }
    total += static_cast<std::size_t>(count);
  }
  return static_cast<long>(total);
}

}  // namespace platform

#pragma once

#include <poll.h>
#include <sys/types.h>

#include <cstddef>

namespace platform::posix {

// The few system calls that a serial device's reading and writing go through. Tests install
// their own to inject short writes, EAGAIN, EIO or a hang-up; everything else goes straight to
// the system.
class SystemCalls {
 public:
  virtual ~SystemCalls() = default;
  virtual ssize_t Read(int fd, void* buffer, std::size_t size);
  virtual ssize_t Write(int fd, const void* data, std::size_t size);
  virtual int Poll(pollfd* fds, nfds_t count, int timeout_ms);
};

// The calls in use: the system's unless a test installed others.
SystemCalls& Calls();
// Installs calls for the whole process (null: the system's again); returns the previous ones.
// The installed object must outlive its use by every thread.
SystemCalls* InstallSystemCalls(SystemCalls* calls);

}  // namespace platform::posix

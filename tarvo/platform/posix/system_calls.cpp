/*
 * Forwards each default method to the system call, so the result and errno reach the caller
 * untouched. Calls() reads the process-wide slot that InstallSystemCalls() swaps, so a caller that
 * asks anew each time sees a replacement.
 */
#include "tarvo/platform/posix/system_calls.h"

#include <unistd.h>

#include "tarvo/platform/internal/installed_calls.h"

namespace platform::posix {

ssize_t SystemCalls::Read(int fd, void* buffer, std::size_t size) {
  return ::read(fd, buffer, size);
}

ssize_t SystemCalls::Write(int fd, const void* data, std::size_t size) {
  return ::write(fd, data, size);
}

int SystemCalls::Poll(pollfd* fds, nfds_t count, int timeout_ms) {
  return ::poll(fds, count, timeout_ms);
}

namespace {
constinit InstalledCalls<SystemCalls> installed;  // set before any static constructor runs
}  // namespace

SystemCalls& Calls() {
  return installed.Get();
}

SystemCalls* InstallSystemCalls(SystemCalls* calls) {
  return installed.Install(calls);
}

}  // namespace platform::posix

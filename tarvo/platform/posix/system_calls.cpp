#include "tarvo/platform/posix/system_calls.h"

#include <unistd.h>

#include <atomic>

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
SystemCalls system_calls;
std::atomic<SystemCalls*> installed{&system_calls};
}  // namespace

SystemCalls& Calls() {
  return *installed.load(std::memory_order_acquire);
}

SystemCalls* InstallSystemCalls(SystemCalls* calls) {
  SystemCalls* previous = installed.exchange(calls ? calls : &system_calls);
  return previous == &system_calls ? nullptr : previous;
}

}  // namespace platform::posix

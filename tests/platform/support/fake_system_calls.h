#pragma once

// Injects faults into the system calls a serial device reads, writes and waits with.

#include <cerrno>
#include <functional>

#include "tarvo/platform/posix/system_calls.h"

namespace test_support {

class FakeSystemCalls : public platform::posix::SystemCalls {
 public:
  // Each hook, when set, runs instead of the system call; it may call the real one through
  // the base class.
  std::function<ssize_t(int, void*, std::size_t)> read;
  std::function<ssize_t(int, const void*, std::size_t)> write;
  std::function<int(pollfd*, nfds_t, int)> poll;

  FakeSystemCalls() { previous_ = platform::posix::InstallSystemCalls(this); }
  ~FakeSystemCalls() override { platform::posix::InstallSystemCalls(previous_); }
  FakeSystemCalls(const FakeSystemCalls&) = delete;
  FakeSystemCalls& operator=(const FakeSystemCalls&) = delete;

  ssize_t Read(int fd, void* buffer, std::size_t size) override {
    return read ? read(fd, buffer, size) : SystemCalls::Read(fd, buffer, size);
  }
  ssize_t Write(int fd, const void* data, std::size_t size) override {
    return write ? write(fd, data, size) : SystemCalls::Write(fd, data, size);
  }
  int Poll(pollfd* fds, nfds_t count, int timeout_ms) override {
    return poll ? poll(fds, count, timeout_ms) : SystemCalls::Poll(fds, count, timeout_ms);
  }
  ssize_t RealRead(int fd, void* buffer, std::size_t size) {
    return SystemCalls::Read(fd, buffer, size);
  }
  int RealPoll(pollfd* fds, nfds_t count, int timeout_ms) {
    return SystemCalls::Poll(fds, count, timeout_ms);
  }
  ssize_t RealWrite(int fd, const void* data, std::size_t size) {
    return SystemCalls::Write(fd, data, size);
  }

  static ssize_t Fail(int number) {
    errno = number;
    return -1;
  }

 private:
  platform::posix::SystemCalls* previous_ = nullptr;
};

}  // namespace test_support

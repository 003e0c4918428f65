/*
 * Stands in for the installed SystemCalls during a test, so that a device's reads, writes and
 * setup can be made to fail on demand. The object installs itself when constructed and puts back
 * the one it displaced when destroyed. In between, each override hands its call to the matching
 * hook or, with none set, to the base class. A hook that wants the real result calls RealRead or
 * one of its siblings; one that wants a failure returns Fail(code).
 */
#pragma once

// Injects faults into the Win32 calls a serial device waits, reads, writes and sets up with.

#include <windows.h>

#include <functional>

#include "tarvo/platform/win32/system_calls.h"

namespace test_support {

class FakeWin32Calls : public platform::win32::SystemCalls {
 public:
  // Each hook, when set, runs instead of the system call; it may call the real one through
  // the base class.
  std::function<BOOL(HANDLE, void*, DWORD, DWORD*)> read_file;
  std::function<BOOL(HANDLE, const void*, DWORD, DWORD*)> write_file;
  std::function<BOOL(HANDLE, DWORD*, COMSTAT*)> clear_comm_error;
  std::function<BOOL(HANDLE, DCB*)> get_comm_state;
  std::function<BOOL(HANDLE, DCB*)> set_comm_state;
  std::function<BOOL(HANDLE, DWORD)> escape_comm_function;

  // Fakes nest like a stack: destroy them in reverse order, or a destructor reinstalls a pointer
  // to a fake that may be gone.
  FakeWin32Calls() { previous_ = platform::win32::InstallSystemCalls(this); }
  ~FakeWin32Calls() override { platform::win32::InstallSystemCalls(previous_); }
  // A copy would share previous_, and its destructor would uninstall the original while that is
  // still in use.
  FakeWin32Calls(const FakeWin32Calls&) = delete;
  FakeWin32Calls& operator=(const FakeWin32Calls&) = delete;

  BOOL ReadFile(HANDLE file, void* buffer, DWORD size, DWORD* read) override {
    return read_file ? read_file(file, buffer, size, read)
                     : SystemCalls::ReadFile(file, buffer, size, read);
  }
  BOOL WriteFile(HANDLE file, const void* data, DWORD size, DWORD* written) override {
    return write_file ? write_file(file, data, size, written)
                      : SystemCalls::WriteFile(file, data, size, written);
  }
  BOOL ClearCommError(HANDLE file, DWORD* errors, COMSTAT* status) override {
    return clear_comm_error ? clear_comm_error(file, errors, status)
                            : SystemCalls::ClearCommError(file, errors, status);
  }
  BOOL GetCommState(HANDLE file, DCB* state) override {
    return get_comm_state ? get_comm_state(file, state) : SystemCalls::GetCommState(file, state);
  }
  BOOL SetCommState(HANDLE file, DCB* state) override {
    return set_comm_state ? set_comm_state(file, state) : SystemCalls::SetCommState(file, state);
  }
  BOOL EscapeCommFunction(HANDLE file, DWORD function) override {
    return escape_comm_function ? escape_comm_function(file, function)
                                : SystemCalls::EscapeCommFunction(file, function);
  }
  // The qualified call skips virtual dispatch; calling ReadFile from inside the read_file hook
  // would run the hook again without end.
  BOOL RealRead(HANDLE file, void* buffer, DWORD size, DWORD* read) {
    return SystemCalls::ReadFile(file, buffer, size, read);
  }
  BOOL RealWrite(HANDLE file, const void* data, DWORD size, DWORD* written) {
    return SystemCalls::WriteFile(file, data, size, written);
  }
  BOOL RealGetCommState(HANDLE file, DCB* state) { return SystemCalls::GetCommState(file, state); }
  BOOL RealSetCommState(HANDLE file, DCB* state) { return SystemCalls::SetCommState(file, state); }

  // The last error is kept per thread, so the hook must fail on the thread that will ask for it.
  static BOOL Fail(DWORD code) {
    SetLastError(code);
    return FALSE;
  }

 private:
  platform::win32::SystemCalls* previous_ = nullptr;
};

}  // namespace test_support

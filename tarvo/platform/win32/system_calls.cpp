/*
 * Puts a replaceable object between the serial code and Win32: each default method passes its
 * arguments to the system function of the same name and returns its result unchanged. Callers
 * reach the object in use through Calls(), so an installed replacement takes effect at their next
 * Calls().
 */
#include "tarvo/platform/win32/system_calls.h"

#include "tarvo/platform/internal/installed_calls.h"

namespace platform::win32 {

// With no OVERLAPPED passed, the handle must not be opened for overlapped use and the count
// pointer must not be null.
BOOL SystemCalls::ReadFile(HANDLE file, void* buffer, DWORD size, DWORD* read) {
  return ::ReadFile(file, buffer, size, read, nullptr);
}

BOOL SystemCalls::WriteFile(HANDLE file, const void* data, DWORD size, DWORD* written) {
  return ::WriteFile(file, data, size, written, nullptr);
}

BOOL SystemCalls::ClearCommError(HANDLE file, DWORD* errors, COMSTAT* status) {
  return ::ClearCommError(file, errors, status);
}

BOOL SystemCalls::GetCommState(HANDLE file, DCB* state) {
  return ::GetCommState(file, state);
}

BOOL SystemCalls::SetCommState(HANDLE file, DCB* state) {
  return ::SetCommState(file, state);
}

BOOL SystemCalls::SetCommTimeouts(HANDLE file, COMMTIMEOUTS* timeouts) {
  return ::SetCommTimeouts(file, timeouts);
}

BOOL SystemCalls::EscapeCommFunction(HANDLE file, DWORD function) {
  return ::EscapeCommFunction(file, function);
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

}  // namespace platform::win32

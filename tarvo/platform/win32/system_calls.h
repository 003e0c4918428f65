#pragma once

#include <windows.h>

namespace platform::win32 {

// The calls a serial device's waiting, reading, writing and settings go through. Tests install
// their own to inject what a real port rarely does and Wine cannot do: error codes of an
// unplugged adapter, short writes, settings read back otherwise, reads that take too long.
// Each fails as the system's does: FALSE, with the code for GetLastError set.
class SystemCalls {
 public:
  virtual ~SystemCalls() = default;
  virtual BOOL ReadFile(HANDLE file, void* buffer, DWORD size, DWORD* read);
  virtual BOOL WriteFile(HANDLE file, const void* data, DWORD size, DWORD* written);
  virtual BOOL ClearCommError(HANDLE file, DWORD* errors, COMSTAT* status);
  virtual BOOL GetCommState(HANDLE file, DCB* state);
  virtual BOOL SetCommState(HANDLE file, DCB* state);
  virtual BOOL SetCommTimeouts(HANDLE file, COMMTIMEOUTS* timeouts);
  virtual BOOL EscapeCommFunction(HANDLE file, DWORD function);
};

// The calls in use: the system's unless a test installed others.
SystemCalls& Calls();
// Installs calls for the whole process (null: the system's again); returns the previous ones.
// The installed object must outlive its use by every thread.
SystemCalls* InstallSystemCalls(SystemCalls* calls);

}  // namespace platform::win32

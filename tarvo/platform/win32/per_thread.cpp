#include "tarvo/platform/internal/per_thread.h"

#include <windows.h>

#include <cstdlib>

namespace platform {

// Fiber-local storage, unlike TLS slots, calls back when a thread ends, after the runtime's
// own thread-local storage is gone; what is kept here lives on the heap.
ThreadSlot::ThreadSlot(void (*destroy)(void*)) {
  const DWORD key = FlsAlloc(reinterpret_cast<PFLS_CALLBACK_FUNCTION>(destroy));
  // Slots run out only after hundreds of them; the program cannot go on without its slot.
  if (key == FLS_OUT_OF_INDEXES) std::abort();
  key_ = key;
}

void* ThreadSlot::Get() const {
  return FlsGetValue(static_cast<DWORD>(key_));
}

void ThreadSlot::Set(void* value) {
  if (!FlsSetValue(static_cast<DWORD>(key_), value)) std::abort();
}

}  // namespace platform

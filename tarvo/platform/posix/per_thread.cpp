#include "tarvo/platform/internal/per_thread.h"

#include <pthread.h>

#include <cstdlib>

namespace platform {

ThreadSlot::ThreadSlot(void (*destroy)(void*)) {
  pthread_key_t key{};
  // Keys run out only after hundreds of them; the program cannot go on without its slot.
  if (pthread_key_create(&key, destroy) != 0) std::abort();
  key_ = static_cast<unsigned long>(key);
}

void* ThreadSlot::Get() const {
  return pthread_getspecific(static_cast<pthread_key_t>(key_));
}

void ThreadSlot::Set(void* value) {
  if (pthread_setspecific(static_cast<pthread_key_t>(key_), value) != 0) std::abort();
}

}  // namespace platform

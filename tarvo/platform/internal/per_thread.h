#pragma once

namespace platform {

// A place each thread keeps one pointer in, with a function that destroys what a thread left
// there when it ends. The platform's own thread-specific storage, because objects with
// destructors in `thread_local` variables are not safe in every runtime: the Windows one frees
// their storage before it runs their destructors. A slot lives as long as the process.
class ThreadSlot {
 public:
  explicit ThreadSlot(void (*destroy)(void*));
  ThreadSlot(const ThreadSlot&) = delete;
  ThreadSlot& operator=(const ThreadSlot&) = delete;

  void* Get() const;
  void Set(void* value);

 private:
  unsigned long key_ = 0;
};

// The calling thread's own T, made on its first use and destroyed when the thread ends.
template <typename T>
T& PerThread() {
  static ThreadSlot slot([](void* value) { delete static_cast<T*>(value); });
  if (void* held = slot.Get()) return *static_cast<T*>(held);
  T* made = new T();
  slot.Set(made);
  return *made;
}

}  // namespace platform
